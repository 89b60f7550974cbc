#!/usr/bin/python3
"""The real program in a real X session: the rate conversion window opened
from the Tools menu, its calculation, the rates it fetches from and sends to
the main window, its one instance, and how the program ends around it.

usage: /usr/bin/python3 test_conversion_window.py PATH-OF-tavrin
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import (centre, ROLE_MENU_ITEM, ROLE_PUSH_BUTTON, ROLE_TEXT, Session,  # noqa: E402
                     SessionError, extents, has_state, poll, press, program_argument,
                     run_tests, set_text, text)
from tavrin_window import TITLE, start_tavrin  # noqa: E402

PROGRAM = None
DESKTOP = None

CONVERSION_TITLE = "Interest Rates by Period"
OPEN_CONVERSION = "Conversion of Interest Rates by Period"
RATES = ("Daily", "Monthly", "Yearly")



def general(value):
    """A rate as the conversion window writes it: 15 significant digits at
    most, no trailing zeros (the rates here need no exponent form)."""
    return format(value, ".15g")


def converted(rate, exponent):
    """A rate in percent carried to another period by compound equivalence."""
    return ((rate * 0.01 + 1) ** exponent - 1) * 100


# Daily 1 % in a month of 30 days and a year of 365 days: about 34.7848915333
# and 3678.34343329.
MONTHLY_OF_DAILY_1 = general(converted(1, 30))
YEARLY_OF_DAILY_1 = general(converted(1, 365))
assert abs(float(MONTHLY_OF_DAILY_1) - 34.7848915333) < 1e-9
assert abs(float(YEARLY_OF_DAILY_1) - 3678.34343329) < 1e-7
# The rate that pays off 10000 in 12 installments of 1000, as the main window
# keeps it (more digits than its field shows).
RATE_OF_LOAN = "2.92285407691"
RATE_OF_LOAN_SHOWN = "2.923"


def setUpModule():
    global DESKTOP
    DESKTOP = Session()
    DESKTOP.__enter__()


def tearDownModule():
    DESKTOP.close()


class ConversionWindow:
    """One opening of the conversion window, seen through accessibility and X."""

    def __init__(self, session, app):
        self.session = session
        self.app = app
        self._frame = None

    def windows(self):
        """X ids of every conversion window of the program on the screen."""
        return [w for w in self.session.windows_of(self.app.pid)
                if self.session.window_title(w) == CONVERSION_TITLE]

    @property
    def window_id(self):
        found = self.windows()
        if len(found) != 1:
            raise SessionError(f"expected one conversion window, found {found}")
        return found[0]

    def frames(self):
        """The top-level accessibles of the program that are conversion windows."""
        program = self.app.accessible()
        return [child for child in (program.getChildAtIndex(i)
                                    for i in range(program.childCount))
                if child is not None and child.name == CONVERSION_TITLE]

    def frame(self):
        """The window's top-level accessible, a child of the program's."""
        if self._frame is None:
            self._frame = poll(lambda: next(iter(self.frames()), None), ignore=(Exception,),
                               what="the conversion window on the accessibility bus")
        return self._frame

    def field(self, rate):
        return self.app.find(ROLE_TEXT, rate, within=self.frame())

    def button(self, name):
        return self.app.find(ROLE_PUSH_BUTTON, name, within=self.frame())

    def text(self, rate):
        return text(self.field(rate))

    def texts(self):
        return {rate: self.text(rate) for rate in RATES}

    def press(self, name):
        """Presses a button ("Calculate", "Clear", "Exit", "Paste Daily rate")."""
        press(self.button(name), "Press")

    def wait_for(self, condition, what):
        return poll(lambda: condition(self.texts()), ignore=(Exception,),
                    what=lambda: f"{what} (the fields show {self.texts()!r})")

    def clear(self):
        self.press("Clear")
        self.wait_for(lambda t: t == {"Daily": "", "Monthly": "", "Yearly": ""},
                      "Clear to empty the three rates")


class ConversionWindowTest(unittest.TestCase):
    """Each test starts the program afresh in the shared X session."""

    def setUp(self):
        self.window = start_tavrin(DESKTOP, PROGRAM)
        self.app = self.window.app
        self.main_id = self.window.window_id
        self.window.wait_for_steady_on_top(True, "start")

    def tearDown(self):
        if self.app.process.poll() is None:
            self.app.process.kill()
            self.app.process.wait(10)

    # ------------------------------------------------------------ helpers
    def open_by_keys(self):
        """Tools > Conversion of Interest Rates by Period with the access keys."""
        DESKTOP.activate(self.window.window_id)
        DESKTOP.key("alt+t")
        tools = self.app.find(ROLE_MENU_ITEM, "Tools", within=self.app.accessible())
        popup = tools.getChildAtIndex(0)
        poll(lambda: extents(popup)[2] > 0 and extents(popup)[0] > 0, timeout=5,
             ignore=(Exception,), what="the Tools menu to open after Alt+T")
        DESKTOP.key("c")
        return self.wait_for_conversion_window("Alt+T, C")

    def open_by_menu_action(self):
        press(self.window.menu_item(OPEN_CONVERSION), "Press")
        return self.wait_for_conversion_window("Tools > " + OPEN_CONVERSION)

    def wait_for_conversion_window(self, after):
        """The conversion window, once shown and brought forward: the
        program activates it, and that must be over before a test activates
        another window."""
        window = poll(lambda: DESKTOP.find_window(self.app.pid, CONVERSION_TITLE),
                      what="the conversion window after " + after)
        poll(lambda: DESKTOP.active_window() == window,
             what=lambda: f"the conversion window to become active after {after} "
                          f"(active: {DESKTOP.active_window()!r}, it is {window!r})")
        # The window manager focuses a new window as it maps it, before the
        # program has seen the map and sent its own activation request. The
        # program reports the window active only after both: from then on
        # no request of its own can take the focus back from a window a
        # test activates.
        conversion = ConversionWindow(DESKTOP, self.app)
        poll(lambda: has_state(conversion.frame(), "active"), ignore=(Exception,),
             what=f"the program to report the conversion window active after {after}")
        return conversion

    def compute_loan_rate(self):
        """A rate calculation in the main window: 10000 paid in 12 x 1000."""
        self.window.fill({"Present Value": "10000", "Number of Periods": "12",
                          "Installment": "1000"})
        self.window.solve("Interest Rate")
        self.window.wait_for_text("Interest Rate", RATE_OF_LOAN_SHOWN)

    def assert_main_window_kept(self):
        self.assertEqual(self.window.window_id, self.main_id,
                         "the main window keeps its X window")

    # -------------------------------------------------------------- tests
    def test_converts_exchanges_rates_and_stays_one_window(self):
        conversion = self.open_by_keys()
        conversion_id = conversion.window_id
        self.window.wait_for_steady_on_top(False, "the conversion window opened")
        self.assertEqual(conversion.texts(), {"Daily": "", "Monthly": "", "Yearly": ""},
                         "the conversion window opens with empty fields")

        # Real typing into the Daily field, then Calculate.
        DESKTOP.activate(conversion_id)
        DESKTOP.click(*centre(extents(conversion.field("Daily"))))
        DESKTOP.type_text("1")
        conversion.wait_for(lambda t: t["Daily"] == "1", "the typed daily rate")
        conversion.press("Calculate")
        result = conversion.wait_for(
            lambda t: t["Monthly"] == MONTHLY_OF_DAILY_1
            and t["Yearly"] == YEARLY_OF_DAILY_1 and t,
            "Calculate to convert a daily rate of 1")
        self.assertEqual(result["Daily"], "1", "the source rate is rewritten as read")

        # Fetch: a rate calculated in the main window comes into an empty
        # conversion window with more digits than the main window shows.
        self.compute_loan_rate()
        conversion.clear()
        conversion.press("Paste Monthly rate")
        fetched = conversion.wait_for(lambda t: t["Monthly"] and t,
                                      "Paste Monthly rate to fetch the main window's rate")
        self.assertTrue(fetched["Monthly"].startswith(RATE_OF_LOAN),
                        f"fetched monthly rate {fetched['Monthly']!r} should start "
                        f"with {RATE_OF_LOAN}")
        self.assertEqual((fetched["Daily"], fetched["Yearly"]), ("", ""),
                         "a fetch fills only the row of the pressed button")

        # Send: a converted rate goes to the main window's Interest Rate field
        # exactly as the conversion window shows it.
        conversion.clear()
        set_text(conversion.field("Daily"), "1")
        conversion.press("Calculate")
        monthly = conversion.wait_for(
            lambda t: t["Monthly"] == MONTHLY_OF_DAILY_1 and t["Monthly"],
            "Calculate to convert a daily rate of 1 again")
        conversion.press("Paste Monthly rate")
        poll(lambda: self.window.text("Interest Rate") == monthly,
             what=lambda: f"the main window's Interest Rate to read {monthly!r} "
                          f"(it reads {self.window.text('Interest Rate')!r})")
        self.assertEqual(self.window.message(), "",
                         "a send starts nothing in the main window")
        self.assertEqual(self.window.text("Present Value"), "10000")
        # The sent value became the main window's rate: an empty window fetches it.
        conversion.clear()
        conversion.press("Paste Yearly rate")
        conversion.wait_for(lambda t: t == {"Daily": "", "Monthly": "", "Yearly": monthly},
                            f"the fetched rate to be the sent one, {monthly!r}")

        # The menu again: the same window comes forward, its fields unchanged.
        before = conversion.texts()
        DESKTOP.activate(self.main_id)
        again = self.open_by_menu_action()  # waits until it comes forward
        self.assertEqual(again.windows(), [conversion_id],
                         "opening it again leaves exactly the one conversion window")
        self.assertEqual(len(again.frames()), 1,
                         "one conversion window on the accessibility bus")
        self.assertEqual(conversion.texts(), before,
                         "opening it again keeps the fields as they were")

        # Exit closes the conversion window alone.
        conversion.press("Exit")
        poll(lambda: not conversion.windows(),
             what="the conversion window to go after its Exit")
        self.assertIsNone(self.app.process.poll(), "the program still runs")
        self.assert_main_window_kept()

        press(self.window.menu_item("Exit"), "Press", wait_for_reply=False)
        self.assertEqual(self.app.wait_exit(10), 0, "File > Exit ends with status 0")

    def test_reopened_window_starts_empty_and_file_exit_closes_both(self):
        conversion = self.open_by_menu_action()
        first_id = conversion.window_id
        set_text(conversion.field("Yearly"), "12")
        conversion.wait_for(lambda t: t["Yearly"] == "12", "the typed yearly rate")
        conversion.press("Exit")
        poll(lambda: not conversion.windows(),
             what="the conversion window to go after its Exit")

        reopened = self.open_by_menu_action()
        self.assertEqual(len(reopened.windows()), 1)
        self.assertEqual(reopened.texts(), {"Daily": "", "Monthly": "", "Yearly": ""},
                         f"a reopened window (X id {hex(reopened.window_id)}, "
                         f"first {hex(first_id)}) starts with empty fields")
        # Right after start the main window's rate is 0: a fetch shows it.
        reopened.press("Paste Daily rate")
        reopened.wait_for(lambda t: t == {"Daily": "0", "Monthly": "", "Yearly": ""},
                          "a fetch before any calculation to give 0")

        press(self.window.menu_item("Exit"), "Press", wait_for_reply=False)
        self.assertEqual(self.app.wait_exit(10), 0,
                         "File > Exit with the conversion window open ends with status 0")

    def test_closing_the_main_window_first_leaves_the_conversion_window_at_work(self):
        self.compute_loan_rate()
        conversion = self.open_by_menu_action()
        conversion_id = conversion.window_id

        DESKTOP.close_by_keys(self.main_id, self.app.pid, "main window")
        self.assertIsNone(DESKTOP.find_window(self.app.pid, TITLE))
        self.assertIsNone(self.app.process.poll(),
                          "the program runs on while the conversion window is open")
        self.assertEqual(conversion.windows(), [conversion_id])

        # It still fetches the last rate of the main window and converts it.
        conversion.press("Paste Monthly rate")
        fetched = conversion.wait_for(lambda t: t["Monthly"] and t,
                                      "Paste Monthly rate to fetch the main window's rate")
        self.assertTrue(fetched["Monthly"].startswith(RATE_OF_LOAN),
                        f"fetched {fetched['Monthly']!r}, expected {RATE_OF_LOAN}...")
        conversion.press("Calculate")
        rates = conversion.wait_for(lambda t: t["Daily"] and t["Yearly"] and t,
                                        "Calculate to convert the fetched rate")
        monthly = float(fetched["Monthly"])
        self.assertEqual(rates["Daily"], general(converted(monthly, 1 / 30)),
                         f"daily rate of {rates!r}")
        self.assertEqual(rates["Yearly"], general(converted(monthly, 12)),
                         f"yearly rate of {rates!r}")
        self.assertIsNone(self.app.process.poll(), "the program still runs")

        # Closing the last window ends the program.
        DESKTOP.close_by_keys(conversion_id, self.app.pid, "conversion window")
        self.assertEqual(self.app.wait_exit(10), 0,
                         "closing the last window ends the program with status 0")


if __name__ == "__main__":
    PROGRAM = program_argument("test_conversion_window.py PATH-OF-tavrin")
    try:
        run_tests(time_limit=150)
    except SessionError as error:
        sys.exit(f"desktop session failed: {error}")
