#!/usr/bin/env python3
"""The page checker must notice each kind of fault it exists to catch."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import html_check  # noqa: E402

HEAD = ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        '<title>T</title>\n{style}</head>\n<body>\n')
TAIL = '</body>\n</html>\n'


def page(body, style=""):
    return HEAD.format(style=style) + body + TAIL


GOOD = page('<nav><a href="#a">A</a> <a href="https://example.org/">web</a> '
            '<a href="mailto:someone@example.org">mail</a></nav>\n'
            '<section id="a"><h2>Heading</h2><table><tbody><tr><td>x&amp;y&nbsp;&#8722;</td></tr>'
            '</tbody></table><p>One<br>two <img src="data:image/png;base64,AA==" alt=""></p></section>\n',
            style='<style>p { color: red; }</style>\n')


class HtmlCheckTest(unittest.TestCase):
    def test_a_good_page_passes(self):
        self.assertEqual(html_check.check(GOOD, ["a"], ["Heading", "x&y"], ["a"]), [])

    def test_faults_are_found(self):
        cases = {
            "no doctype": (GOOD.replace("<!DOCTYPE html>\n", ""), "DOCTYPE"),
            "old doctype": (GOOD.replace("<!DOCTYPE html>", '<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01//EN">'),
                            "HTML5"),
            "unclosed element": (GOOD.replace("</section>", ""), "closes <section>"),
            "unclosed document": (GOOD.replace("</html>", ""), "never closed"),
            "crossed elements": (page("<p><em>x</p></em>"), "closes <em>"),
            "stray end tag": (page("</div>"), "</div> closes <body>"),
            "end tag after the document": (GOOD + "</p>", "closes nothing"),
            "closed void element": (page("<p>a<br></br></p>"), "void"),
            "self-closed element": (page("<div/>"), "cannot close itself"),
            "duplicate id": (page('<p id="x">1</p><p id="x">2</p>'), "duplicate id"),
            "id with a blank": (page('<p id="a b">1</p>'), "blanks"),
            "dangling fragment link": (page('<a href="#nowhere">x</a>'), "#nowhere"),
            "dangling aria reference": (page('<nav aria-labelledby="h">x</nav>'), "'h'"),
            "script": (page("<script>alert(1)</script>"), "<script>"),
            "style sheet link": (page('<link rel="stylesheet" href="https://example.org/a.css">'), "<link>"),
            "event handler": (page('<p onclick="x()">a</p>'), "onclick"),
            "external picture": (page('<img src="photo.jpg" alt="">'), "photo.jpg"),
            "remote picture": (page('<img src="https://example.org/a.png" alt="">'), "a.png"),
            "relative link": (page('<a href="other.htm">x</a>'), "other.htm"),
            "plain http link": (page('<a href="http://example.org/">x</a>'), "http://"),
            "javascript link": (page('<a href="javascript:void(0)">x</a>'), "javascript"),
            "import in style sheet": (page("", style='<style>@import "a.css";</style>'), "@import"),
            "url in style sheet": (page("", style="<style>body { background: url(a.png); }</style>"), "url()"),
            "url in style attribute": (page('<p style="background: url(a.png)">a</p>'), "style fetches"),
            "block inside paragraph": (page("<p>a<ul><li>b</li></ul></p>"), "<ul> inside a <p>"),
            "list item outside a list": (page("<div><li>a</li></div>"), "<li> inside <div>"),
            "cell outside a row": (page("<table><tbody><td>a</td></tbody></table>"), "<td> inside <tbody>"),
            "unknown entity": (page("<p>&nosuch;</p>"), "&nosuch;"),
            "bare ampersand": (page("<p>a & b</p>"), "bare '&'"),
            "repeated attribute": (page('<p class="a" class="b">x</p>'), "repeats"),
            "no language": (GOOD.replace(' lang="en"', ""), "lang"),
            "no charset": (GOOD.replace('<meta charset="utf-8">\n', ""), "charset"),
            "empty title": (GOOD.replace("<title>T</title>", "<title> </title>"), "title"),
        }
        for name, (text, expected) in cases.items():
            with self.subTest(name):
                problems = html_check.check(text)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_requirements_are_enforced(self):
        cases = {
            "missing id": ((["b"], [], []), "'b'"),
            "missing text": (([], ["Not there"], []), "Not there"),
            "no heading": (([], [], ["nothing"]), "no heading"),
        }
        for name, (args, expected) in cases.items():
            with self.subTest(name):
                problems = html_check.check(GOOD, *args)
                self.assertTrue(any(expected in p for p in problems), problems)
        no_table = GOOD.replace("<table><tbody><tr><td>x&amp;y&nbsp;&#8722;</td></tr></tbody></table>", "")
        self.assertTrue(any("holds no table" in p for p in html_check.check(no_table, [], [], ["a"])))

    def test_texts_are_matched_as_shown(self):
        text = page("<p>Inconsistent   Data.\n Search</p>")
        self.assertEqual(html_check.check(text, [], ["Inconsistent Data. Search"]), [])


if __name__ == "__main__":
    unittest.main()
