#!/usr/bin/env python3
"""Compiles each target's sources as one translation unit, syntax only.

The unity build puts a target's sources into batches of a few files; a name local to one .cpp that
clashes with another file's of the same target breaks the build only once both land in one batch,
which may be months later, when a file is added. Checking every target as one batch shows such a
clash at once. Reads the compile commands of a configured unity build folder.

Usage: unity_clash_check.py BUILD_FOLDER [JOBS]
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

UNITY_SOURCE = re.compile(r"(.*/CMakeFiles/[^/]+\.dir)/Unity/unity_\d+_cxx\.cxx$")
INCLUDE = re.compile(r'^#include "(.*)"$', re.MULTILINE)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 2
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)

    # target folder -> (one compile command, every source of its batches)
    targets = {}
    for entry in commands:
        match = UNITY_SOURCE.match(entry["file"])
        if not match:
            continue
        with open(entry["file"], encoding="utf-8") as f:
            sources = INCLUDE.findall(f.read())
        command, all_sources = targets.setdefault(match.group(1), (entry, []))
        all_sources.extend(sources)
    if not targets:
        print("unity check: no unity batches in %s (configure with TAVRIN_UNITY=ON)" % build, file=sys.stderr)
        return 2

    scratch = tempfile.mkdtemp(prefix="unity-check-")

    def check(item):
        folder, (entry, sources) = item
        name = os.path.basename(folder)
        unit = os.path.join(scratch, name + ".cxx")
        with open(unit, "w", encoding="utf-8") as f:
            f.writelines('#include "%s"\n' % s for s in sources)
        arguments = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        compiler = arguments[0]
        if os.path.basename(compiler) == "ccache":
            arguments = arguments[1:]
        kept = []
        skip = False
        for argument in arguments:
            if skip:
                skip = False
                continue
            if argument in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if argument in ("-c", "-MD", "-MMD") or argument == entry["file"]:
                continue
            kept.append(argument)
        result = subprocess.run(kept + ["-fsyntax-only", unit], cwd=entry["directory"],
                                capture_output=True, text=True)
        return name, len(sources), result.returncode, result.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, count, code, errors in pool.map(check, sorted(targets.items())):
            if code != 0:
                failed += 1
                print("unity check: %s (%d sources) does not compile as one unit:\n%s" % (name, count, errors))
    print("unity check: %d of %d targets compile as one unit" % (len(targets) - failed, len(targets)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
