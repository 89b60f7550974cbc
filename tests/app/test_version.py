#!/usr/bin/env python3
"""One version everywhere: the project version in the top CMakeLists.txt is
the one the program prints, the About window's generated header holds, the
software-centre release names, the package carries, and the manuals and
README state.

usage: test_version.py SOURCE-DIR BUILD-DIR PROGRAM
"""

import glob
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = BUILD = PROGRAM = None


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


class VersionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        match = re.search(r"project\(\s*Tavrin\s+VERSION\s+([0-9.]+)", read(os.path.join(SOURCE, "CMakeLists.txt")))
        assert match, "no project version in CMakeLists.txt"
        cls.version = match.group(1)

    def test_program_prints_it(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        done = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True, env=env, timeout=30)
        self.assertEqual(done.stdout.split(), ["Tavrin", self.version])

    def test_about_window_header_holds_it(self):
        header = read(os.path.join(BUILD, "ui", "generated", "ui", "version.h"))
        self.assertIn(f'#define TAVRIN_VERSION "{self.version}"', header)

    def test_software_centre_release_names_it(self):
        found = glob.glob(os.path.join(BUILD, "packaging", "*.metainfo.xml"))
        self.assertEqual(len(found), 1, found)
        releases = ElementTree.parse(found[0]).getroot().find("releases")
        self.assertEqual(releases[0].get("version"), self.version)

    def test_package_carries_it(self):
        config = read(os.path.join(BUILD, "CPackConfig.cmake"))
        self.assertIn(f'set(CPACK_PACKAGE_VERSION "{self.version}")', config)

    def test_manuals_state_it(self):
        for manual in sorted(glob.glob(os.path.join(SOURCE, "resources", "manual", "EP_*.htm"))):
            with self.subTest(manual=os.path.basename(manual)):
                page = read(manual)
                stated = set(re.findall(r"Tavrin (\d+\.\d+\.\d+)", page))
                self.assertEqual(stated, {self.version})
                self.assertRegex(page, rf"<title>Tavrin {re.escape(self.version)}\b")

    def test_readme_names_the_package_file_by_it(self):
        readme = read(os.path.join(SOURCE, "README.md"))
        names = set(re.findall(r"tavrin_(\d+\.\d+\.\d+)_amd64\.deb", readme))
        self.assertEqual(names, {self.version})


if __name__ == "__main__":
    SOURCE, BUILD, PROGRAM = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
