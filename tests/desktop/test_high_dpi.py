#!/usr/bin/python3
"""The real program at high-DPI scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR),
in the Fusion style: the window and every control grow by the factor, a
result still shows black on yellow, and the photograph is scaled with the
rest (drawn at its natural size in device-independent pixels) rather than
left at its size in screen pixels. A screenshot of each scale is kept for
looking at, in look-and-feel/ under the working folder (or the folder named
by TAVRIN_SCREENSHOT_DIR).

usage: /usr/bin/python3 test_high_dpi.py PATH-OF-tavrin
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import (Session, SessionError, extents, program_argument,  # noqa: E402
                     run_tests)
from tavrin_window import YELLOW, start_tavrin  # noqa: E402

PROGRAM = None
DESKTOP = None
FACTORS = ("1", "1.5", "2")
# The client area is 6390 x 3945 twips: 426 x 263 pixels at scale 1, under
# the menu bar.
CLIENT_WIDTH = 426


def setUpModule():
    global DESKTOP
    DESKTOP = Session(width=1280, height=1024)
    DESKTOP.__enter__()


def tearDownModule():
    DESKTOP.close()


def screenshot_folder():
    folder = os.environ.get("TAVRIN_SCREENSHOT_DIR") or os.path.join(os.getcwd(), "look-and-feel")
    os.makedirs(folder, exist_ok=True)
    return folder


class Rendering:
    """One run of the program at one scale: its window and a picture of the screen."""

    def __init__(self, factor):
        self.factor = float(factor)
        self.window = start_tavrin(DESKTOP, PROGRAM, env={
            "QT_SCALE_FACTOR": factor, "QT_STYLE_OVERRIDE": "Fusion"})
        try:
            self.window.fill({"Present Value": "10000", "Number of Periods": "12",
                              "Interest Rate": "1"})
            self.window.solve("Installment")
            self.window.wait_for_text("Installment", "888.49")
            self.geometry = DESKTOP.window_geometry(self.window.window_id)
            # Where the controls are, in logical pixels from the window's
            # corner (the accessibility bus reports logical coordinates).
            x0, y0 = self.logical_origin()
            self.boxes = {}
            for name in ("Present Value", "Installment"):
                x, y, w, h = extents(self.window.field(name))
                self.boxes[name] = (x - x0, y - y0, w, h)
            x, y, w, h = extents(self.window.app.find(None, "Sugar Loaf - Rio de Janeiro"))
            self.boxes["photograph"] = (x - x0, y - y0, w, h)
            DESKTOP.screenshot(os.path.join(screenshot_folder(), f"tavrin-scale-{factor}.png"),
                               window=self.window.window_id, frame=True)
            self.image = DESKTOP.capture()
        finally:
            self.window.app.process.kill()
            self.window.app.process.wait(10)

    def logical_origin(self):
        x, y, _, _ = DESKTOP.window_geometry(self.window.window_id)
        return x / self.factor, y / self.factor

    def pixel(self, logical_x, logical_y):
        """The screen colour at a point given in logical pixels from the window's corner."""
        x, y, _, _ = self.geometry
        return self.image.pixel(int(x + logical_x * self.factor), int(y + logical_y * self.factor))

    def device_pixel(self, dx, dy, box):
        """The screen colour `dx`, `dy` screen pixels from a box's corner."""
        x, y, _, _ = self.geometry
        bx, by, _, _ = self.boxes[box]
        return self.image.pixel(int(x + bx * self.factor + dx), int(y + by * self.factor + dy))


class HighDpiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.renderings = {factor: Rendering(factor) for factor in FACTORS}
        cls.base = cls.renderings["1"]

    def test_window_grows_by_the_factor(self):
        _, _, base_width, base_height = self.base.geometry
        self.assertEqual(base_width, CLIENT_WIDTH)
        for factor, rendering in self.renderings.items():
            with self.subTest(scale=factor):
                _, _, width, height = rendering.geometry
                self.assertAlmostEqual(width, base_width * rendering.factor, delta=2)
                self.assertAlmostEqual(height, base_height * rendering.factor, delta=2)

    def test_controls_keep_their_logical_places(self):
        for factor, rendering in self.renderings.items():
            for name, box in self.base.boxes.items():
                with self.subTest(scale=factor, control=name):
                    for got, expected in zip(rendering.boxes[name], box):
                        self.assertAlmostEqual(got, expected, delta=1)

    def test_result_shows_black_on_yellow(self):
        for factor, rendering in self.renderings.items():
            with self.subTest(scale=factor):
                x, y, w, h = rendering.boxes["Installment"]
                pixels = [rendering.pixel(x + px, y + py)
                          for px in range(4, w - 4) for py in range(4, h - 4)]
                yellow = sum(1 for p in pixels if p == YELLOW)
                dark = sum(1 for p in pixels if max(p) < 90)
                self.assertGreater(yellow * 2, len(pixels), "the field's ground is yellow")
                self.assertGreater(dark, 5, "the result is written in black")
                light_text = [p for p in pixels if p != YELLOW and p[2] > 40]
                self.assertEqual(light_text, [], "nothing but black blended on yellow")

    def test_photograph_is_scaled_like_every_other_control(self):
        _, _, width, height = self.base.boxes["photograph"]
        inner = [(px, py) for px in range(2, width - 2, 3) for py in range(2, height - 2, 3)]
        for factor in ("1.5", "2"):
            rendering = self.renderings[factor]
            with self.subTest(scale=factor):
                def difference(position):
                    total = 0
                    for px, py in inner:
                        a = self.base.device_pixel(px, py, "photograph")
                        b = rendering.device_pixel(*position(px, py), "photograph")
                        total += sum(abs(u - v) for u, v in zip(a, b))
                    return total / (3 * len(inner))
                f = rendering.factor
                scaled = difference(lambda px, py: (px * f + f / 2 - 0.5, py * f + f / 2 - 0.5))
                unscaled = difference(lambda px, py: (px, py))
                # Drawn at its logical size, the scaled picture matches the
                # picture at scale 1 point for point; drawn pixel for pixel,
                # it would match only in its top-left corner.
                self.assertLess(scaled, 16, f"scaled: {scaled:.1f}, unscaled: {unscaled:.1f}")
                self.assertGreater(unscaled, 2 * scaled, f"scaled: {scaled:.1f}, unscaled: {unscaled:.1f}")


if __name__ == "__main__":
    PROGRAM = program_argument("test_high_dpi.py PATH-OF-tavrin")
    try:
        run_tests(time_limit=150)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
