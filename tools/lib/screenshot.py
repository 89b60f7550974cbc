"""Saves a picture of the Tavrin main window with a worked example: a
purchase of 10,000 in 12 installments at 1 % per period.

usage: /usr/bin/python3 screenshot.py PATH-OF-tavrin OUTPUT.png
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tests", "desktop"))

from session import Session, SessionError  # noqa: E402
from tavrin_window import start_tavrin  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: screenshot.py PATH-OF-tavrin OUTPUT.png")
    program, output = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with Session() as desktop:
        window = start_tavrin(desktop, program)
        # The pointer starts in the middle of the screen: keep it off the
        # window so that no button is drawn hovered and no tooltip shows.
        desktop.run(["xdotool", "mousemove", "0", "0"])
        window.fill({"Present Value": "10000", "Number of Periods": "12",
                     "Interest Rate": "1"})
        window.solve("Installment")
        window.wait_for_text("Installment", "888.49")
        desktop.screenshot(output, window.window_id, frame=True)
    print(f"saved {output}")


if __name__ == "__main__":
    try:
        main()
    except SessionError as error:
        sys.exit(f"screenshot failed: {error}")
