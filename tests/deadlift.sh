#!/usr/bin/env bash
# The game's command line: its options, and a start that cannot go on, which has to say why in one line and fail.
# Usage: tests/deadlift.sh BUILD/deadlift
set -uo pipefail

game=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs the game, without sound, and keeps its exit code and its error lines. A game that plays on is stopped after
# $seconds (a minute, unless a case says otherwise, for a busy machine and the sanitizers), with the code 124. Under the sanitizers, the graphics drivers that a window loads leave memory behind
# that is theirs; the game's own leaks are looked for by the other tests.
run() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ALSOFT_DRIVERS=none \
        timeout "${seconds:-60}" "$@" >"$work/out" 2>"$work/err"
    code=$?
    errors=$(grep -v '^warning: \|^\[\|^Run with --help' "$work/err")
}

expect() { # CODE PATTERN: the exit code, and the one error line that has to come
    [[ $code == "$1" ]] || fail "$what: exit code $code, not $1"
    [[ $(grep -c . <<<"$errors") == 1 && $errors =~ $2 ]] || fail "$what: expected one line like '$2', got: $errors"
}

what="--help"
run env XDG_DATA_HOME="$work/data" "$game" --help
[[ $code == 0 ]] || fail "$what: exit code $code"
for option in --help --version --debug --save --size --fullscreen; do
    grep -q -- "$option" "$work/out" || fail "$what does not list $option"
done
grep -qF "$work/data/deadlift/save.db" "$work/out" || fail "$what: the save does not lie in the user's data folder"
run env -u XDG_DATA_HOME HOME="$work/home" "$game" --help
grep -qF "$work/home/.local/share/deadlift/save.db" "$work/out" || fail "$what: with no XDG_DATA_HOME, not in the home"

what="--version"
run "$game" --version
[[ $code == 0 && $(cat "$work/out") =~ ^Deadlift\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$what: $(cat "$work/out")"

what="an unknown option"
run "$game" --bogus
expect 2 "--bogus"
what="a size that is no size"
run "$game" --size 12
expect 2 "--size"
what="a size with too many pixels to a point"
run "$game" --size 667x375@5
expect 2 "--size"
what="--save without a file"
run "$game" --save
expect 2 "--save"

what="no display"
# As on a desktop, there is a folder for the display's sockets, or its library would complain as well.
mkdir -m 700 "$work/run"
run env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/run" "$game" --save "$work/save.db"
expect 1 "no display"

# The assets lie beside the program, so each case has a copy of both.
copy() {
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$game" "$work/game/"
    cp -r "$(dirname "$game")/assets" "$work/game/"
}
play() { run env SDL_VIDEODRIVER=offscreen "$work/game/deadlift" --save "$work/game/save.db" "$@"; }

what="every option at once, on a screen that shows nothing"
copy
seconds=5 play --debug --fullscreen --size 400x300@2
[[ $code == 124 && -z $errors ]] || fail "$what: exit code $code, $errors"
[[ -f $work/game/save.db ]] || fail "$what: no save at --save"
grep -q "plays in silence" "$work/err" || fail "$what: nothing said of the missing sound device"

what="a missing file"
copy
rm "$work/game/assets/data/zombies.json"
play
expect 1 "data/zombies.json: the file is missing"

what="a file that is no JSON"
copy
echo '{"link": ' >"$work/game/assets/data/menu.json"
play
expect 1 "data/menu.json: parse error at line 2"

what="a field of the wrong kind"
copy
sed -i 's|"url":"pages/credits.html"|"url":7|' "$work/game/assets/data/menu.json"
play
expect 1 "data/menu.json: link.url: must be a string"

what="a sheet of pictures cut short"
copy
head -c 1000 "$(dirname "$game")/assets/sprites/hero0.page" >"$work/game/assets/sprites/hero0.page"
play
expect 1 "sprites/hero0.page: is cut short"

((failures == 0))
