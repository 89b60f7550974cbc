#!/usr/bin/python3
"""Starts an installed Tavrin the way the desktop menu does, from its
desktop entry, on a private X desktop, and checks that its window maps,
that it calculates, that Help, Local Manual hands the installed manual to
the desktop, and that File, Exit ends it.

usage: /usr/bin/python3 check_installed_program.py PATH-OF-tavrin.desktop
"""

import configparser
import os
import shlex
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))

from session import Session, SessionError, poll, press, run_tests  # noqa: E402
from tavrin_window import TITLE, MainWindow  # noqa: E402

ENTRY_PATH = None

# Stands in for the desktop's default handler: Qt hands a document to
# xdg-open when there is one on the PATH. It records what it was given.
FAKE_OPENER = """#!/bin/sh
printf '%s\\n' "$@" >> "{record}"
"""


def read_entry(path):
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


class InstalledProgramTest(unittest.TestCase):
    def test_starts_from_its_menu_entry_calculates_opens_the_manual_and_exits(self):
        entry = read_entry(ENTRY_PATH)
        command = shlex.split(entry["Exec"])
        folder = entry["Path"]
        with tempfile.TemporaryDirectory(prefix="tavrin-opener-") as tools, Session() as desktop:
            record = os.path.join(tools, "opened.txt")
            opener = os.path.join(tools, "xdg-open")
            with open(opener, "w", encoding="utf-8") as script:
                script.write(FAKE_OPENER.format(record=record))
            os.chmod(opener, 0o755)
            path = tools + os.pathsep + desktop.env.get("PATH", "/usr/bin:/bin")

            app = desktop.launch(command, title=TITLE, cwd=folder, env={"PATH": path})
            info = desktop.run(["xwininfo", "-id", hex(app.window)]).stdout
            self.assertIn("Map State: IsViewable", info)

            window = MainWindow(desktop, app)
            window.fill({"Present Value": "10000", "Number of Periods": "12",
                         "Interest Rate": "1"})
            window.solve("Installment")
            window.wait_for_text("Installment", "888.49")

            press(window.menu_item("Local Manual (Faster)"), "Press", wait_for_reply=False)
            expected = "file://" + os.path.join(folder, "EP_US.htm")
            opened = poll(lambda: os.path.exists(record) and open(record, encoding="utf-8").read().split(),
                          what=f"the desktop to be asked to open {expected}")
            self.assertEqual(opened, [expected])
            self.assertTrue(os.path.isfile(os.path.join(folder, "EP_US.htm")))

            press(window.menu_item("Exit"), "Press", wait_for_reply=False)
            self.assertEqual(app.wait_exit(10), 0, app.output())


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isfile(sys.argv[1]):
        sys.exit(__doc__)
    ENTRY_PATH = sys.argv[1]
    try:
        run_tests(time_limit=120)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
