"""The Tavrin main window as the desktop tests see it: through accessibility,
X properties and pixels only, like a screen reader and a user would.

    with Session() as desktop:
        window = start_tavrin(desktop, program)
        window.fill({"Present Value": "10000", "Number of Periods": "12",
                     "Interest Rate": "1"})
        window.solve("Installment")
        window.wait_for_text("Installment", "888.49")
"""

import os
import time
from collections import Counter

from session import (DEFAULT_TIMEOUT, ROLE_CHECK_BOX, ROLE_MENU_ITEM,
                     ROLE_PUSH_BUTTON, ROLE_TEXT, STARTUP_TIMEOUT,
                     SessionError, extents, has_state, poll, press, set_text,
                     text)

TITLE = "Tavrin - Financial Calculator"

# The six quantities: the accessible name of each field and of its solve button.
QUANTITIES = ("Present Value", "Number of Periods", "Down Payment",
              "Installment", "Interest Rate", "Future Value")

WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)

INCONSISTENT_DATA = "Inconsistent Data. Search allowed profiles in the manual"
INVALID_INPUT = "Invalid Character in a data field"
IMPOSSIBLE_AMORTIZATION = "Impossible Amortization"

# A stay-on-top state counts as steady once this many reads in a row, READ_GAP
# seconds apart, have shown it: a request still on its way to the window
# manager, or a state that comes and goes, does not.
STEADY_READS = 8
READ_GAP = 0.05


def start_tavrin(session, program, env=None, timeout=STARTUP_TIMEOUT):
    """Starts the program in the folder that holds it (where the build puts
    the local manual) and waits until its main window can be used."""
    app = session.launch([program], title=TITLE, cwd=os.path.dirname(program),
                         env=env, timeout=timeout)
    window = MainWindow(session, app)
    window.field(QUANTITIES[0], timeout=timeout)
    return window


class MainWindow:
    def __init__(self, session, app):
        self.session = session
        self.app = app
        self._cache = {}

    @property
    def window_id(self):
        """The X window of the main window, found again each time: the
        stay-on-top switch must keep the same window."""
        window = self.session.find_window(self.app.pid, TITLE)
        if window is None:
            managed = {hex(w): (self.session.window_pid(w), self.session.window_title(w))
                       for w in self.session.client_windows()}
            raise SessionError(f"the main window of process {self.app.pid} is gone; "
                               f"managed windows: {managed}")
        return window

    # -------------------------------------------------------------- controls
    def _find(self, role, name, timeout=DEFAULT_TIMEOUT, predicate=None):
        key = (role, name)
        if key not in self._cache:
            self._cache[key] = self.app.find(role, name, timeout=timeout,
                                             predicate=predicate)
        return self._cache[key]

    def field(self, quantity, timeout=DEFAULT_TIMEOUT):
        """The text field of a quantity ("Present Value" ... "Future Value")."""
        return self._find(ROLE_TEXT, quantity, timeout=timeout)

    def button(self, caption, timeout=DEFAULT_TIMEOUT):
        return self._find(ROLE_PUSH_BUTTON, caption, timeout=timeout)

    def message_box(self):
        """Text7: the window's only multi-line text box."""
        return self._find(ROLE_TEXT, None,
                          predicate=lambda acc: has_state(acc, "multi_line"))

    def always_on_top(self):
        return self._find(ROLE_CHECK_BOX, "Always on Top")

    def menu_item(self, caption):
        """A menu item by its caption without the access-key marker ("Exit")."""
        return self._find(ROLE_MENU_ITEM, caption)

    # ---------------------------------------------------------------- acting
    def fill(self, values):
        """Sets the text of fields: {quantity: text}."""
        for quantity, value in values.items():
            set_text(self.field(quantity), value)

    def clear_fields(self):
        self.fill({quantity: "" for quantity in QUANTITIES})

    def solve(self, quantity):
        """Presses the solve button of a quantity (it acts ~100 ms later)."""
        press(self.button(quantity), "Press")

    def set_always_on_top(self, ticked):
        box = self.always_on_top()
        if has_state(box, "checked") != ticked:
            press(box)
            poll(lambda: has_state(box, "checked") == ticked,
                 what=f"'Always on Top' to be {'ticked' if ticked else 'cleared'}")

    # --------------------------------------------------------------- reading
    def text(self, quantity):
        return text(self.field(quantity))

    def message(self):
        return text(self.message_box())

    def wait_for_text(self, quantity, expected, timeout=DEFAULT_TIMEOUT):
        poll(lambda: self.text(quantity) == expected, timeout=timeout,
             what=f"{quantity} to show {expected!r} "
                  f"(it shows {self.text(quantity)!r}, message {self.message()!r})")

    def wait_for_message(self, expected, timeout=DEFAULT_TIMEOUT):
        poll(lambda: self.message() == expected, timeout=timeout,
             what=f"the message {expected!r} (it shows {self.message()!r})")

    def background(self, accessible, image=None):
        """The background colour of a box: the commonest colour inside its
        frame (the text covers far fewer pixels than the ground)."""
        x, y, width, height = extents(accessible)
        image = image or self.session.capture()
        counts = Counter(image.pixel(px, py)
                         for px in range(x + 3, x + width - 3)
                         for py in range(y + 3, y + height - 3))
        return counts.most_common(1)[0][0]

    def backgrounds(self):
        """{name: colour} of the six fields and the message box, from one picture."""
        image = self.session.capture()
        colours = {q: self.background(self.field(q), image) for q in QUANTITIES}
        colours["message"] = self.background(self.message_box(), image)
        return colours

    def is_on_top(self):
        return "ABOVE" in self.session.net_wm_state(self.window_id)

    def wait_for_steady_on_top(self, expected, after, timeout=DEFAULT_TIMEOUT):
        """Waits until _NET_WM_STATE_ABOVE has been `expected` for
        STEADY_READS reads in a row."""
        reads = []

        def steady():
            reads.append(self.is_on_top())
            return len(reads) >= STEADY_READS and \
                all(state == expected for state in reads[-STEADY_READS:])

        state = "on top" if expected else "an ordinary window"
        poll(steady, timeout=timeout, interval=READ_GAP,
             what=lambda: f"the main window to be steadily {state} after "
                          f"{after} (last reads, oldest first: "
                          f"{reads[-2 * STEADY_READS:]})")

    def expect_on_top_unchanged(self, expected, after):
        """_NET_WM_STATE_ABOVE is `expected` on each of STEADY_READS reads in
        a row, from the first: the state did not change, not even for a
        moment."""
        for read in range(STEADY_READS):
            if self.is_on_top() != expected:
                state = "on top" if expected else "an ordinary window"
                raise AssertionError(
                    f"the main window stopped being {state} after {after} "
                    f"(read {read + 1} of {STEADY_READS})")
            time.sleep(READ_GAP)
