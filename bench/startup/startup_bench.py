"""Start-up time and memory of Tavrin against a bare Qt 6 Widgets window.

In a private X session (Xvfb and openbox, from the desktop tests' harness)
it starts, in alternating runs, the real program, a bare window of the same
size, and that bare window with one line of text (any text loads and draws a
font, a cost the first yardstick does not have), and measures for each run the time from starting the process to
its window being mapped and viewable, the processor time the process had
used by then (which a busy machine disturbs far less), and its resident
memory one second later. (The proportional set size is left out: it depends
on whatever else happens to share the libraries at that moment.) Prints every
run, the medians and the ratios.

    /usr/bin/python3 startup_bench.py <tavrin> <bare_window> <startup_probe> [--runs N]
"""

import argparse
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))

from session import Session, SessionError  # noqa: E402

TITLE = "Tavrin - Financial Calculator"


def measure(session, probe, command, cwd):
    env = dict(session.env)
    env["QT_QPA_PLATFORM"] = "xcb"
    result = subprocess.run([probe, "--settle", "1", "--", *command], env=env, cwd=cwd,
                            capture_output=True, text=True, timeout=60,
                            stdin=subprocess.DEVNULL)
    match = re.search(r"startup_ms=([\d.]+) cpu_ms=([\d.]+) rss_kb=(-?\d+) pss_kb=(-?\d+)",
                      result.stdout)
    if result.returncode != 0 or not match:
        raise SessionError(f"{' '.join(command)}: {result.stderr.strip() or result.stdout}")
    return (float(match.group(1)), float(match.group(2)), int(match.group(3)),
            int(match.group(4)))


def window_size(session, program):
    """The outer size of Tavrin's main window in this session (client area
    and menu bar), so that the bare window is as large."""
    app = session.launch([program], title=TITLE, cwd=os.path.dirname(program))
    try:
        _x, _y, width, height = session.window_geometry(app.window)
    finally:
        app.process.terminate()
        app.wait_exit()
    return width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tavrin")
    parser.add_argument("bare_window")
    parser.add_argument("startup_probe")
    parser.add_argument("--runs", type=int, default=9,
                        help="measured runs of each program (after one warm-up each)")
    args = parser.parse_args()
    tavrin = os.path.abspath(args.tavrin)
    bare = os.path.abspath(args.bare_window)
    probe = os.path.abspath(args.startup_probe)

    with Session() as session:
        width, height = window_size(session, tavrin)
        programs = {
            "tavrin": ([tavrin], os.path.dirname(tavrin)),
            "bare window": ([bare, str(width), str(height)], os.path.dirname(bare)),
            "bare + text": ([bare, str(width), str(height), "text"], os.path.dirname(bare)),
        }
        results = {name: [] for name in programs}
        # One unmeasured start each fills the file cache; then the two
        # alternate so that a busy moment of the machine hits both alike.
        for name, (command, cwd) in programs.items():
            measure(session, probe, command, cwd)
        for run in range(args.runs):
            for name, (command, cwd) in programs.items():
                row = measure(session, probe, command, cwd)
                results[name].append(row)
                time_ms, cpu_ms, rss, _pss = row
                print(f"run {run + 1:2d}  {name:12s} {time_ms:8.1f} ms  CPU {cpu_ms:6.1f} ms  "
                      f"RSS {rss / 1024:6.1f} MiB", flush=True)

    print(f"\nwindow size {width}x{height}; medians of {args.runs} runs each:")
    medians = {}
    for name, rows in results.items():
        medians[name] = tuple(statistics.median(row[k] for row in rows) for k in range(4))
        time_ms, cpu_ms, rss, _pss = medians[name]
        print(f"  {name:12s} start-up {time_ms:7.1f} ms   CPU {cpu_ms:6.1f} ms   "
              f"RSS {rss / 1024:6.1f} MiB")
    t = medians["tavrin"]
    for yardstick in ("bare window", "bare + text"):
        b = medians[yardstick]
        print(f"  tavrin / {yardstick:12s} start-up {t[0] / b[0]:5.2f} x   CPU {t[1] / b[1]:5.2f} x   "
              f"RSS {t[2] / b[2]:5.2f} x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
