"""Bakes sound recipes and music scores to Ogg Vorbis. The formats are described in docs/assets.md."""

import json
import math
import re
import subprocess
import tempfile
from array import array
from itertools import accumulate
from pathlib import Path

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

CEILING_DB = -2.0  # Leaves room for the encoder's overshoot.
HEADROOM_DB = -18.0  # sox clips between effects, so they are fed quietly.
SILENCE_DB = -52.0  # Relative to a sound's peak.
MUSIC_LEVEL_DB = -24.0
LOUDNESS_WINDOW = 0.1  # Seconds.
LONGEST_TAIL = 8  # Seconds.

NUMBER = (int, float)
RECIPE_FIELDS = {"level": NUMBER, "layers": list, "drive": NUMBER, "tail": NUMBER, "master": str}
LAYER_FIELDS = {
    "synth": str, "ring": list, "say": str, "length": NUMBER, "voice": str, "pitch": int, "effects": str,
    "drive": NUMBER, "attack": NUMBER, "decay": NUMBER, "gain": NUMBER, "at": list,
}


def bake_effect(recipe: Path, out: Path) -> None:
    """Renders a JSON recipe to a mono Ogg."""
    try:
        samples = _render_effect(json.loads(recipe.read_text(encoding="utf-8")))
        _encode(samples, out, channels=1, quality=3)
    except ValueError as error:
        raise ValueError(f"{recipe}: {error}") from error


def bake_music(score: Path, out: Path) -> None:
    """Renders an ABC score to a stereo Ogg that loops without a gap."""
    try:
        frames = round(_loop_seconds(score.read_text(encoding="utf-8")) * RATE)
        samples = _wrap(_perform(score), 2 * frames)
        rms = math.sqrt(sum(sample * sample for sample in samples) / len(samples))
        _encode(_levelled(samples, rms, MUSIC_LEVEL_DB), out, channels=2, quality=2)
    except ValueError as error:
        raise ValueError(f"{score}: {error}") from error


# Effects


def _render_effect(recipe):
    _check_fields(recipe, RECIPE_FIELDS, required=("level", "layers"))
    if not recipe["layers"]:
        raise ValueError("layers: is empty")

    mix = []
    for index, layer in enumerate(recipe["layers"]):
        try:
            samples = _render_layer(layer)
            for seconds in _numbers(layer.get("at", [0]), "at"):
                _mix_into(mix, samples, round(seconds * RATE))
        except ValueError as error:
            raise ValueError(f"layers[{index}]: {error}") from error

    mix = _driven(mix, recipe.get("drive", 0)) + [0.0] * round(recipe.get("tail", 0) * RATE)
    mix = _trimmed(_filtered(mix, recipe.get("master", "") + " highpass 35", "master"))
    mix = _faded(mix, rise=0.0005, fall=0.02)
    return _levelled(mix, _loudest_rms(mix), recipe["level"])


def _render_layer(layer):
    _check_fields(layer, LAYER_FIELDS)
    samples = _driven(_source(layer), layer.get("drive", 0))
    if "effects" in layer:
        samples = _filtered(samples, layer["effects"], "effects")
    samples = _shaped(samples, layer.get("attack", 0), layer.get("decay", 0))
    return _normalised(samples, layer.get("gain", 0))


def _source(layer):
    if sum(kind in layer for kind in ("synth", "ring", "say")) != 1:
        raise ValueError("needs exactly one of synth, ring and say")
    length = layer.get("length", 0)
    if length <= 0:
        raise ValueError("length: must be given, above 0")
    if "ring" in layer:
        return _ring(_numbers(layer["ring"], "ring"), length)
    if "say" in layer:
        return _say(layer["say"], layer.get("voice", "en"), layer.get("pitch", 50), length)
    return _sox(["-r", RATE, "-n"], ["synth", length, *layer["synth"].split()], "synth")


def _ring(frequencies, length):
    """A struck object: each partial is weaker than the one before it, and dies sooner."""
    samples = [0.0] * round(length * RATE)
    for index, frequency in enumerate(frequencies):
        step = math.tau * frequency / RATE
        damping = -index / len(samples)
        strength = 0.8**index
        for n in range(len(samples)):
            samples[n] += strength * math.exp(damping * n) * math.sin(step * n)
    return samples


def _say(text, voice, pitch, length):
    """An utterance, stretched to the given length at its own pitch."""
    speech = _run(["espeak-ng", "--stdout", "-v", voice, "-p", pitch, "-s", 80, "-a", 60], "say", text.encode())
    samples = _trimmed(_sox(["-t", "wav", "-"], ["rate", RATE], "say", speech.stdout), floor_db=-30)
    return _filtered(samples, f"tempo -s {len(samples) / RATE / length:.4f}", "length")


def _shaped(samples, attack, decay_db):
    """Swells for `attack` seconds, then falls by `decay_db` over the rest."""
    top = min(round(attack * RATE), len(samples) - 1)
    step = _amplitude(-decay_db / (len(samples) - top))
    swell = [sample * (n / top) ** 2 for n, sample in enumerate(samples[:top])]
    fall = [sample * step**n for n, sample in enumerate(samples[top:])]
    return _faded(swell + fall, rise=0.0003, fall=0.15 * len(fall) / RATE)


def _driven(samples, drive_db):
    """Soft saturation, which adds grit and weight."""
    if not drive_db:
        return samples
    return [math.tanh(sample) for sample in _normalised(samples, drive_db)]


def _loudest_rms(samples):
    window = round(LOUDNESS_WINDOW * RATE)
    energy = [0.0, *accumulate(sample * sample for sample in samples + [0.0] * window)]
    return math.sqrt(max(end - start for start, end in zip(energy, energy[window:])) / window)


def _check_fields(value, types, required=()):
    if not isinstance(value, dict):
        raise ValueError("must be an object")
    for field in required:
        if field not in value:
            raise ValueError(f"{field}: is missing")
    for field, content in value.items():
        if field not in types:
            raise ValueError(f"{field}: is not a known field")
        if not isinstance(content, types[field]):
            raise ValueError(f"{field}: has the wrong type")


def _numbers(values, field):
    if not values or not all(isinstance(value, NUMBER) and value >= 0 for value in values):
        raise ValueError(f"{field}: must list numbers, none below 0")
    return values


# Music


def _loop_seconds(score):
    def header(name, pattern):
        match = re.search(rf"^{name}\s*{pattern}", score, re.MULTILINE)
        if not match:
            raise ValueError(f"'{name}' is missing or malformed")
        return int(match[1])

    bars = header("% bars:", r"([1-9]\d*)")
    return bars * header("M:", r"([1-9]\d*)/4") * 60 / header("Q:", r"1/4=([1-9]\d*)")


def _perform(score):
    if not SOUNDFONT.exists():
        raise ValueError(f"the instruments are not installed: {SOUNDFONT}")
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        # abc2midi reports a wrong note or a short bar and still exits with success.
        report = _run(["abc2midi", score, "-o", midi], "notes").stdout.decode(errors="replace")
        if fault := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
            raise ValueError(f"notes: {fault[0]}")
        settings = ["synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.7", "synth.default-soundfont="]
        options = [word for setting in settings for word in ("-o", setting)]
        output = ["-g", 0.25, "-r", RATE, "-O", "float", "-F", wave]
        _run(["fluidsynth", "-niq", *options, *output, SOUNDFONT, midi], "notes")
        return _sox([wave], ["highpass", 35, "treble", 3], "notes", channels=2)


def _wrap(samples, length):
    """Cuts at the last bar line and lays what rings on past it over the start."""
    longest_tail = min(length, 2 * LONGEST_TAIL * RATE)
    end = _audible(samples, SILENCE_DB).stop
    if not length <= end <= length + longest_tail:
        raise ValueError(f"'% bars:' does not match the notes, which ring for {end / 2 / RATE:.1f} s")
    loop = samples[:length]
    _mix_into(loop, _faded(samples[length : length + longest_tail], rise=0, fall=0.5), 0)
    return loop


# Samples


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def _peak(samples):
    peak = max(map(abs, samples), default=0)
    if not peak:
        raise ValueError("is silent")
    return peak


def _normalised(samples, peak_db):
    gain = _amplitude(peak_db) / _peak(samples)
    return [sample * gain for sample in samples]


def _levelled(samples, rms, level_db):
    """Brings `rms` to the level, or as near as the ceiling allows."""
    crest_db = 20 * math.log10(_peak(samples) / rms)
    return _normalised(samples, min(level_db + crest_db, CEILING_DB))


def _audible(samples, floor_db):
    floor = _peak(samples) * _amplitude(floor_db)
    start = next(n for n in range(len(samples)) if abs(samples[n]) > floor)
    stop = next(n for n in range(len(samples), 0, -1) if abs(samples[n - 1]) > floor)
    return slice(start, stop)


def _trimmed(samples, floor_db=SILENCE_DB):
    return samples[_audible(samples, floor_db)]


def _faded(samples, rise, fall):
    faded = list(samples)
    for n in range(min(round(rise * RATE), len(faded))):
        faded[n] *= n / (rise * RATE)
    for n in range(min(round(fall * RATE), len(faded))):
        faded[-1 - n] *= n / (fall * RATE)
    return faded


def _mix_into(mix, samples, start):
    mix.extend([0.0] * (start + len(samples) - len(mix)))
    for n, sample in enumerate(samples, start):
        mix[n] += sample


# Programs


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def _filtered(samples, effects, field):
    return _sox(_raw(1), effects.split(), field, array("f", _normalised(samples, HEADROOM_DB)).tobytes())


def _sox(source, effects, field, data=b"", channels=1):
    return array("f", _run(["sox", "-R", *source, *_raw(channels), *effects], field, data).stdout).tolist()


def _encode(samples, out, channels, quality):
    out.parent.mkdir(parents=True, exist_ok=True)
    command = ["sox", "-R", *_raw(channels), "-t", "ogg", "-C", quality, "--comment", "", out]
    _run(command, "encoding", array("f", samples).tobytes())


def _run(command, field, data=b""):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ValueError(f"{field}: {command[0]} failed: {complaint}")
    return result
