#!/usr/bin/python3
"""The rate conversion window and the About window of the real program at
high-DPI scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR), in the Fusion style:
each window grows by the factor, its buttons keep their logical places, and
no button caption is cut off by the button's edges. Both windows are opened
with their menus' access keys and closed with their own buttons, and the
program is ended from its File menu. A screenshot of each window at each
scale is kept for looking at, beside those of the main window (in
look-and-feel/ under the working folder, or the folder named by
TAVRIN_SCREENSHOT_DIR).

usage: /usr/bin/python3 test_high_dpi_windows.py PATH-OF-tavrin
"""

import math
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import (DEFAULT_TIMEOUT, ROLE_MENU_ITEM,  # noqa: E402
                     ROLE_PUSH_BUTTON, Session, SessionError, XwdImage,
                     extents, poll, press, program_argument, run_tests)
from tavrin_window import start_tavrin  # noqa: E402
from test_high_dpi import screenshot_folder  # noqa: E402

PROGRAM = None
DESKTOP = None
FACTORS = ("1", "1.5", "2")


class Layout:
    """What is known of a window before it is drawn."""

    def __init__(self, key, title, size, buttons):
        self.key = key          # its part of the screenshot's file name
        self.title = title
        self.size = size        # client area at scale 1, in pixels
        self.buttons = buttons  # captions of the buttons whose text is checked


# 3570 x 2745 and 4440 x 3060 twips, 15 twips to a pixel at scale 1.
CONVERSION = Layout("conversion", "Interest Rates by Period", (238, 183),
                    ("Clear", "Calculate", "Exit"))
ABOUT = Layout("about", "About  Tavrin", (296, 204), ("OK",))  # two blanks
LAYOUTS = (CONVERSION, ABOUT)

# A pixel of a caption: the captions are black, the buttons' faces, frames
# and shades are all far lighter.
DARK = 90
# The strip along a button's left and right inner edges that a caption must
# leave free, in screen pixels.
STRIP = 2


def is_dark(colour):
    return max(colour) < DARK


def setUpModule():
    global DESKTOP
    # Wide enough that the conversion window, placed beside the main window,
    # is whole on the screen at scale 2 too.
    DESKTOP = Session(width=1920, height=1200)
    DESKTOP.__enter__()


def tearDownModule():
    DESKTOP.close()


def stacking_order():
    """The managed windows from the bottom of the stack to its top."""
    out = DESKTOP.run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING"],
                      check=False).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]


def capture_window(window):
    """A picture of one window's client area, read pixel by pixel from its
    top-left corner. A picture of the whole screen will not do: under this
    X server a dialog's area reads black there until the dialog is moved,
    while the dialog itself reads as drawn."""
    data = subprocess.run(["xwd", "-id", hex(window), "-silent"], env=DESKTOP.env,
                          capture_output=True, timeout=DEFAULT_TIMEOUT,
                          check=True).stdout
    return XwdImage(data)


def open_menu(app, window, menu, key):
    """Opens a menu of the main window with its access key (Alt+`key`)."""
    DESKTOP.activate(window)
    DESKTOP.key("alt+" + key)
    item = app.find(ROLE_MENU_ITEM, menu, within=app.accessible())
    popup = item.getChildAtIndex(0)
    poll(lambda: extents(popup)[2] > 0 and extents(popup)[0] > 0, timeout=5,
         ignore=(Exception,), what=f"the {menu} menu to open after Alt+{key.upper()}")


class Shot:
    """One window of the program at one scale, on top of the others: where
    it is, where its buttons are, and a picture of it."""

    def __init__(self, app, layout, factor, window):
        self.layout = layout
        self.factor = factor
        self.window = window
        poll(lambda: stacking_order()[-1:] == [window],
             what=lambda: f"the {layout.title!r} window on top of the others "
                          f"(stack: {[hex(w) for w in stacking_order()]})")
        self.geometry = DESKTOP.window_geometry(window)
        x, y, width, height = self.geometry
        if x < 0 or y < 0 or x + width > 1920 or y + height > 1200:
            raise SessionError(f"the {layout.title!r} window at {self.geometry} "
                               "is not whole on the screen")
        frame = app.find(None, layout.title, within=app.accessible(),
                         predicate=lambda acc: acc.getRoleName() != ROLE_PUSH_BUTTON)
        # Accessibility reports logical pixels: a button's box on the screen
        # is its logical box times the factor.
        self.boxes = {caption: extents(app.find(ROLE_PUSH_BUTTON, caption, within=frame))
                      for caption in layout.buttons}
        self.image = self._settled_picture()
        DESKTOP.screenshot(os.path.join(
            screenshot_folder(), f"tavrin-{layout.key}-scale-{factor:g}.png"),
            window=window, frame=True)

    def _settled_picture(self):
        """A picture of the screen once the window is painted and no longer
        changes between two pictures."""
        _, _, width, height = self.geometry
        points = [(px, py) for px in range(0, width, 3) for py in range(0, height, 3)]
        previous = [None]

        def settled():
            image = capture_window(self.window)
            colours = [image.pixel(px, py) for px, py in points]
            # Until it is painted, the window reads black.
            painted = sum(1 for c in colours if c != (0, 0, 0)) * 2 > len(colours)
            same = colours == previous[0]
            previous[0] = colours
            return painted and same and image
        return poll(settled, what=f"the {self.layout.title!r} window to be painted")

    def button_area(self, caption):
        """(left, top, right, bottom) of a button in screen pixels from the
        window's corner."""
        x, y, width, height = self.boxes[caption]
        f = self.factor
        wx, wy, _, _ = self.geometry
        return (round(x * f) - wx, round(y * f) - wy,
                round((x + width) * f) - wx, round((y + height) * f) - wy)

    def margin(self):
        """How far inside a button's box its frame ends, in screen pixels:
        the frame (two logical pixels at most) and the rounding of the
        box's logical corner."""
        return math.ceil(2 * self.factor) + 1

    def dark_columns(self, caption):
        """{x: dark pixels in that column} inside a button's frame, x in
        screen pixels from the button's left edge."""
        left, top, right, bottom = self.button_area(caption)
        inset = self.margin()
        columns = {}
        for px in range(left + inset, right - inset):
            dark = sum(1 for py in range(top + inset, bottom - inset)
                       if is_dark(self.image.pixel(px, py)))
            if dark:
                columns[px - left] = dark
        return columns


class Run:
    """One run of the program at one scale: the conversion window and the
    About window, each opened, pictured and closed, then File > Exit."""

    def __init__(self, factor):
        self.factor = float(factor)
        self.shots = {}
        self.main = start_tavrin(DESKTOP, PROGRAM, env={
            "QT_SCALE_FACTOR": factor, "QT_STYLE_OVERRIDE": "Fusion"})
        self.app = self.main.app
        try:
            self._conversion()
            self._about()
            self._exit()
        finally:
            if self.app.process.poll() is None:
                self.app.process.kill()
                self.app.process.wait(10)

    def _window(self, layout, after):
        return poll(lambda: DESKTOP.find_window(self.app.pid, layout.title),
                    what=f"the {layout.title!r} window after {after}")

    def _wait_closed(self, layout, after):
        poll(lambda: DESKTOP.find_window(self.app.pid, layout.title) is None,
             what=f"the {layout.title!r} window to close after {after}")

    def _conversion(self):
        open_menu(self.app, self.main.window_id, "Tools", "t")
        DESKTOP.key("c")
        window = self._window(CONVERSION, "Alt+T, C")
        # The program brings it forward itself; wait until that is over.
        poll(lambda: DESKTOP.active_window() == window,
             what="the conversion window to become active")
        self.shots[CONVERSION.key] = Shot(self.app, CONVERSION, self.factor, window)
        press(self.app.find(ROLE_PUSH_BUTTON, "Exit", within=self._top_level(CONVERSION)),
              "Press")
        self._wait_closed(CONVERSION, "its Exit")

    def _about(self):
        open_menu(self.app, self.main.window_id, "Help", "h")
        # A key press does not wait for the modal window to close.
        DESKTOP.key("a")
        window = self._window(ABOUT, "Alt+H, A")
        self.shots[ABOUT.key] = Shot(self.app, ABOUT, self.factor, window)
        press(self.app.find(ROLE_PUSH_BUTTON, "OK", within=self._top_level(ABOUT)), "Press")
        self._wait_closed(ABOUT, "its OK")

    def _exit(self):
        open_menu(self.app, self.main.window_id, "File", "f")
        DESKTOP.key("x")
        status = self.app.wait_exit()
        if status != 0:
            raise SessionError(f"File > Exit ended the program with status {status}")

    def _top_level(self, layout):
        return self.app.find(None, layout.title, within=self.app.accessible(),
                             predicate=lambda acc: acc.getRoleName() != ROLE_PUSH_BUTTON)


class HighDpiWindowsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.runs = {factor: Run(factor) for factor in FACTORS}
        cls.base = cls.runs["1"]

    def shots(self):
        """(factor, layout, shot) of every window at every scale."""
        for factor, run in self.runs.items():
            for layout in LAYOUTS:
                yield factor, layout, run.shots[layout.key]

    def test_windows_grow_by_the_factor(self):
        for factor, layout, shot in self.shots():
            with self.subTest(window=layout.title, scale=factor):
                width, height = layout.size
                self.assertAlmostEqual(shot.geometry[2], width * shot.factor, delta=2)
                self.assertAlmostEqual(shot.geometry[3], height * shot.factor, delta=2)

    def test_buttons_keep_their_logical_places(self):
        for factor, layout, shot in self.shots():
            base = self.base.shots[layout.key]
            origin = [v / shot.factor for v in shot.geometry[:2]]
            base_origin = base.geometry[:2]
            for caption in layout.buttons:
                with self.subTest(window=layout.title, scale=factor, button=caption):
                    x, y, width, height = shot.boxes[caption]
                    bx, by, bwidth, bheight = base.boxes[caption]
                    got = (x - origin[0], y - origin[1], width, height)
                    expected = (bx - base_origin[0], by - base_origin[1], bwidth, bheight)
                    for g, e in zip(got, expected):
                        self.assertAlmostEqual(g, e, delta=1, msg=f"{got} != {expected}")

    def test_captions_are_not_clipped(self):
        for factor, layout, shot in self.shots():
            for caption in layout.buttons:
                with self.subTest(window=layout.title, scale=factor, button=caption):
                    left, _, right, _ = shot.button_area(caption)
                    inner = right - left - 2 * shot.margin()
                    columns = shot.dark_columns(caption)
                    self.assertGreater(sum(columns.values()), 5,
                                       f"the caption {caption!r} is drawn in black")
                    first, last = shot.margin(), shot.margin() + inner - 1
                    touching = sorted(x for x in columns
                                      if x < first + STRIP or x > last - STRIP)
                    self.assertEqual(touching, [],
                                     f"the caption {caption!r} reaches the button's "
                                     f"inner edge (caption in columns {min(columns)}.."
                                     f"{max(columns)} of {first}..{last})")

    def test_captions_grow_by_the_factor(self):
        for factor, layout, shot in self.shots():
            base = self.base.shots[layout.key]
            for caption in layout.buttons:
                with self.subTest(window=layout.title, scale=factor, button=caption):
                    columns = shot.dark_columns(caption)
                    base_columns = base.dark_columns(caption)
                    width = max(columns) - min(columns) + 1
                    base_width = max(base_columns) - min(base_columns) + 1
                    self.assertAlmostEqual(width, base_width * shot.factor,
                                           delta=0.1 * base_width * shot.factor + 2)


if __name__ == "__main__":
    PROGRAM = program_argument("test_high_dpi_windows.py PATH-OF-tavrin")
    try:
        run_tests(time_limit=150)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
