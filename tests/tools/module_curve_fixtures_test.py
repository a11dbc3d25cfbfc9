#!/usr/bin/env python3
"""The module files made by tools/make_module_curve.py are the ones it makes
today: examples/PV36.MOD and the curves at other conditions under
tests/data/translation.

Usage: module_curve_fixtures_test.py GENERATOR PV36.MOD FIXTURE_FOLDER
"""

import filecmp
import os
import subprocess
import sys
import tempfile


def main():
    generator, example, fixtures = sys.argv[1:4]
    stale = []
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
        print(f"not what the generator makes: {item}")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
