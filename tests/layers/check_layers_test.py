#!/usr/bin/env python3
"""The layer check on small fixture trees: what it lets through, what it names.

    check_layers_test.py <path of tools/check_layers.py>
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = None

# The headers every fixture tree holds, one per layer and one test helper.
HEADERS = [
    "src/rules/text.h",
    "src/model/records.h",
    "src/plot/curve_plot.h",
    "src/platform/platform.h",
    "src/kit/kit.h",
    "src/state/program.h",
    "src/files/export.h",
    "src/results/results_window.h",
    "src/shell/start_up.h",
    "tests/program/program_fixture.h",
    "tests/kit/kit_fixture.h",
    "tests/shared_helper.h",
]


def run_checker(files):
    """Writes the fixture headers and files (path -> text), runs the check."""
    with tempfile.TemporaryDirectory() as root:
        for path in HEADERS:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as header:
                header.write("#pragma once\n")
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as source:
                source.write(text)
        done = subprocess.run([sys.executable, CHECKER, root],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class AllowedIncludes(unittest.TestCase):
    CASES = [
        ("model uses rules", "src/model/a.cpp", '#include "rules/text.h"\n'),
        ("kit uses platform and rules", "src/kit/a.cpp",
         '#include "platform/platform.h"\n#include "rules/text.h"\n'),
        ("a program folder uses the state and every lower layer", "src/results/a.cpp",
         '#include "state/program.h"\n'
         '#include "kit/kit.h"\n#include "model/records.h"\n'),
        ("the shell uses every program folder", "src/shell/a.cpp",
         '#include "state/program.h"\n#include "files/export.h"\n'
         '#include "results/results_window.h"\n'),
        ("the entry uses the program", "src/main.cpp", '#include "shell/start_up.h"\n'),
        ("the plot uses the model and the rules", "src/plot/a.cpp",
         '#include "model/records.h"\n#include "rules/text.h"\n'),
        ("the program uses the plot", "src/results/b.cpp", '#include "plot/curve_plot.h"\n'),
        ("a file next to its own header", "src/rules/b.cpp", '#include "text.h"\n'),
        ("a test uses its layer's helpers and lower layers", "tests/program/a_test.cpp",
         '#include "program/program_fixture.h"\n#include "kit/kit.h"\n'),
        ("a test helper found next to the test", "tests/kit/a_test.cpp",
         '#include "kit_fixture.h"\n#include "platform/platform.h"\n'),
        ("every test uses the helpers right in tests/", "tests/rules/a_test.cpp",
         '#include "shared_helper.h"\n#include "rules/text.h"\n'),
        ("the platform and its tests use POSIX", "src/platform/a.cpp",
         "#include <unistd.h>\n#include <curses.h>\n#include <sys/stat.h>\n"),
        ("standard headers anywhere", "src/rules/c.cpp",
         "#include <string>\n#include <cstdio>\n#include <system_error>\n"),
    ]

    def test_allowed(self):
        for name, path, text in self.CASES:
            with self.subTest(name):
                code, out = run_checker({path: text})
                self.assertEqual((code, out), (0, ""))


class ForbiddenIncludes(unittest.TestCase):
    # (name, file, text, the line the check must print)
    CASES = [
        ("rules up to kit", "src/rules/a.cpp",
         '#include <string>\n#include "kit/kit.h"\n',
         'src/rules/a.cpp:2: rules -> kit: "kit/kit.h" (rules may include: rules)'),
        ("model sideways to platform", "src/model/a.h",
         '#include "platform/platform.h"\n',
         'src/model/a.h:1: model -> platform: "platform/platform.h" '
         "(model may include: model, rules, solar)"),
        ("platform sideways to model", "src/platform/a.cpp",
         '  #  include "model/records.h"\n',
         'src/platform/a.cpp:1: platform -> model: "model/records.h" '
         "(platform may include: platform, rules)"),
        ("the solar resource up to the model", "src/solar/a.cpp", '#include "model/records.h"\n',
         'src/solar/a.cpp:1: solar -> model: "model/records.h" '
         "(solar may include: rules, solar)"),
        ("model up to the plot", "src/model/a.cpp", '#include "plot/curve_plot.h"\n',
         'src/model/a.cpp:1: model -> plot: "plot/curve_plot.h" '
         "(model may include: model, rules, solar)"),
        ("the plot sideways to the kit", "src/plot/a.cpp", '#include "kit/kit.h"\n',
         'src/plot/a.cpp:1: plot -> kit: "kit/kit.h" '
         "(plot may include: model, plot, rules, solar)"),
        ("kit up to the program", "src/kit/a.cpp", '#include "state/program.h"\n',
         'src/kit/a.cpp:1: kit -> state: "state/program.h" '
         "(kit may include: kit, platform, rules)"),
        ("a window sideways to the files", "src/results/a.cpp", '#include "files/export.h"\n',
         'src/results/a.cpp:1: results -> files: "files/export.h" '
         "(results may include: kit, model, platform, plot, results, rules, solar, state)"),
        ("the state up to the shell", "src/state/a.cpp", '#include "shell/start_up.h"\n',
         'src/state/a.cpp:1: state -> shell: "shell/start_up.h" '
         "(state may include: kit, model, platform, plot, rules, solar, state)"),
        ("a rules test up to kit", "tests/rules/a_test.cpp", '#include "kit/kit.h"\n',
         'tests/rules/a_test.cpp:1: rules -> kit: "kit/kit.h" '
         "(tests of tests/rules may include: rules, the helpers of tests/rules and those right in tests/)"),
        ("a kit test to the program's helper", "tests/kit/a_test.cpp",
         '#include "program/program_fixture.h"\n',
         'tests/kit/a_test.cpp:1: kit -> test helper of tests/program: '
         '"program/program_fixture.h" (tests of tests/kit may include: '
         "kit, platform, rules, the helpers of tests/kit and those right in tests/)"),
        ("code of the program to a test helper", "src/shell/a.cpp",
         '#include "program/program_fixture.h"\n',
         'src/shell/a.cpp:1: shell -> test helper of tests/program: '
         '"program/program_fixture.h" (shell may include: dialogs, files, kit, model, '
         "platform, plot, results, rules, screens, shell, solar, state, views)"),
        ("a fuzz target up to kit", "tests/fuzz/fuzz_a.cpp", '#include "kit/kit.h"\n',
         'tests/fuzz/fuzz_a.cpp:1: fuzz -> kit: "kit/kit.h" (tests of tests/fuzz '
         "may include: model, platform, rules, solar, the helpers of tests/fuzz and those right in tests/)"),
        ("a helper right in tests/ to a layer", "tests/helper.h", '#include "rules/text.h"\n',
         'tests/helper.h:1: shared -> rules: "rules/text.h" '
         "(the helpers right in tests/ include no layer)"),
        ("an include that reaches no file", "src/model/a.cpp", '#include "model/none.h"\n',
         'src/model/a.cpp:1: model -> ?: "model/none.h" is not found'),
        ("a source folder in no layer", "src/extra/a.cpp", '#include "rules/text.h"\n',
         "src/extra/a.cpp: is in no layer of the layer table"),
        ("a test folder in no layer", "tests/extra/a_test.cpp", "#include <string>\n",
         "tests/extra/a_test.cpp: is in no layer of the layer table"),
    ]

    def test_forbidden(self):
        for name, path, text, line in self.CASES:
            with self.subTest(name):
                code, out = run_checker({path: text})
                self.assertEqual(code, 1)
                self.assertEqual(out.splitlines(), [line])

    def test_every_wrong_include_of_a_tree_is_named(self):
        code, out = run_checker({
            "src/rules/a.cpp": '#include "rules/text.h"\n#include "model/records.h"\n',
            "src/model/b.cpp": '#include "kit/kit.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual([line.split(": ")[0] for line in out.splitlines()],
                         ["src/model/b.cpp:1", "src/rules/a.cpp:2"])


class SystemHeaders(unittest.TestCase):
    HEADERS = ["curses.h", "ncursesw/ncurses.h", "ncurses.h", "termios.h", "unistd.h",
               "fcntl.h", "sys/stat.h", "sys/ioctl.h", "signal.h", "csignal", "poll.h",
               "dirent.h"]

    def test_only_the_platform_includes_them(self):
        for folder, layer in [("rules", "rules"), ("model", "model"), ("kit", "kit"),
                              ("shell", "shell"), ("screens", "screens")]:
            for header in self.HEADERS:
                with self.subTest(folder=folder, header=header):
                    path = f"src/{folder}/a.cpp"
                    code, out = run_checker({path: f"#include <{header}>\n"})
                    self.assertEqual(code, 1)
                    self.assertEqual(out.splitlines(), [
                        f"{path}:1: {layer} -> system: <{header}> "
                        "(only src/platform/ may include it)"])

    def test_the_entry_point_keeps_out_too(self):
        code, out = run_checker({"src/main.cpp": "#include <unistd.h>\n"})
        self.assertEqual(code, 1)
        self.assertIn("src/main.cpp:1: entry -> system: <unistd.h>", out)


if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
