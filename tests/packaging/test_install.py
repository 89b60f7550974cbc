#!/usr/bin/env python3
"""Installs the built tree into a staging folder and checks that the
program, its menu entry, icons, software-centre description, licence and
manual land where the menu entry and the description say they are, and
that the desktop's own validators accept them.

usage: test_install.py BUILD-DIR
"""

import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

BUILD = None
APP_ID = "io.github.tavrin.Tavrin"


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def cache_value(name):
    with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            match = re.match(rf"{re.escape(name)}:[A-Z]+=(.*)$", line.rstrip("\n"))
            if match:
                return match.group(1)
    raise AssertionError(f"{name} is not in the build's cache")


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stage = tempfile.mkdtemp(prefix="tavrin-install-")
        env = dict(os.environ, DESTDIR=cls.stage)
        done = subprocess.run(["cmake", "--install", BUILD], env=env, capture_output=True,
                              text=True, timeout=120)
        if done.returncode != 0:
            shutil.rmtree(cls.stage, ignore_errors=True)
            raise AssertionError(f"cmake --install failed:\n{done.stdout}\n{done.stderr}")
        cls.prefix = cache_value("CMAKE_INSTALL_PREFIX")
        cls.datadir = cls.staged(os.path.join(cls.prefix, "share"))
        cls.desktop_path = os.path.join(cls.datadir, "applications", "tavrin.desktop")
        entry = configparser.ConfigParser(interpolation=None, strict=True)
        entry.optionxform = str  # keys are case-sensitive
        entry.read(cls.desktop_path, encoding="utf-8")
        cls.entry = entry["Desktop Entry"]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.stage, ignore_errors=True)

    @classmethod
    def staged(cls, absolute):
        return os.path.join(cls.stage, absolute.lstrip("/"))

    def installed_files(self):
        found = set()
        for folder, _, files in os.walk(self.stage):
            for name in files:
                found.add("/" + os.path.relpath(os.path.join(folder, name), self.stage))
        return found

    def test_installs_exactly_the_program_and_its_files(self):
        share = os.path.join(self.prefix, "share")
        expected = {
            os.path.join(self.prefix, "bin", "tavrin"),
            os.path.join(self.prefix, "bin", "tavrin-calc"),
            os.path.join(share, "tavrin", "EP_US.htm"),
            os.path.join(share, "tavrin", "EP_BR.htm"),
            os.path.join(share, "doc", "tavrin", "LICENSE"),
            os.path.join(share, "applications", "tavrin.desktop"),
            os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"),
            os.path.join(share, "icons", "hicolor", "16x16", "apps", "tavrin.png"),
            os.path.join(share, "icons", "hicolor", "32x32", "apps", "tavrin.png"),
        }
        self.assertEqual(self.installed_files(), expected)

    def test_installed_command_line_program_runs_on_its_own(self):
        program = self.staged(os.path.join(self.prefix, "bin", "tavrin-calc"))
        done = subprocess.run([program, "--version"], capture_output=True, text=True, timeout=30)
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (0, f"tavrin-calc {cache_value('CMAKE_PROJECT_VERSION')}\n", ""))

    def test_desktop_entry_starts_the_installed_program_beside_its_manual(self):
        self.assertEqual(self.entry["Type"], "Application")
        self.assertEqual(self.entry["Name"], "Tavrin")
        self.assertEqual(self.entry["Categories"], "Office;Finance;Calculator;")
        for key in ("GenericName", "Comment"):
            self.assertTrue(self.entry.get(key), key)
        program = self.entry["Exec"]
        self.assertTrue(os.path.isabs(program), program)
        self.assertTrue(os.access(self.staged(program), os.X_OK), program)
        folder = self.entry["Path"]
        self.assertTrue(os.path.isabs(folder), folder)
        # Help, Local Manual opens the page of the user's language by its bare
        # name in the working folder.
        for manual in ("EP_US.htm", "EP_BR.htm"):
            with self.subTest(manual=manual):
                self.assertTrue(os.path.isfile(os.path.join(self.staged(folder), manual)))
                source_manual = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "manual", manual)
                with open(source_manual, "rb") as a, open(os.path.join(self.staged(folder), manual), "rb") as b:
                    self.assertEqual(a.read(), b.read())

    def test_icons_have_their_sizes(self):
        for size in (16, 32):
            with self.subTest(size=size):
                path = os.path.join(self.datadir, "icons", "hicolor", f"{size}x{size}", "apps",
                                    self.entry["Icon"] + ".png")
                self.assertEqual(png_size(path), (size, size))

    def test_description_names_the_entry_licence_and_release(self):
        path = os.path.join(self.datadir, "metainfo", APP_ID + ".metainfo.xml")
        root = ElementTree.parse(path).getroot()
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(root.findtext("project_license"), "MIT")
        self.assertEqual(root.find("launchable").text, os.path.basename(self.desktop_path))
        self.assertEqual(root.find("launchable").get("type"), "desktop-id")
        self.assertEqual([r.get("version") for r in root.iter("release")], [cache_value("CMAKE_PROJECT_VERSION")])
        self.assertIsNotNone(root.find("content_rating"))
        self.assertTrue(root.find("screenshots/screenshot/image").text.startswith("https://"))
        with open(os.path.join(self.datadir, "doc", "tavrin", "LICENSE"), encoding="utf-8") as licence:
            self.assertTrue(licence.read().startswith("MIT License"))

    def test_desktop_validators_accept_the_files(self):
        checks = [
            ["desktop-file-validate", self.desktop_path],
            ["appstreamcli", "validate", "--no-net",
             os.path.join(self.datadir, "metainfo", APP_ID + ".metainfo.xml")],
        ]
        for command in checks:
            with self.subTest(command[0]):
                if shutil.which(command[0]) is None:
                    self.fail(f"{command[0]} is missing: tools/test installs it "
                              "(tools/packages/test.txt)")
                done = subprocess.run(command, capture_output=True, text=True, timeout=60)
                # desktop-file-validate prints hints (not faults) and exits 0 with them.
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                self.assertNotRegex(done.stdout + done.stderr, r"(?m)(error|warning):|^[EW]: ")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main()
