#!/usr/bin/env python3
"""The translation catalogs are complete and current: every text of the
sources is in every catalog, translated and finished, none is left over, the
translations keep the placeholders and access keys of their sources, and
running lupdate on the sources changes nothing.

usage: test_catalogs.py LUPDATE SOURCE-LIST CATALOG...
SOURCE-LIST: a file naming lupdate's options and source files, one a line,
as the build's update target reads them.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

LUPDATE = SOURCE_LIST = None
CATALOGS = []


def messages(path):
    """(context, source, comment) -> the <translation> element, in file order."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message.find("translation")
    return found


def placeholders(text):
    return sorted(re.findall(r"%\d+", text))


def access_keys(text):
    """The letters marked as access keys ("&&" is a plain ampersand)."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


class CatalogTest(unittest.TestCase):
    def test_catalog_language_is_its_file_name(self):
        for path in CATALOGS:
            with self.subTest(catalog=os.path.basename(path)):
                language = ElementTree.parse(path).getroot().get("language")
                self.assertEqual(f"tavrin_{language}.ts", os.path.basename(path))

    def test_every_text_is_translated_and_finished(self):
        for path in CATALOGS:
            for (context, source, _), translation in messages(path).items():
                with self.subTest(catalog=os.path.basename(path), context=context, source=source):
                    self.assertIsNotNone(translation)
                    # No "unfinished", "obsolete" or "vanished" mark.
                    self.assertIsNone(translation.get("type"))
                    self.assertTrue((translation.text or "").strip())

    def test_translations_keep_placeholders_and_access_keys(self):
        for path in CATALOGS:
            for (context, source, _), translation in messages(path).items():
                text = translation.text or ""
                with self.subTest(catalog=os.path.basename(path), context=context, source=source):
                    self.assertEqual(placeholders(text), placeholders(source))
                    self.assertEqual(len(access_keys(text)), len(access_keys(source)), text)

    def test_catalogs_hold_the_same_texts(self):
        first = set(messages(CATALOGS[0]))
        self.assertTrue(first, "the catalogs hold no text")
        for path in CATALOGS[1:]:
            with self.subTest(catalog=os.path.basename(path)):
                self.assertEqual(set(messages(path)), first)

    def test_catalogs_are_up_to_date_with_the_sources(self):
        with open(SOURCE_LIST, encoding="utf-8") as listing:
            arguments = [line.rstrip("\n") for line in listing if line.strip()]
        folder = tempfile.mkdtemp(prefix="tavrin-catalogs-")
        try:
            copies = []
            for path in CATALOGS:
                copy = os.path.join(folder, os.path.basename(path))
                shutil.copyfile(path, copy)
                copies.append(copy)
            done = subprocess.run([LUPDATE, "-silent", *arguments, "-ts", *copies],
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            for path, copy in zip(CATALOGS, copies):
                with self.subTest(catalog=os.path.basename(path)):
                    with open(path, encoding="utf-8") as kept, open(copy, encoding="utf-8") as fresh:
                        self.assertEqual(kept.read(), fresh.read(),
                                         "the catalog differs from the sources: run the update_translations "
                                         "target and translate what it marks unfinished")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    LUPDATE, SOURCE_LIST = sys.argv[1:3]
    CATALOGS = sys.argv[3:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
