#!/usr/bin/env bash
# `playtest assets` names each fault of the data that would spoil a floor, before anyone plays it.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Breaks a copy of the data with a line of Python over `data[FILE]`, and expects this fault to be reported.
expect_fault() {
    local fault=$1 change=$2
    rm -rf "$work/copy" && mkdir "$work/copy"
    # The assets are looked for beside the program.
    cp "$playtest" "$work/copy/playtest"
    cp -r "$(dirname "$playtest")/assets" "$work/copy/assets"
    /usr/bin/python3 - "$work/copy/assets/data" "$change" <<'END'
import json, sys
from pathlib import Path

class Files(dict):
    def __missing__(self, name):
        self[name] = json.loads((Path(sys.argv[1]) / name).read_text())
        return self[name]

data = Files()
exec(sys.argv[2])
for name, content in data.items():
    (Path(sys.argv[1]) / name).write_text(json.dumps(content))
END
    if "$work/copy/playtest" assets >"$work/report" 2>&1 || ! grep -qF "fault: " <(grep -F "$fault" "$work/report"); then
        cat "$work/report"
        echo "not reported: $fault" >&2
        return 1
    fi
}

expect_fault 'no generation settings cover floor 100' \
    'data["floors.json"][-1]["floors"] = [40, 99]'
expect_fault 'the theme prison has no starting corridor' \
    'data["places/themes.json"]["themes"]["prison"]["corridors"] = ["prison_block_b", "prison_armory"]'
expect_fault 'there is no template "Corridors/slum_nowhere"' \
    'data["places/themes.json"]["themes"]["slum"]["corridors"].append("slum_nowhere")'
expect_fault 'no row for floor 1' \
    'data["spawners/batch.json"]["stage_balance"].pop(0)'
