#!/usr/bin/env python3
"""The module files made by tools/make_module_curve.py are the ones it makes
today: examples/PV36.MOD, the curves at other conditions under
tests/data/translation and the modules and model tables of the energy-year
check under tests/data/year.

Usage: module_curve_fixtures_test.py GENERATOR PV36.MOD FIXTURE_FOLDER [YEAR_FOLDER]
"""

import filecmp
import os
import subprocess
import sys
import tempfile


def compare_folder(generator, option, kept_folder, stale):
    """Runs the generator with option into a fresh folder; the kept folder
    must hold the same files, byte for byte."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, generator, option, folder], check=True, stdout=subprocess.DEVNULL)
        names = sorted(os.listdir(folder))
        if sorted(os.listdir(kept_folder)) != names:
            stale.append(f"{kept_folder}: holds {sorted(os.listdir(kept_folder))}, the generator makes {names}")
        for name in names:
            kept = os.path.join(kept_folder, name)
            if os.path.exists(kept) and not filecmp.cmp(os.path.join(folder, name), kept, shallow=False):
                stale.append(kept)


def check_options(generator, stale):
    """--help answers and writes nothing; an unknown option is refused
    (status 2) and writes nothing either."""
    with tempfile.TemporaryDirectory() as folder:
        for args, status, says in (["--help"], 0, "--conditions FOLDER"), (["--bogus"], 2, "--bogus"), \
                (["-"], 2, "unknown option -"):
            run = subprocess.run([sys.executable, os.path.abspath(generator), *args], cwd=folder, capture_output=True, text=True)
            if run.returncode != status or says not in run.stdout + run.stderr:
                stale.append(f"{' '.join(args)}: status {run.returncode}, said {run.stdout + run.stderr!r}")
            if os.listdir(folder):
                stale.append(f"{' '.join(args)} wrote {os.listdir(folder)}")


def main():
    generator, example, fixtures = sys.argv[1:4]
    stale = []
    check_options(generator, stale)
    if len(sys.argv) > 4:
        compare_folder(generator, "--year", sys.argv[4], stale)
    with tempfile.TemporaryDirectory() as folder:
        made = os.path.join(folder, "PV36.MOD")
        subprocess.run([sys.executable, generator, made], check=True, stdout=subprocess.DEVNULL)
        if not filecmp.cmp(made, example, shallow=False):
            stale.append(example)
        subprocess.run([sys.executable, generator, "--conditions", folder], check=True,
                       stdout=subprocess.DEVNULL)
        names = sorted(n for n in os.listdir(folder) if n != "PV36.MOD")
        if sorted(os.listdir(fixtures)) != names:
            stale.append(f"{fixtures}: holds {sorted(os.listdir(fixtures))}, the generator makes {names}")
        for name in names:
            kept = os.path.join(fixtures, name)
            if os.path.exists(kept) and not filecmp.cmp(os.path.join(folder, name), kept, shallow=False):
                stale.append(kept)
    for item in stale:
        print(f"not what the generator makes or says: {item}")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
