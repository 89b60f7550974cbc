#!/usr/bin/env python3
"""Checks that an HTML page is a well-formed, self-contained HTML5 document.

The user manual is opened straight from disk by whatever browser the desktop
has, often with no network, so it must stand alone: no scripts, no external
style sheets, pictures or fonts, and every internal link must land on an
element of the page. Browsers repair broken markup silently and each in its
own way, so the page is held to a stricter rule than they are: every element
that is not void is closed explicitly, in order.

Usage: html_check.py PAGE [--require-id ID ...] [--require-text TEXT ...]
Exit status 0 when the page passes, 1 with one line per problem otherwise.
"""

import argparse
import html.entities
import re
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}

# Elements that end an open <p> when they start: a paragraph holds phrasing
# content only, and a browser would close it early, splitting the text.
BLOCK = {"address", "article", "aside", "blockquote", "details", "div", "dl",
         "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2",
         "h3", "h4", "h5", "h6", "header", "hr", "main", "menu", "nav", "ol",
         "p", "pre", "section", "table", "ul"}

# Where list and table parts may stand.
PARENTS = {
    "li": {"ul", "ol", "menu"},
    "tr": {"table", "thead", "tbody", "tfoot"},
    "td": {"tr"},
    "th": {"tr"},
    "thead": {"table"},
    "tbody": {"table"},
    "tfoot": {"table"},
    "caption": {"table"},
    "dt": {"dl"},
    "dd": {"dl"},
}

# Elements that fetch or run something, which a self-contained page never has.
FORBIDDEN = {"script", "iframe", "object", "embed", "applet", "frame",
             "frameset", "base", "link"}

# Links that leave the page deliberately; anything else outside the page
# (a relative file, http:, file:, javascript:) would break when the page is
# opened on its own.
EXTERNAL_LINK = re.compile(r"^(https://|mailto:)")


class _Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.problems = []
        self.stack = []  # (tag, line)
        self.ids = {}
        self.fragment_links = []  # (target, line)
        self.id_references = []  # (target, line) from aria-labelledby and similar
        self.seen_doctype = False
        self.first_content_seen = False
        self.text_parts = []
        self.element_text = {}  # id -> text collected inside it
        self.open_ids = []  # ids of elements still open, with their depth
        self.headings_in = {}  # id -> list of heading texts directly inside
        self.tables_in = set()  # ids that contain a table
        self.heading_depth = None
        self.heading_text = []
        self.title = None
        self.in_title = False
        self.in_style = False
        self.lang = None
        self.charset = None

    def problem(self, message):
        line, _ = self.getpos()
        self.problems.append(f"line {line}: {message}")

    def handle_decl(self, decl):
        if self.first_content_seen:
            self.problem("the doctype must come first")
        if decl.strip().lower() != "doctype html":
            self.problem(f"not an HTML5 doctype: <!{decl}>")
        self.seen_doctype = True
        self.first_content_seen = True

    def _attributes(self, tag, attrs):
        names = [name for name, _ in attrs]
        for name in set(names):
            if names.count(name) > 1:
                self.problem(f"<{tag}> repeats the attribute {name}")
        values = dict(attrs)
        for name, value in attrs:
            if name.startswith("on"):
                self.problem(f"<{tag}> has the event handler {name}")
            if name == "style" and value and re.search(r"url\s*\(|@import|expression\s*\(", value, re.I):
                self.problem(f"<{tag}> style fetches something: {value}")
        if "id" in values:
            ident = values["id"] or ""
            if not ident or re.search(r"\s", ident):
                self.problem(f"<{tag}> has an empty id or one with blanks: {ident!r}")
            elif ident in self.ids:
                self.problem(f"duplicate id {ident!r} (first on line {self.ids[ident]})")
            else:
                self.ids[ident] = self.getpos()[0]
        for name in ("aria-labelledby", "aria-describedby", "for", "headers"):
            if values.get(name):
                for target in values[name].split():
                    self.id_references.append((target, self.getpos()[0]))
        if "src" in values:
            src = values["src"] or ""
            if not src.startswith("data:"):
                self.problem(f"<{tag}> loads {src!r}: the page must carry its pictures inline")
        if "href" in values:
            href = values["href"] or ""
            if href.startswith("#"):
                self.fragment_links.append((href[1:], self.getpos()[0]))
            elif not EXTERNAL_LINK.match(href):
                self.problem(f"<{tag}> links outside the page to {href!r}")
        return values

    def _open(self, tag, attrs, self_closing):
        self.first_content_seen = True
        if tag in FORBIDDEN:
            self.problem(f"<{tag}> is not allowed in a self-contained page")
        if tag in BLOCK and any(open_tag == "p" for open_tag, _ in self.stack):
            self.problem(f"<{tag}> inside a <p>")
        if tag in PARENTS:
            parent = self.stack[-1][0] if self.stack else None
            if parent not in PARENTS[tag]:
                self.problem(f"<{tag}> inside <{parent}>")
        values = self._attributes(tag, attrs)
        if tag == "html":
            self.lang = values.get("lang")
        if tag == "meta" and "charset" in values:
            self.charset = (values["charset"] or "").lower()
        if tag == "table":
            for ident, _ in self.open_ids:
                self.tables_in.add(ident)
        if re.fullmatch(r"h[1-6]", tag):
            self.heading_depth = len(self.stack)
            self.heading_text = []
        if tag in VOID:
            return
        if self_closing:
            self.problem(f"<{tag}/> is not a void element and cannot close itself")
            return
        self.stack.append((tag, self.getpos()[0]))
        if "id" in values:
            self.open_ids.append((values["id"], len(self.stack)))
        if tag == "title":
            self.in_title = True
            self.title = ""
        if tag == "style":
            self.in_style = True

    def handle_starttag(self, tag, attrs):
        self._open(tag, attrs, False)

    def handle_startendtag(self, tag, attrs):
        self._open(tag, attrs, True)

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problem(f"</{tag}> closes a void element")
            return
        if not self.stack:
            self.problem(f"</{tag}> closes nothing")
            return
        open_tag, line = self.stack[-1]
        if open_tag != tag:
            self.problem(f"</{tag}> closes <{open_tag}> opened on line {line}")
            # Recover: pop up to the matching element if there is one.
            if any(t == tag for t, _ in self.stack):
                while self.stack and self.stack[-1][0] != tag:
                    self.stack.pop()
            else:
                return
        self.stack.pop()
        depth = len(self.stack)
        if re.fullmatch(r"h[1-6]", tag) and self.heading_depth == depth:
            text = " ".join("".join(self.heading_text).split())
            for ident, id_depth in self.open_ids:
                self.headings_in.setdefault(ident, []).append(text)
            self.heading_depth = None
        while self.open_ids and self.open_ids[-1][1] > depth:
            self.open_ids.pop()
        if tag == "title":
            self.in_title = False
        if tag == "style":
            self.in_style = False

    def _text(self, text):
        self.text_parts.append(text)
        if self.in_title:
            self.title += text
        if self.heading_depth is not None:
            self.heading_text.append(text)

    def handle_data(self, data):
        if data.strip():
            self.first_content_seen = True
        if self.in_style:
            if re.search(r"url\s*\(|@import", data, re.I):
                self.problem("the style sheet fetches something (url() or @import)")
            return
        if "&" in data:
            self.problem("a bare '&' in the text: write &amp;")
        self._text(data)

    def handle_entityref(self, name):
        if name + ";" not in html.entities.html5:
            self.problem(f"unknown character reference &{name};")
            self._text("&" + name)
        else:
            self._text(html.entities.html5[name + ";"])

    def handle_charref(self, name):
        try:
            code = int(name[1:], 16) if name[:1] in "xX" else int(name)
            self._text(chr(code))
        except (ValueError, OverflowError):
            self.problem(f"bad numeric character reference &#{name};")

    def handle_comment(self, data):
        self.first_content_seen = True

    def handle_pi(self, data):
        self.problem(f"processing instruction <?{data}>")


def check(text, require_ids=(), require_texts=(), require_heading_tables=()):
    """Returns the list of problems found in the page `text`."""
    checker = _Checker()
    checker.feed(text)
    checker.close()
    problems = list(checker.problems)
    if not checker.seen_doctype:
        problems.append("no <!DOCTYPE html>")
    for tag, line in checker.stack:
        problems.append(f"<{tag}> opened on line {line} is never closed")
    if not checker.lang:
        problems.append("<html> has no lang attribute")
    if checker.charset != "utf-8":
        problems.append("no <meta charset=\"utf-8\">")
    if not (checker.title or "").strip():
        problems.append("no <title>, or an empty one")
    for target, line in checker.fragment_links:
        if target not in checker.ids:
            problems.append(f"line {line}: the link #{target} leads to no element")
    for target, line in checker.id_references:
        if target not in checker.ids:
            problems.append(f"line {line}: the reference {target!r} names no element")
    for ident in require_ids:
        if ident not in checker.ids:
            problems.append(f"no element with the id {ident!r}")
    for ident in require_heading_tables:
        if not checker.headings_in.get(ident):
            problems.append(f"the element {ident!r} has no heading")
        if ident not in checker.tables_in:
            problems.append(f"the element {ident!r} holds no table")
    # Texts are compared with runs of blanks made single, as a browser shows them.
    shown = " ".join("".join(checker.text_parts).split())
    for wanted in require_texts:
        if " ".join(wanted.split()) not in shown:
            problems.append(f"the text {wanted!r} does not appear")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page")
    parser.add_argument("--require-id", action="append", default=[])
    parser.add_argument("--require-text", action="append", default=[])
    parser.add_argument("--require-heading-table", action="append", default=[],
                        help="an id whose element must hold a heading and a table")
    args = parser.parse_args(argv)
    with open(args.page, encoding="utf-8") as page:
        text = page.read()
    problems = check(text, args.require_id, args.require_text, args.require_heading_table)
    for problem in problems:
        print(f"{args.page}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
