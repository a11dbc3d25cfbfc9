#!/usr/bin/env python3
"""Fails when an #include crosses the layers in a direction they forbid.

Reads every #include "..." in src/ and tests/ of the tree, resolves it (next to
the including file first, then from src/ and tests/), and prints one line per
include whose arrow points up or sideways:

    src/rules/a.cpp:3: rules -> kit: "kit/kit.h" (rules may include: rules)

It also fails when a file of src/ outside src/platform/ includes a system
header of the terminal, POSIX or signal world: those stay in the platform.

    tools/check_layers.py [<tree root>]      (default: the tree holding tools/)

Exit status 0 when every include is allowed, 1 when one is not, 2 on a usage
error.
"""

import os
import re
import sys

# The layer table: who may include whom. This is the one place it is kept.
#
# FOLDERS maps a folder (relative to the tree root) to its layer; the longest
# matching folder wins. Every source file of src/ and tests/ must fall in one
# of these or of TEST_FOLDERS below.
FOLDERS = {
    "src/rules": "rules",
    "src/solar": "solar",
    "src/model": "model",
    "src/plot": "plot",
    "src/platform": "platform",
    "src/kit": "kit",
    "src/state": "state",
    "src/results": "results",
    "src/dialogs": "dialogs",
    "src/files": "files",
    "src/screens": "screens",
    "src/views": "views",
    "src/shell": "shell",
    "src/main.cpp": "entry",
}

# MAY_USE lists, for every layer, the layers its files may include (itself
# included). rules < solar < model < plot; rules < platform < kit. The program's folders:
# state (the run's records and the form) below the windows, dialogs, files
# and screens, which do not include each other; the shell on top.
_BELOW_PROGRAM = {"rules", "solar", "model", "plot", "platform", "kit"}
_PROGRAM_PARTS = {"state", "results", "dialogs", "files", "screens", "views", "shell"}
MAY_USE = {
    "rules": {"rules"},
    "solar": {"rules", "solar"},
    "model": {"rules", "solar", "model"},
    "plot": {"rules", "solar", "model", "plot"},
    "platform": {"rules", "platform"},
    "kit": {"rules", "platform", "kit"},
    "state": _BELOW_PROGRAM | {"state"},
    "results": _BELOW_PROGRAM | {"state", "results"},
    "dialogs": _BELOW_PROGRAM | {"state", "dialogs"},
    "files": _BELOW_PROGRAM | {"state", "files"},
    "screens": _BELOW_PROGRAM | {"state", "screens"},
    # The full-screen views show the results windows' figures, save through
    # the file-name dialog and ask what they need in the dialogs of the
    # TIPS window (F11: the chooser and the array).
    "views": _BELOW_PROGRAM | {"state", "results", "dialogs", "files", "views"},
    "shell": _BELOW_PROGRAM | _PROGRAM_PARTS,
    "entry": _BELOW_PROGRAM | _PROGRAM_PARTS,
}

# TEST_FOLDERS maps a test folder to the layer its tests exercise. A test may
# include what that layer may include, plus the helpers (any file) of its own
# test folder and the shared helpers right in tests/. The fuzz targets feed
# the readers of rules, solar, model and platform.
TEST_FOLDERS = {
    "tests/rules": "rules",
    "tests/solar": "solar",
    "tests/model": "model",
    "tests/plot": "plot",
    "tests/platform": "platform",
    "tests/kit": "kit",
    "tests/program": "shell",
    "tests/fuzz": "fuzz",
}
TEST_MAY_USE = dict(MAY_USE)
TEST_MAY_USE["fuzz"] = {"rules", "solar", "model", "platform"}
# The files right in tests/ are helpers every test may include; they use the
# standard library (and the test framework) only.
SHARED_TEST_FOLDER = "tests"
TEST_MAY_USE["shared"] = set()

# System headers that only src/platform/ may include.
PLATFORM_ONLY_HEADER = re.compile(
    r"^(curses\.h|ncurses.*\.h|term\.h|termios\.h|unistd\.h|fcntl\.h|sys/.*|"
    r"signal\.h|csignal|poll\.h|dirent\.h)$")
PLATFORM_ONLY_LAYERS = {"platform"}

# The folders whose files are checked, and the include roots, in search order.
SCANNED = ("src", "tests")
INCLUDE_ROOTS = ("src", "tests")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def longest_prefix(table, relative):
    """The value of the longest folder of table that holds relative."""
    best = None
    for folder, value in table.items():
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, value)
    return best


def owner_of(relative):
    """(kind, layer, folder) of a file: kind is 'src', 'test' or None."""
    if os.path.dirname(relative) == SHARED_TEST_FOLDER:
        return "test", "shared", SHARED_TEST_FOLDER
    hit = longest_prefix(FOLDERS, relative)
    if hit:
        return "src", hit[1], hit[0]
    hit = longest_prefix(TEST_FOLDERS, relative)
    if hit:
        return "test", hit[1], hit[0]
    return None, None, None


def resolve(root, including, name):
    """The path, relative to root, that an #include "name" reaches, or None."""
    candidates = [os.path.join(os.path.dirname(including), name)]
    candidates += [os.path.join(r, name) for r in INCLUDE_ROOTS]
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def check_include(root, relative, line_number, bracket, name):
    """A problem line for one include, or None when it is allowed."""
    kind, layer, folder = owner_of(relative)
    where = f"{relative}:{line_number}"
    if bracket == "<":
        if (kind == "src" and layer not in PLATFORM_ONLY_LAYERS
                and PLATFORM_ONLY_HEADER.match(name)):
            return (f"{where}: {layer} -> system: <{name}> "
                    f"(only src/platform/ may include it)")
        return None
    if kind is None:
        return None
    target = resolve(root, relative, name)
    if target is None:
        return f'{where}: {layer} -> ?: "{name}" is not found'
    target_kind, target_layer, target_folder = owner_of(target)
    allowed = (MAY_USE if kind == "src" else TEST_MAY_USE)[layer]
    if target_kind == "src" and target_layer in allowed:
        return None
    if kind == "test" and target_kind == "test" and (
            target_folder == folder or target_layer == "shared"):
        return None
    if target_kind == "test":
        arrow_to = f"test helper of {target_folder}"
    else:
        arrow_to = target_layer or target
    if kind == "src":
        rule = f"{layer} may include: {', '.join(sorted(allowed))}"
    elif layer == "shared":
        rule = f"the helpers right in {SHARED_TEST_FOLDER}/ include no layer"
    else:
        rule = (f"tests of {folder} may include: {', '.join(sorted(allowed))}, "
                f"the helpers of {folder} and those right in {SHARED_TEST_FOLDER}/")
    return f'{where}: {layer} -> {arrow_to}: "{name}" ({rule})'


def source_files(root):
    for top in SCANNED:
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories.sort()
            for file_name in sorted(files):
                if file_name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(directory, file_name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def check_tree(root):
    """Every problem line of the tree at root, in file and line order."""
    problems = []
    for relative in source_files(root):
        kind, layer, _ = owner_of(relative)
        if kind is None:
            problems.append(f"{relative}: is in no layer of the layer table")
            continue
        with open(os.path.join(root, relative), encoding="latin-1") as source:
            for line_number, line in enumerate(source, start=1):
                match = INCLUDE.match(line)
                if match:
                    problem = check_include(root, relative, line_number,
                                            match.group(1), match.group(2))
                    if problem:
                        problems.append(problem)
    return problems


def main(argv):
    if len(argv) > 2:
        print(f"usage: {argv[0]} [<tree root>]", file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(__file__), "..")
    if not os.path.isdir(os.path.join(root, "src")):
        print(f"{argv[0]}: {root} holds no src/ folder", file=sys.stderr)
        return 2
    problems = check_tree(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} include(s) cross the layers the wrong way",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
