"""Bakes the sources under assets/ into the form that the game loads:

    sprites/index.json, sprites/*.page    from art/; atlas.py describes the format
    sounds/<name>.ogg                     from sound/
    sounds/music/<name>.ogg               from music/
    data/, animation/                     the same files, minified
    pages/                                the same files
    fonts/RobotoCondensed-Bold.ttf, fonts/RobotoCondensed-BoldItalic.ttf, fonts/LICENSE.txt

Pictures and sounds are slow to make, so they are kept in a cache under the hash of their source and of the code that
makes them. Any number of checkouts may share one cache, and it may be deleted at any time between builds.
"""

import argparse
import fcntl
import hashlib
import importlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import atlas

TOOLS = Path(__file__).parent
FONT_FOLDER = Path("/usr/share/fonts/truetype/roboto/unhinted")
FONTS = ("RobotoCondensed-Bold.ttf", "RobotoCondensed-BoldItalic.ttf")
FONT_LICENSE = Path("/usr/share/common-licenses/Apache-2.0")


@dataclass(frozen=True)
class Job:
    """One slow piece of work: `module.function(source, result)` makes the asset called `name`."""

    module: str
    function: str
    source: Path
    name: str
    result: Path

    def run(self):
        # Imported late: a build with nothing to bake should not wait for numpy.
        bake_one = getattr(importlib.import_module(self.module), self.function)
        unfinished = self.result.with_suffix(".part")
        bake_one(self.source, unfinished)
        unfinished.replace(self.result)


def bake(sources, out, cache):
    """Brings `out` up to date. Raises ValueError, naming file and field, for a bad source."""
    pictures = find_jobs(sources / "art", "*.svg", "pictures", "bake_picture", cache)
    effects = find_jobs(sources / "sound", "*.json", "sounds", "bake_effect", cache)
    music = find_jobs(sources / "music", "*.abc", "sounds", "bake_music", cache)
    run_jobs(music + effects + pictures, cache)

    files = atlas.build({job.name: job.result.read_bytes() for job in pictures})
    files |= {f"sounds/{job.name}.ogg": job.result.read_bytes() for job in effects}
    files |= {f"sounds/music/{job.name}.ogg": job.result.read_bytes() for job in music}
    files |= {f"fonts/{font}": (FONT_FOLDER / font).read_bytes() for font in FONTS}
    files["fonts/LICENSE.txt"] = FONT_LICENSE.read_bytes()
    for folder in ("data", "animation", "pages"):
        for path in files_under(sources / folder):
            name = path.relative_to(sources).as_posix()
            files[name] = minified(path) if path.suffix == ".json" else path.read_bytes()
    write_tree(out, files)


def files_under(folder, pattern="*"):
    return sorted(path for path in folder.rglob(pattern) if path.is_file())


def find_jobs(folder, pattern, module, function, cache):
    jobs = []
    for source in files_under(folder, pattern):
        key = hashlib.sha1((TOOLS / f"{module}.py").read_bytes() + source.read_bytes()).hexdigest()
        jobs.append(Job(module, function, source, source.relative_to(folder).with_suffix("").as_posix(), cache / key))
    return jobs


def run_jobs(jobs, cache):
    if all(job.result.exists() for job in jobs):
        return
    cache.mkdir(parents=True, exist_ok=True)
    with open(cache / "lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        # Sources with the same content share a result, which is made once.
        missing = {job.result: job for job in jobs if not job.result.exists()}
        # Every core has a job already: threads inside numpy and pngquant would only fight over them.
        os.environ.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
        with ProcessPoolExecutor() as pool:
            list(pool.map(Job.run, missing.values()))


def minified(path):
    def without_repeats(members):
        names = [name for name, _ in members]
        if repeated := [name for name in names if names.count(name) > 1]:
            raise ValueError(f"{repeated[0]}: is given twice")
        return dict(members)

    try:
        document = json.loads(path.read_bytes(), object_pairs_hook=without_repeats)
        return json.dumps(document, ensure_ascii=False, allow_nan=False, separators=(",", ":")).encode()
    except ValueError as error:
        raise ValueError(f"{path}: {error}") from error


def write_tree(out, files):
    """Makes `out` hold exactly these files, and touches only those that differ."""
    for path in files_under(out):
        if path.relative_to(out).as_posix() not in files:
            path.unlink()
    for name, content in files.items():
        path = out / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def fingerprint(sources, out):
    """Changes when a source, an output or the baker is added, removed or written to."""
    paths = files_under(sources) + files_under(out) + files_under(TOOLS, "*.py")
    return hashlib.sha1(repr([(str(path), path.stat().st_mtime_ns) for path in paths]).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sources", type=Path)
    parser.add_argument("out", type=Path, help="everything else in this folder is removed")
    parser.add_argument("--cache", type=Path, required=True)
    parser.add_argument("--stamp", type=Path, required=True, help="a file that is written whenever a bake was needed")
    arguments = parser.parse_args()

    if arguments.stamp.exists() and arguments.stamp.read_text() == fingerprint(arguments.sources, arguments.out):
        return
    try:
        bake(arguments.sources, arguments.out, arguments.cache)
    except (ValueError, OSError) as error:
        sys.exit(f"error: {error}")
    arguments.stamp.write_text(fingerprint(arguments.sources, arguments.out))


if __name__ == "__main__":
    main()
