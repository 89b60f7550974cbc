#!/usr/bin/python3
"""The real program in a real X session: its main window, a calculation, the
messages, staying on top, and ending.

usage: /usr/bin/python3 test_main_window.py PATH-OF-tavrin
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import (ROLE_FRAME, Session, SessionError, has_state,  # noqa: E402
                     poll, press, program_argument, run_tests)
from tavrin_window import (INCONSISTENT_DATA, QUANTITIES, TITLE,  # noqa: E402
                           WHITE, YELLOW, start_tavrin)

PROGRAM = None
DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = Session()
    DESKTOP.__enter__()


def tearDownModule():
    DESKTOP.close()


class MainWindowTest(unittest.TestCase):
    """Each test starts the program afresh in the shared X session."""

    def setUp(self):
        self.window = start_tavrin(DESKTOP, PROGRAM)
        self.app = self.window.app

    def tearDown(self):
        if self.app.process.poll() is None:
            self.app.process.kill()
            self.app.process.wait(10)

    def test_opens_titled_on_top_with_focus_in_present_value(self):
        self.assertEqual(DESKTOP.window_title(self.window.window_id), TITLE)
        # A screen reader announces the same title (find fails otherwise).
        self.app.find(ROLE_FRAME, TITLE)
        self.window.wait_for_steady_on_top(True, "start")
        self.assertTrue(has_state(self.window.always_on_top(), "checked"),
                        "'Always on Top' starts ticked")
        poll(lambda: has_state(self.window.field("Present Value"), "focused"),
             what="the keyboard focus in Present Value")
        for quantity in QUANTITIES:
            self.assertEqual(self.window.text(quantity), "", quantity)
        self.assertEqual(self.window.message(), "")

    def test_installment_of_a_purchase_shows_on_yellow(self):
        self.window.fill({"Present Value": "10000", "Number of Periods": "12",
                          "Interest Rate": "1"})
        self.window.solve("Installment")
        self.window.wait_for_text("Installment", "888.49")
        self.assertEqual(self.window.message(), "")
        # The typed fields keep their text as typed.
        self.assertEqual(self.window.text("Present Value"), "10000")
        self.assertEqual(self.window.text("Number of Periods"), "12")
        self.assertEqual(self.window.text("Interest Rate"), "1")
        colours = poll(lambda: (lambda c: c["Installment"] == YELLOW and c)(
            self.window.backgrounds()), what="the Installment field to turn yellow")
        for name, colour in colours.items():
            if name != "Installment":
                self.assertEqual(colour, WHITE, f"background of {name}")

    def test_data_that_fit_no_profile_are_reported_on_yellow(self):
        # Installment and Future Value both given: no profile of the
        # installment takes a present value as well as a future value.
        self.window.fill({"Present Value": "10000", "Number of Periods": "12",
                          "Interest Rate": "1", "Future Value": "500"})
        self.window.solve("Installment")
        self.window.wait_for_message(INCONSISTENT_DATA)
        self.assertEqual(self.window.text("Installment"), "")
        poll(lambda: self.window.backgrounds()["message"] == YELLOW,
             what="the message box to turn yellow")
        # The next calculation that succeeds takes the message away.
        self.window.fill({"Future Value": ""})
        self.window.solve("Installment")
        self.window.wait_for_text("Installment", "888.49")
        self.assertEqual(self.window.message(), "")
        self.assertEqual(self.window.backgrounds()["message"], WHITE)

    def test_always_on_top_takes_effect_at_the_next_calculation(self):
        window_id = self.window.window_id
        self.window.wait_for_steady_on_top(True, "start")
        self.window.fill({"Present Value": "10000", "Number of Periods": "12",
                          "Interest Rate": "1"})

        self.window.set_always_on_top(False)
        # Clearing the box alone changes nothing yet.
        self.window.expect_on_top_unchanged(True, "clearing 'Always on Top'")
        self.window.solve("Installment")
        self.window.wait_for_steady_on_top(
            False, "a calculation with 'Always on Top' cleared")
        self.assertEqual(self.window.window_id, window_id,
                         "the window keeps its identity")
        self.window.wait_for_text("Installment", "888.49")

        self.window.set_always_on_top(True)
        self.window.expect_on_top_unchanged(False, "ticking 'Always on Top'")
        self.window.solve("Installment")
        self.window.wait_for_steady_on_top(
            True, "a calculation with 'Always on Top' ticked")
        self.assertEqual(self.window.window_id, window_id)

    def test_file_exit_ends_the_program_with_status_zero(self):
        press(self.window.menu_item("Exit"), "Press", wait_for_reply=False)
        self.assertEqual(self.app.wait_exit(10), 0)

    def test_closing_the_window_ends_the_program_with_status_zero(self):
        DESKTOP.close_by_keys(self.window.window_id, self.app.pid, "main window")
        self.assertEqual(self.app.wait_exit(10), 0)


if __name__ == "__main__":
    PROGRAM = program_argument("test_main_window.py PATH-OF-tavrin")
    try:
        run_tests(time_limit=120)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
