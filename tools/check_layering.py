#!/usr/bin/env python3
"""Holds every include of the game's sources to the allowed-arrows table.

The table is written by CMake from the library list (build/layering.txt):

    layer TARGET DIR DEP...    a library, its folder and the libraries it links
    sdl DIR...                 the only folders that may include SDL

A file belongs to the library whose folder is the longest prefix of its path.
It may include files of its own library and of every library its DEPS reach,
directly or through theirs; a quoted include is resolved as the compiler
does (the including file's folder, then tests/ for tests, src/ and the top).
Includes that resolve to no file of the tree (the standard library, the
packages) are not arrows, except SDL, which only the folders of the "sdl"
row may include. A suite of tests/ (lw_tests_NAME) or the benchmark may also
use the test helpers of the suites of every library it reaches (lw_NAME).
A source file in no library's folder is a fault as well, so a new folder
cannot slip past the table.

Prints one line a fault, "file:line: what and which rule", and exits 1 when
there is any; exits 0 after checking at least one file; 2 on bad input.
`--self-test` checks the checker on a small tree of its own.
"""
import argparse
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SCANNED = ("src", "app", "tests", "bench", "tools")
SOURCE = (".h", ".hpp", ".cpp", ".cc")
SDL = re.compile(r"^SDL2?[/_.]|^SDL$")


def read_table(path):
    layers = {}
    sdl_dirs = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "layer" and len(parts) >= 3:
                layers[parts[1]] = (parts[2].rstrip("/"), parts[3:])
            elif parts[0] == "sdl":
                sdl_dirs = [d.rstrip("/") for d in parts[1:]]
            else:
                raise ValueError(f"{path}:{number}: not a table row: {line.strip()}")
    return layers, sdl_dirs


def reach(layers, target):
    seen = {target}
    todo = [target]
    while todo:
        for dep in layers[todo.pop()][1]:
            if dep in layers and dep not in seen:
                seen.add(dep)
                todo.append(dep)
    folder = layers[target][0]
    if folder.startswith("tests/") or folder == "bench":
        seen |= {"lw_tests_" + t[3:] for t in seen if t.startswith("lw_") and "lw_tests_" + t[3:] in layers}
    return seen


def inside(path, folder):
    return path == folder or path.startswith(folder + "/")


def owner(path, layers):
    best = None
    for target, (folder, _) in layers.items():
        if inside(path, folder) and (best is None or len(folder) > len(layers[best][0])):
            best = target
    return best


def resolve(root, including, name):
    candidates = [os.path.join(os.path.dirname(including), name)]
    if including.startswith("tests/"):
        candidates.append(os.path.join("tests", name))
    candidates += [os.path.join("src", name), name]
    for c in candidates:
        c = os.path.normpath(c)
        if not c.startswith("..") and os.path.isfile(os.path.join(root, c)):
            return c
    return None


def sources(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root, layers, sdl_dirs):
    faults = []
    count = 0
    allowed = {t: reach(layers, t) for t in layers}
    for path in sources(root):
        count += 1
        mine = owner(path, layers)
        if mine is None:
            faults.append(f"{path}:1: belongs to no library of the layering table: declare its folder in CMake")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, name = m.groups()
                if SDL.match(name) and not any(inside(path, d) for d in sdl_dirs):
                    faults.append(f"{path}:{number}: includes <{name}>: only {', '.join(sdl_dirs)} may include SDL")
                    continue
                if kind != '"':
                    continue
                target = resolve(root, path, name)
                if target is None:
                    continue
                theirs = owner(target, layers)
                if theirs is None or theirs in allowed[mine]:
                    continue
                uses = sorted(layers[t][0] for t in allowed[mine] if t != mine)
                faults.append(f"{path}:{number}: includes \"{name}\" of {layers[theirs][0]} ({theirs}), which "
                              f"{layers[mine][0]} ({mine}) may not use; it may use {', '.join(uses) or 'nothing'}")
    return faults, count


def self_test():
    files = {
        "src/low/A.h": "#pragma once\n",
        "src/low/C.cpp": '#include "low/A.h"\n#include <vector>\n#include "high/B.h"\n',
        "src/low/E.cpp": "#include <SDL2/SDL.h>\n",
        "src/high/B.h": '#pragma once\n#include "low/A.h"\n',
        "src/high/D.cpp": '#include "B.h"\n#include "../low/A.h"\n',
        "src/video/V.cpp": "#include <SDL.h>\n",
        "src/orphan/F.cpp": "\n",
        "tests/high/T.cpp": '#include "high/B.h"\n#include "low/A.h"\n',
        "tests/low/U.cpp": '#include "high/B.h"\n',
        "tests/low/Helper.h": "#pragma once\n",
        "tests/high/W.cpp": '#include "low/Helper.h"\n#include "high/T.h"\n',
        "tests/high/T.h": "#pragma once\n",
        "tests/low/X.cpp": '#include "high/T.h"\n',
    }
    table = "layer lw_low src/low\nlayer lw_high src/high lw_low\nlayer lw_video src/video lw_low\n" \
            "layer lw_tests_high tests/high lw_high\nlayer lw_tests_low tests/low lw_low\nsdl src/video\n"
    expected = {
        ("src/low/C.cpp", 3),
        ("src/low/E.cpp", 1),
        ("src/orphan/F.cpp", 1),
        ("tests/low/U.cpp", 1),
        ("tests/low/X.cpp", 1),
    }
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)
        with open(os.path.join(root, "layering.txt"), "w") as f:
            f.write(table)
        layers, sdl_dirs = read_table(os.path.join(root, "layering.txt"))
        faults, count = check(root, layers, sdl_dirs)
    got = {(f.split(":")[0], int(f.split(":")[1])) for f in faults}
    if got != expected or count != len(files):
        print("self-test failed: expected faults at", sorted(expected), "got:", *faults, sep="\n  ")
        return 1
    print(f"self-test: {len(faults)} faults found where expected in {count} files")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--table", help="the layering table CMake writes (build/layering.txt)")
    parser.add_argument("--root", help="the source tree")
    parser.add_argument("--self-test", action="store_true", help="check the checker on a tree of its own")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.table or not args.root:
        parser.print_usage(sys.stderr)
        return 2
    try:
        layers, sdl_dirs = read_table(args.table)
    except (OSError, ValueError) as e:
        print(f"check_layering: {e}", file=sys.stderr)
        return 2
    if not layers:
        print(f"check_layering: {args.table} declares no library", file=sys.stderr)
        return 2
    faults, count = check(args.root, layers, sdl_dirs)
    for fault in faults:
        print(fault)
    if count == 0:
        print(f"check_layering: no source file found under {args.root}", file=sys.stderr)
        return 2
    print(f"{count} files checked against {len(layers)} libraries: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
