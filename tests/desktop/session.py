"""A private X desktop for testing the real Tavrin program.

A Session starts a virtual X server (Xvfb), a private D-Bus session bus, the
accessibility (AT-SPI) bus and a window manager (openbox), all bound to a
temporary runtime folder, and tears every one of them down again by process
id, also when a test fails or is interrupted. Inside it, launch() starts a
program with accessibility switched on and returns an App: its X window, its
accessible tree, and its exit status.

    with Session() as desktop:
        app = desktop.launch(["/path/to/tavrin"])
        field = app.find(ROLE_TEXT, "Present Value")
        set_text(field, "10000")
        press(app.find(ROLE_PUSH_BUTTON, "Installment"))
        poll(lambda: text(app.find(ROLE_TEXT, "Installment")) == "888.49")

Every wait polls against a deadline; nothing sleeps a fixed time hoping that
something happened. The accessibility library binds to the buses of the first
session that uses it, so a test process uses AT-SPI in one session only (start
several programs in it rather than several sessions). Run with /usr/bin/python3: Debian's pyatspi is built for
the system interpreter.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

DEFAULT_TIMEOUT = 10.0
# Starting the X server, the buses and the window manager can take long on a
# machine busy with builds; the limit only bounds a session that never comes.
STARTUP_TIMEOUT = 30.0

# Roles of the accessible tree, as AT-SPI names them (Accessible.getRoleName()).
ROLE_FRAME = "frame"
ROLE_TEXT = "text"
ROLE_PUSH_BUTTON = "push button"
ROLE_CHECK_BOX = "check box"
ROLE_MENU = "menu"
ROLE_MENU_ITEM = "menu item"
ROLE_LABEL = "label"
ROLE_DIALOG = "dialog"

_REQUIRED_TOOLS = ("Xvfb", "openbox", "dbus-daemon", "dbus-send", "xprop",
                   "xdotool", "xwd", "import")
_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Environment variables that would make the program under test depend on the
# desktop of whoever runs the tests (styles, scaling, platform themes).
_CLEARED_VARIABLES = (
    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_ACCESSIBILITY",
    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GTK_THEME",
    "WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "LANGUAGE",
)

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36

# How long an accessibility call waits for the program's reply. The library's
# default (0.8 s) is short for a loaded machine running tests side by side.
_ATSPI_CALL_MS = 5000
_ATSPI_STARTUP_MS = 15000


class SessionError(AssertionError):
    """The desktop session or the program under test misbehaved."""


def poll(predicate, timeout=DEFAULT_TIMEOUT, interval=0.02, what=None,
         ignore=()):
    """Calls predicate until it returns a true value, and returns that value.

    Raises SessionError after `timeout` seconds, naming `what` was awaited.
    Exceptions of the types in `ignore` count as "not yet".
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except ignore as error:  # noqa: PERF203 - retried until the deadline
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            if callable(what):
                what = what()  # described when it failed, with the latest state
            raise SessionError(
                f"timed out after {timeout:g} s waiting for "
                f"{what or getattr(predicate, '__name__', 'a condition')}{detail}")
        time.sleep(interval)


def _prctl(option, value):
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(option, value, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def _die_with_parent():
    # A child that outlives a killed test run would keep the display busy;
    # the kernel ends it when the test process goes away.
    _prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def _read_line(stream, timeout, what):
    """Reads one line from a pipe, waiting at most `timeout` seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    fd = stream if isinstance(stream, int) else stream.fileno()
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise SessionError(f"timed out waiting for {what}")
        ready, _, _ = select.select([fd], [], [], remaining)
        if ready:
            chunk = os.read(fd, 256)
            if not chunk:
                raise SessionError(f"{what}: the pipe closed early")
            data += chunk
    return data.decode().strip()


def _end_process(process, timeout=5.0):
    """Ends one child: SIGTERM, then SIGKILL when it does not go in time."""
    if process is None or process.poll() is not None:
        return
    try:
        process.terminate()
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout)
    except ProcessLookupError:
        pass


class XwdImage:
    """A screen picture in X window dump format, read pixel by pixel."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, _format, _depth, self.width, self.height,
         _xoffset, byte_order, _unit, _bit_order, _pad, self._bits_per_pixel,
         self._bytes_per_line, _visual_class, red_mask, green_mask, blue_mask,
         _bits_per_rgb, _entries, ncolors) = fields[:20]
        if self._bits_per_pixel not in (16, 24, 32):
            raise SessionError(
                f"unsupported screen depth: {self._bits_per_pixel} bits a pixel")
        self._order = "little" if byte_order == 0 else "big"
        self._masks = (red_mask, green_mask, blue_mask)
        self._pixels = data[header_size + 12 * ncolors:]

    @staticmethod
    def _channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        return ((value & mask) >> shift) * 255 // top

    def pixel(self, x, y):
        """The (red, green, blue) colour of a pixel, each 0..255."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise SessionError(f"pixel ({x}, {y}) lies outside the picture")
        step = self._bits_per_pixel // 8
        start = y * self._bytes_per_line + x * step
        value = int.from_bytes(self._pixels[start:start + step], self._order)
        return tuple(self._channel(value, mask) for mask in self._masks)


class Session:
    """A private X desktop: Xvfb, D-Bus, the accessibility bus and openbox."""

    def __init__(self, width=1024, height=768, depth=24):
        self.geometry = f"{width}x{height}x{depth}"
        self.display = None
        self.env = None
        self.runtime_dir = None
        self._children = []  # started by us, ended in reverse order
        self._apps = []
        self._atspi = None

    # ----------------------------------------------------------------- life
    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        missing = [tool for tool in _REQUIRED_TOOLS if shutil.which(tool) is None]
        if not os.path.exists(_BUS_LAUNCHER):
            missing.append(_BUS_LAUNCHER)
        if missing:
            raise SessionError(
                "the desktop tests need " + ", ".join(missing) +
                ": tools/test installs them (tools/packages/test.txt)")
        if threading_main():
            # A test stopped from outside with SIGTERM still tears its session
            # down: the signal becomes an exception that unwinds to close().
            signal.signal(signal.SIGTERM, _raise_on_signal)
        # Daemons that the buses start for us (the accessibility registry)
        # are re-parented to us rather than to init, so that we can reap them.
        _prctl(_PR_SET_CHILD_SUBREAPER, 1)

        self.runtime_dir = tempfile.mkdtemp(prefix="tavrin-desktop-")
        os.chmod(self.runtime_dir, 0o700)
        env = {k: v for k, v in os.environ.items() if k not in _CLEARED_VARIABLES
               and not k.startswith("LC_")}
        env.update({
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "XDG_CONFIG_HOME": self._folder("config"),
            "XDG_CACHE_HOME": self._folder("cache"),
            "XDG_DATA_HOME": self._folder("data"),
            "XDG_STATE_HOME": self._folder("state"),
            "LANG": "C.UTF-8",
            # Marks every process of this session, also those started for us
            # by others (the accessibility registry), so teardown finds them.
            "TAVRIN_DESKTOP_SESSION": self.runtime_dir,
        })
        self.env = env

        self._start_x_server()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_window_manager()

        # The accessibility library of this process talks to the session's
        # buses: point it there before it is first loaded.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _folder(self, name):
        path = os.path.join(self.runtime_dir, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _spawn(self, args, **kwargs):
        kwargs.setdefault("env", self.env)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        log = None
        if "stdout" not in kwargs:
            log = kwargs["stdout"] = self._log_file(os.path.basename(args[0]))
        kwargs.setdefault("stderr", subprocess.STDOUT)
        try:
            process = subprocess.Popen(args, preexec_fn=_die_with_parent, **kwargs)
        finally:
            if log is not None:
                log.close()  # the child holds its own copy
        self._children.append(process)
        return process

    def _log_file(self, name):
        return open(os.path.join(self.runtime_dir, f"{name}.log"), "ab")

    def log(self, name):
        """The output of a started process so far (for failure messages)."""
        try:
            with open(os.path.join(self.runtime_dir, f"{name}.log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def _start_x_server(self):
        # -displayfd lets the server pick a free display and tells us when it
        # accepts clients; the socket file alone appears too early.
        read_end, write_end = os.pipe()
        try:
            # -noreset: without it the server resets whenever its last client
            # leaves (the short-lived xprop calls, the accessibility bus
            # launcher), dropping root properties and refusing connections
            # for a moment.
            self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                         self.geometry, "-nolisten", "tcp", "-dpi", "96",
                         "-noreset"],
                        pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = _read_line(read_end, STARTUP_TIMEOUT, "the X server to start")
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display

    def _start_session_bus(self):
        with self._log_file("dbus-daemon") as log:
            bus = self._spawn(["dbus-daemon", "--session", "--nofork",
                               "--print-address=1"], stdout=subprocess.PIPE,
                              stderr=log)
        address = _read_line(bus.stdout, STARTUP_TIMEOUT, "the D-Bus session bus")
        bus.stdout.close()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _bus_has(self, name):
        reply = self.run(["dbus-send", "--session", "--print-reply",
                          "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                         check=False)
        return "boolean true" in reply.stdout

    def _start_accessibility_bus(self):
        self._spawn([_BUS_LAUNCHER, "--launch-immediately"])
        poll(lambda: self._bus_has("org.a11y.Bus"), timeout=STARTUP_TIMEOUT,
             what=lambda: f"the accessibility bus "
                          f"(output: {self.log('at-spi-bus-launcher')!r})")

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"])
        # A window mapped before the manager runs can be lost to it.
        poll(lambda: "window id #" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout,
             timeout=STARTUP_TIMEOUT, what=lambda: f"openbox to manage the screen "
                                      f"(output: {self.log('openbox')!r})")

    def close(self):
        """Ends every process of the session by its id and removes its files."""
        # Found first: once their parents are gone they are re-parented to us,
        # and a zombie no longer shows its environment.
        known = {process.pid for process in self._children}
        known.update(app.process.pid for app in self._apps)
        stragglers = [pid for pid in self._session_stragglers() if pid not in known]
        for app in self._apps:
            _end_process(app.process)
        for process in reversed(self._children):
            _end_process(process)
        for pid in stragglers + [pid for pid in self._session_stragglers()
                                 if pid not in known and pid not in stragglers]:
            try:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass
        self._children.clear()
        self._apps.clear()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def _session_stragglers(self):
        """Processes started on our behalf and re-parented away from us."""
        if not self.runtime_dir:
            return []
        marker = f"TAVRIN_DESKTOP_SESSION={self.runtime_dir}".encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    # ------------------------------------------------------------ programs
    def run(self, args, check=True, timeout=DEFAULT_TIMEOUT, **kwargs):
        """Runs a short command inside the session and returns its result."""
        result = subprocess.run(args, env=self.env, capture_output=True,
                                text=True, timeout=timeout,
                                stdin=subprocess.DEVNULL, **kwargs)
        if check and result.returncode != 0:
            raise SessionError(f"{' '.join(args)} failed ({result.returncode}): "
                               f"{result.stderr.strip()}")
        return result

    def launch(self, args, title=None, cwd=None, env=None, timeout=STARTUP_TIMEOUT):
        """Starts a program with accessibility on and waits for its window.

        `title` is the exact title of the window to wait for; without it the
        first window of the process is taken. `env` adds to (or, with None
        values, removes from) the session's environment.
        """
        child_env = dict(self.env)
        child_env.update({"QT_QPA_PLATFORM": "xcb",
                          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        for key, value in (env or {}).items():
            if value is None:
                child_env.pop(key, None)
            else:
                child_env[key] = value
        name = os.path.basename(args[0])
        process = self._spawn(list(args), cwd=cwd, env=child_env)
        self._children.remove(process)
        app = App(self, process, name)
        self._apps.append(app)
        app.window = poll(lambda: app.process.poll() is None and
                          self.find_window(process.pid, title),
                          timeout=timeout,
                          what=f"a window{' titled ' + repr(title) if title else ''} "
                               f"of {name} (output: {self.log(name)!r})")
        return app

    # ------------------------------------------------------------ X windows
    def client_windows(self):
        """Ids of the top-level windows that the window manager manages."""
        out = self.run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST"],
                       check=False).stdout
        return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]

    def window_pid(self, window):
        out = self.run(["xprop", "-id", hex(window), "-notype", "_NET_WM_PID"],
                       check=False).stdout
        match = re.search(r"= (\d+)", out)
        return int(match.group(1)) if match else None

    def window_title(self, window):
        out = self.run(["xprop", "-id", hex(window), "-notype", "_NET_WM_NAME",
                        "WM_NAME"], check=False).stdout
        # The session runs under a UTF-8 locale, so xprop prints titles as they are.
        match = re.search(r'= "(.*)"', out)
        return match.group(1).replace('\\"', '"') if match else None

    def find_window(self, pid, title=None):
        """The managed window of process `pid` (with that title), or None."""
        for window in self.client_windows():
            if self.window_pid(window) == pid and (
                    title is None or self.window_title(window) == title):
                return window
        return None

    def windows_of(self, pid):
        return [w for w in self.client_windows() if self.window_pid(w) == pid]

    def net_wm_state(self, window):
        """The _NET_WM_STATE atoms of a window, without the prefix."""
        out = self.run(["xprop", "-id", hex(window), "-notype", "_NET_WM_STATE"],
                       check=False).stdout
        return {atom[len("_NET_WM_STATE_"):] for atom in
                re.findall(r"_NET_WM_STATE_[A-Z_]+", out.split("=", 1)[-1])}

    def active_window(self):
        out = self.run(["xprop", "-root", "-notype", "_NET_ACTIVE_WINDOW"],
                       check=False).stdout
        match = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
        return int(match.group(1), 16) if match else None

    def window_geometry(self, window):
        """(x, y, width, height) of a window's client area on the screen."""
        out = self.run(["xwininfo", "-id", hex(window)]).stdout
        values = {key: int(value) for key, value in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", out)}
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def input_focus(self):
        """The window that holds the X keyboard focus, or None."""
        out = self.run(["xdotool", "getwindowfocus", "-f"], check=False).stdout.strip()
        return int(out) if out.isdigit() else None

    def focus_report(self, pid):
        """Which window is active, which holds the keyboard, and the windows
        of a process: said when a wait on focus or a close fails."""
        def name(window):
            return hex(window) if window else "none"
        return (f"active {name(self.active_window())}, keyboard on "
                f"{name(self.input_focus())}, windows: " +
                ", ".join(f"{hex(w)} {self.window_title(w)!r}" for w in self.windows_of(pid)))

    def activate(self, window):
        """Activates a window and returns once the window manager has made it
        the active one and the X server gives it the keyboard: only then do
        key presses reach it, and the manager's own keys act on it."""
        self.run(["xdotool", "windowactivate", hex(window)], check=False)
        poll(lambda: self.active_window() == window and self.input_focus() == window,
             what=lambda: f"window {hex(window)} to be active and hold the keyboard "
                          f"(active: {self.active_window()!r}, "
                          f"keyboard: {self.input_focus()!r})")

    def close_by_keys(self, window, pid, what, timeout=DEFAULT_TIMEOUT):
        """Closes a window by Alt+F4, the window manager's close, and returns
        once it is gone.

        The manager closes the window it has focused when the key arrives.
        When the key meets the manager and the program still settling a focus
        change, it can close nothing: the window stays, and the keys go once
        more, as a user would press them again. The retry is reported on
        stderr; a window that ignores the close fails both tries."""
        for attempt in (1, 2):
            self.activate(window)
            self.key("alt+F4")
            try:
                poll(lambda: window not in self.windows_of(pid), timeout=timeout / 2,
                     what=f"the {what} to close by Alt+F4")
                return
            except SessionError:
                if window not in self.windows_of(pid):
                    return
                report = self.focus_report(pid)
                if attempt == 2:
                    raise SessionError(f"the {what} did not close by Alt+F4 "
                                       f"({report})") from None
                sys.stderr.write(f"note: Alt+F4 left the {what} open ({report}); "
                                 f"pressing it again\n")

    # ---------------------------------------------------- real input, pixels
    def key(self, *keys):
        """Real key presses (xdotool names: "Tab", "alt+F4", "ctrl+v")."""
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type_text(self, text):
        """Real typing into the active window."""
        self.run(["xdotool", "type", "--delay", "20", "--", text])

    def click(self, x, y, button=1):
        """A real mouse click at a screen position."""
        self.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])

    def capture(self):
        """A picture of the whole screen, to read pixels from."""
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                              capture_output=True, timeout=DEFAULT_TIMEOUT,
                              check=True).stdout
        return XwdImage(data)

    def screenshot(self, path, window=None, frame=False):
        """Saves a PNG of a window (with its title bar when `frame`) or the screen."""
        args = ["import", "-silent"]
        if frame:
            args.append("-frame")
        args += ["-window", "root" if window is None else hex(window),
                 # No time stamps: the same screen gives the same file.
                 "-strip", "-define", "png:exclude-chunks=date,time", path]
        self.run(args)
        return path

    # ---------------------------------------------------------- accessibility
    def atspi(self):
        """The pyatspi module, loaded once the session's buses exist."""
        if self._atspi is None:
            if not self.env:
                raise SessionError("start the session before using AT-SPI")
            try:
                import pyatspi  # pylint: disable=import-outside-toplevel
            except ImportError as error:
                raise SessionError(
                    f"pyatspi is missing ({error}): run with /usr/bin/python3 "
                    "and install python3-pyatspi") from error
            from gi.repository import Atspi  # pylint: disable=import-outside-toplevel
            Atspi.set_timeout(_ATSPI_CALL_MS, _ATSPI_STARTUP_MS)
            self._atspi = pyatspi
        return self._atspi


class App:
    """A program started in a Session: its process, X window and accessible tree."""

    def __init__(self, session, process, name):
        self.session = session
        self.process = process
        self.name = name
        self.window = None
        self._accessible = None

    @property
    def pid(self):
        return self.process.pid

    def output(self):
        return self.session.log(self.name)

    def accessible(self, timeout=DEFAULT_TIMEOUT):
        """The program's application object in the accessibility tree."""
        if self._accessible is None:
            pyatspi = self.session.atspi()

            def lookup():
                desktop = pyatspi.Registry.getDesktop(0)
                for index in range(desktop.childCount):
                    child = desktop.getChildAtIndex(index)
                    if child is not None and child.get_process_id() == self.pid \
                            and child.childCount > 0:
                        return child
                return None
            self._accessible = poll(lookup, timeout=timeout, ignore=(Exception,),
                                    what=f"{self.name} on the accessibility bus")
        return self._accessible

    def find(self, role, name=None, timeout=DEFAULT_TIMEOUT, within=None,
             predicate=None):
        """The first accessible below `within` (default: the program) with
        that role name and accessible name, polling until it appears."""
        return poll(lambda: find_accessible(within or self.accessible(), role,
                                            name, predicate),
                    timeout=timeout, ignore=(Exception,),
                    what=f"a {role!r} named {name!r} in {self.name}")

    def find_all(self, role, name=None, within=None, predicate=None):
        return find_accessibles(within or self.accessible(), role, name, predicate)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit status, once the process has ended within `timeout`."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired as error:
            raise SessionError(f"{self.name} still runs {timeout:g} s later") from error


# --------------------------------------------------------------- accessibles
def _matches(accessible, role, name, predicate):
    return (accessible is not None
            and (role is None or accessible.getRoleName() == role)
            and (name is None or accessible.name == name)
            and (predicate is None or predicate(accessible)))


def find_accessibles(root, role=None, name=None, predicate=None):
    """Every accessible below root (depth first, in tree order) that matches."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node is not root and _matches(node, role, name, predicate):
            found.append(node)
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        stack.extend(reversed(children))
    return found


def find_accessible(root, role=None, name=None, predicate=None):
    matches = find_accessibles(root, role, name, predicate)
    return matches[0] if matches else None


def text(accessible):
    """The whole text of a text field."""
    return accessible.queryText().getText(0, -1)


def set_text(accessible, value):
    """Replaces a field's text (the program sees textChanged, not textEdited)."""
    if not accessible.queryEditableText().setTextContents(value):
        raise SessionError(f"could not set the text of {accessible.name!r}")


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible, action_name=None, wait_for_reply=True):
    """Runs an accessible action ("Press" for buttons and menu items,
    "Toggle" for check boxes; by default the first one offered).

    A push button acts about 100 ms later: poll for its effect. An action that
    opens a modal dialog does not reply until the dialog closes: pass
    wait_for_reply=False to give up on the reply at once.
    """
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name is None:
        if not names:
            raise SessionError(f"{accessible.name!r} offers no action")
        index = 0
    elif action_name in names:
        index = names.index(action_name)
    else:
        raise SessionError(f"{accessible.name!r} has no action {action_name!r}: {names}")
    if wait_for_reply:
        action.doAction(index)
        return
    from gi.repository import Atspi  # pylint: disable=import-outside-toplevel
    # Both limits short: during its first seconds a program's calls wait for
    # the start-up limit, not the call limit.
    Atspi.set_timeout(200, 200)
    try:
        action.doAction(index)
    except Exception:  # pylint: disable=broad-except - the reply never comes
        pass
    finally:
        Atspi.set_timeout(_ATSPI_CALL_MS, _ATSPI_STARTUP_MS)


def has_state(accessible, state_name):
    """Whether an accessible is in a state, by pyatspi name ("checked", "focused")."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    state = getattr(pyatspi, "STATE_" + state_name.upper().replace(" ", "_"))
    return accessible.getState().contains(state)


def extents(accessible):
    """(x, y, width, height) of an accessible on the screen."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(box):
    """The middle point of an (x, y, width, height) box."""
    x, y, width, height = box
    return x + width // 2, y + height // 2


# ------------------------------------------------------------------- helpers
def threading_main():
    import threading  # pylint: disable=import-outside-toplevel
    return threading.current_thread() is threading.main_thread()


def _raise_on_signal(signum, _frame):
    raise SystemExit(128 + signum)


def run_tests(time_limit=120):
    """Runs the unittest cases of the calling script under a time limit: when
    it passes, the running test fails and the session is still torn down,
    which a kill from outside would not allow."""
    import unittest  # pylint: disable=import-outside-toplevel

    def expire(_signum, _frame):
        raise SessionError(f"the desktop test ran longer than {time_limit} s")
    signal.signal(signal.SIGALRM, expire)
    signal.alarm(time_limit)
    try:
        # A runner without its own warning filter: the accessibility
        # bindings' deprecation notices are not ours to act on.
        runner = unittest.TextTestRunner(verbosity=2, warnings=None)
        program = unittest.main(argv=sys.argv[:1], exit=False, testRunner=runner)
    finally:
        signal.alarm(0)
    sys.exit(0 if program.result.wasSuccessful() else 1)


def program_argument(usage):
    """The path of the program under test, from the command line."""
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        sys.stderr.write(f"usage: {usage}\n")
        sys.exit(2)
    return os.path.abspath(sys.argv[1])
