#!/usr/bin/python3
"""The real program in a real X session under a window manager: when the main
window stays on top (_NET_WM_STATE_ABOVE) through the check box, Clear, a
calculation, the About window and the local manual, and that the About window
is modal.

usage: /usr/bin/python3 test_about_and_on_top.py PATH-OF-tavrin
"""

import os
import stat
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import (centre, ROLE_PUSH_BUTTON, Session, SessionError,  # noqa: E402
                     extents, has_state, poll, press, program_argument,
                     run_tests)
from tavrin_window import start_tavrin  # noqa: E402

PROGRAM = None
DESKTOP = None

ABOUT_TITLE = "About  Tavrin"  # two blanks
LOCAL_MANUAL = "EP_US.htm"

# Number of Periods 12, Installment 1000 and Interest Rate 1 give a present
# value of 1000 x (1 - 1.01^-12) / 0.01, in the money pattern.
LOAN = {"Number of Periods": "12", "Installment": "1000", "Interest Rate": "1"}
PRESENT_VALUE_OF_LOAN = "11,255.08"

# How long a state that must not change is watched after the action that
# could have changed it.
STEADY_SECONDS = 0.5


def setUpModule():
    global DESKTOP
    DESKTOP = Session()
    DESKTOP.__enter__()


def tearDownModule():
    DESKTOP.close()


def inside(point, box):
    x, y = point
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


class AboutAndOnTopTest(unittest.TestCase):
    def setUp(self):
        self.tools = tempfile.mkdtemp(prefix="tavrin-handler-")
        # The manual opens with the desktop's handler: here a stand-in that
        # only writes down what it was asked to open.
        self.opened = os.path.join(self.tools, "opened.txt")
        handler = os.path.join(self.tools, "xdg-open")
        with open(handler, "w", encoding="utf-8") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{self.opened}"\n')
        os.chmod(handler, stat.S_IRWXU)
        env = {"PATH": self.tools + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
               "BROWSER": None}
        self.window = start_tavrin(DESKTOP, PROGRAM, env=env)
        self.app = self.window.app
        self.main_id = self.window.window_id

    def tearDown(self):
        if self.app.process.poll() is None:
            self.app.process.kill()
            self.app.process.wait(10)
        for name in os.listdir(self.tools):
            os.unlink(os.path.join(self.tools, name))
        os.rmdir(self.tools)

    # ------------------------------------------------------------ helpers
    def on_top(self):
        # Found again each time: staying on top must keep the same window.
        self.assertEqual(self.window.window_id, self.main_id,
                         "the main window keeps its X window")
        return "ABOVE" in DESKTOP.net_wm_state(self.main_id)

    def expect_on_top(self, expected, after):
        state = "on top" if expected else "an ordinary window"
        poll(lambda: self.on_top() == expected,
             what=f"the main window to be {state} after {after}")

    def expect_steady_on_top(self, expected, after):
        """The state is as expected now and stays so for a moment (it is
        not the outcome of a request still on its way)."""
        self.expect_on_top(expected, after)
        deadline = time.monotonic() + STEADY_SECONDS
        while time.monotonic() < deadline:
            self.assertEqual(self.on_top(), expected,
                             f"the main window's on-top state changed after {after}")
            time.sleep(0.05)

    def clear(self):
        press(self.window.button("Clear all boxes"), "Press")
        poll(lambda: all(self.window.text(q) == "" for q in LOAN),
             what="Clear all boxes to empty the fields")

    def about_window(self):
        return DESKTOP.find_window(self.app.pid, ABOUT_TITLE)

    def open_about_by_menu_action(self):
        # The item returns only once About closes: no waiting for its reply.
        press(self.window.menu_item("About Tavrin"), "Press", wait_for_reply=False)
        return poll(self.about_window, what="the About window to open")

    def open_about_by_keys(self):
        DESKTOP.activate(self.main_id)
        DESKTOP.key("alt+h")
        help_menu = self.app.find("menu item", "Help", within=self.app.accessible())
        popup = help_menu.getChildAtIndex(0)
        poll(lambda: extents(popup)[2] > 0 and extents(popup)[0] > 0, timeout=5,
             ignore=(Exception,), what="the Help menu to open after Alt+H")
        DESKTOP.key("a")
        return poll(self.about_window, what="the About window after Alt+H, A")

    def about_ok(self, about):
        """The About window's OK button, found inside that window."""
        area = DESKTOP.window_geometry(about)
        return poll(lambda: next((ok for ok in self.app.find_all(ROLE_PUSH_BUTTON, "OK")
                                  if inside(centre(extents(ok)), area)), None),
                    ignore=(Exception,), what="the OK button of the About window")

    def move_beside_main(self, about):
        """Moves the About window to the right of the main window, so that a
        click on the main window cannot land on About instead."""
        main = DESKTOP.window_geometry(self.main_id)
        right = main[0] + main[2] + 20
        DESKTOP.run(["xdotool", "windowmove", hex(about), str(right), str(main[1])])
        poll(lambda: DESKTOP.window_geometry(about)[0] >= right,
             what="the About window to move beside the main window")

    # -------------------------------------------------------------- tests
    def test_box_clear_and_about_ok(self):
        self.expect_on_top(True, "start")

        # The box has no handler: clearing it changes nothing at once.
        self.window.set_always_on_top(False)
        self.expect_steady_on_top(True, "clearing 'Always on Top'")
        self.clear()
        self.expect_on_top(False, "Clear with the box cleared")

        # About is modal: the main window gives up staying on top and takes
        # no real click while About is up.
        self.window.fill(LOAN)
        button = centre(extents(self.window.button("Present Value")))
        about = self.open_about_by_menu_action()
        about_state = DESKTOP.net_wm_state(about)
        print(f"\n_NET_WM_STATE of About under openbox: {sorted(about_state)}",
              flush=True)
        self.assertIn("MODAL", about_state, "the window manager knows About is modal")
        self.expect_on_top(False, "opening About")
        self.move_beside_main(about)
        DESKTOP.click(*button)
        # The OK click reaches the program after the click on the main
        # window, over the same connection: once About is gone, the click
        # on Present Value has been dealt with.
        DESKTOP.click(*centre(extents(self.about_ok(about))))
        poll(lambda: self.about_window() is None, what="OK to close About")
        self.assertEqual(self.window.text("Present Value"), "",
                         "a click on the main window while About was up computed nothing")
        self.assertEqual(self.window.message(), "")
        # OK puts the main window on top whatever the box says.
        self.assertFalse(has_state(self.window.always_on_top(), "checked"))
        self.expect_steady_on_top(True, "OK of About with the box cleared")
        self.clear()
        self.expect_on_top(False, "Clear with the box still cleared")
        # The same click without About computes: it was aimed right.
        self.window.fill(LOAN)
        DESKTOP.click(*button)
        self.window.wait_for_text("Present Value", PRESENT_VALUE_OF_LOAN)
        self.expect_steady_on_top(False, "a calculation with the box cleared")

        self.window.set_always_on_top(True)
        self.expect_steady_on_top(False, "ticking 'Always on Top'")
        self.clear()
        self.expect_on_top(True, "Clear with the box ticked")

    def test_about_closed_by_its_title_bar_leaves_the_main_window_ordinary(self):
        self.expect_on_top(True, "start")
        # OK with the box ticked: on top as before.
        about = self.open_about_by_menu_action()
        self.expect_on_top(False, "opening About")
        press(self.about_ok(about), "Press")
        poll(lambda: self.about_window() is None, what="OK to close About")
        self.expect_steady_on_top(True, "OK of About with the box ticked")

        # The title bar's close runs nothing of the program.
        about = self.open_about_by_keys()
        self.expect_on_top(False, "opening About by its access keys")
        DESKTOP.close_by_keys(about, self.app.pid, "About window")
        self.assertIsNone(self.about_window())
        self.assertTrue(has_state(self.window.always_on_top(), "checked"))
        self.expect_steady_on_top(False, "closing About by its title bar")

        # The next calculation applies the box again.
        self.window.fill(LOAN)
        self.window.solve("Present Value")
        self.window.wait_for_text("Present Value", PRESENT_VALUE_OF_LOAN)
        self.expect_on_top(True, "a calculation with the box ticked")

    def test_manuals_release_the_main_window_and_go_to_the_desktop_handler(self):
        self.expect_on_top(True, "start")
        press(self.window.menu_item("Local Manual (Faster)"), "Press")
        self.expect_on_top(False, "Help > Local Manual")
        # The bare file name, resolved against the program's working folder.
        expected = "file://" + os.path.join(os.path.realpath(os.path.dirname(PROGRAM)),
                                            LOCAL_MANUAL)
        poll(lambda: self._opened() == [expected],
             what=lambda: f"the handler to get {expected!r} (it got {self._opened()!r})")

        self.clear()
        self.expect_on_top(True, "Clear with the box ticked")
        press(self.window.menu_item("Internet Manual (more up-to-date)"), "Press")
        self.expect_on_top(False, "Help > Internet Manual")
        opened = poll(lambda: len(self._opened()) == 2 and self._opened(),
                      what=lambda: f"the handler to get a second page (it got "
                                   f"{self._opened()!r})")
        self.assertRegex(opened[1], r"^https?://[^/]+/(.+/)?EP_US\.htm$",
                         "the online manual is the same page on the web")
        self.assertIsNone(self.app.process.poll(), "the program runs on")

    def _opened(self):
        """What the desktop's handler was asked to open, one line each."""
        try:
            with open(self.opened, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []


if __name__ == "__main__":
    PROGRAM = program_argument("test_about_and_on_top.py PATH-OF-tavrin")
    try:
        run_tests(time_limit=120)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
