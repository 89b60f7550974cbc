#!/usr/bin/env python3
"""The program's command line on a terminal without any display: --help and
--version answer on standard output and end with status 0, anything unknown
gets a clear message on standard error and status 2, and Qt's standard
options are left to Qt.

usage: test_command_line.py PROGRAM PROJECT-VERSION
"""

import os
import subprocess
import sys
import time
import unittest

PROGRAM = None
VERSION = None


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], env=without_display(), capture_output=True,
                          text=True, timeout=30)


class CommandLineTest(unittest.TestCase):
    def test_version(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                done = run(option)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, f"Tavrin {VERSION}\n")
                self.assertEqual(done.stderr, "")

    def test_help(self):
        for option in ("--help", "-h", "--help-all"):
            with self.subTest(option=option):
                done = run(option)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn("Usage:", done.stdout)
                self.assertIn("--version", done.stdout)
                self.assertIn("--help", done.stdout)
                self.assertEqual(done.stderr, "")

    def test_unknown_option_or_argument_is_refused_with_status_2(self):
        cases = {
            "--bogus": "Unknown option 'bogus'",
            "-x": "Unknown option 'x'",
            "notes.txt": "unexpected argument 'notes.txt'",
        }
        for argument, said in cases.items():
            with self.subTest(argument=argument):
                done = run(argument)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertIn(said, done.stderr)
                self.assertIn("--help", done.stderr)

    def test_qt_options_are_not_the_programs(self):
        # Qt's options with their values go to Qt, wherever they stand, in
        # both spellings; the program's own option is still answered.
        for arguments in (["-style", "fusion", "--version"], ["--version", "-platform", "offscreen"],
                          ["-style=fusion", "-reverse", "--version"], ["--platform", "offscreen", "-v"]):
            with self.subTest(arguments=arguments):
                done = run(*arguments)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, f"Tavrin {VERSION}\n")
        # An unknown option among Qt's is still refused.
        done = run("-style", "fusion", "--bogus")
        self.assertEqual(done.returncode, 2)
        self.assertIn("Unknown option 'bogus'", done.stderr)

    def test_platform_option_starts_the_windows_without_a_display(self):
        # With no display at all the program can only start on the platform
        # named by -platform; without it, Qt would end at once for want of X.
        # A bare "--" asks for nothing and starts the windows too.
        for arguments in (["-platform", "offscreen", "-style", "fusion"], ["--platform", "offscreen", "--"]):
            with self.subTest(arguments=arguments):
                self.starts_windows(arguments)

    def starts_windows(self, arguments):
        process = subprocess.Popen([PROGRAM, *arguments],
                                   env=without_display(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True)
        try:
            maps = f"/proc/{process.pid}/maps"
            deadline = time.monotonic() + 20
            loaded = False
            while time.monotonic() < deadline and process.poll() is None:
                try:
                    with open(maps, encoding="utf-8", errors="replace") as mapped:
                        loaded = "libqoffscreen" in mapped.read()
                except OSError:
                    pass
                if loaded:
                    break
                time.sleep(0.05)
            self.assertTrue(loaded, "the offscreen platform was never loaded")
            self.assertIsNone(process.poll(), process.stderr.read() if process.poll() is not None else "")
        finally:
            if process.poll() is None:
                process.kill()
            process.wait(timeout=10)
            process.stderr.close()


if __name__ == "__main__":
    PROGRAM, VERSION = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
