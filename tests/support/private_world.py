#!/usr/bin/python3
"""A private world for a program under test, so that nothing of the caller's desktop reaches
it and nothing of it reaches the caller's desktop.

A world is a folder of its own with a fresh HOME (and XDG_CONFIG_HOME, XDG_DATA_HOME,
XDG_CACHE_HOME under it) and an XDG_RUNTIME_DIR (mode 0700); a virtual X server (Xvfb, on a
display number it picks itself, with a cookie of its own); a window manager where one is asked
for; and a D-Bus session bus of its own, which starts the AT-SPI bus on demand. Where asked for,
a Wayland desktop runs in the X server (weston or mutter, nested, with a seat taken from the X
server's keyboard and pointer, and a runtime folder of its own), and the program speaks Wayland
to it instead of X; otherwise a Qt program speaks X (the xcb platform). Its environment is built from nothing but PATH, the locale, the sanitizers'
options and ZUMPO_* settings of the caller. Everything started in it is ended with it, even
on failure.

As a module:

    with World(window_manager="openbox") as world:
        subprocess.run([program], env=world.env)
        world.spawn(["xdotool", ...])   # ended with the world

As a command, for shell scripts and CTest:

    private_world.py [--wm openbox] [--atspi] [--weston | --mutter] [--keep] -- COMMAND ...

runs COMMAND in a new world and exits with its status (128 + N for signal N). Exit status 77
means a tool the world needs is missing.
"""

import argparse
import ctypes
import os
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

UNAVAILABLE = 77
START_LIMIT = float(os.environ.get("ZUMPO_WORLD_START_LIMIT", "60"))
ATSPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The nested Wayland desktop's output, inside the X server's screen.
NESTED_SIZE = (1024, 768)
WAYLAND_DESKTOPS = ("weston", "mutter")

# What the caller's environment may give the world: nothing that names a desktop, a bus, a
# display or a home.
KEPT = {"PATH", "LD_LIBRARY_PATH", "LANG", "LANGUAGE", "TZ", "TERM", "USER", "LOGNAME", "TMPDIR"}
KEPT_PREFIXES = ("LC_", "ASAN_", "UBSAN_", "LSAN_", "MSAN_", "TSAN_", "ZUMPO_")
# Every process of a world carries its folder in this variable: what is left of the world when
# its own processes have ended (a service the bus started) is found by it.
MARKER = "ZUMPO_PRIVATE_WORLD"


class Unavailable(Exception):
    """A tool the world needs is not installed."""


class WorldError(Exception):
    """The world could not be built."""


def _die_with_parent():
    # A world whose owner is killed outright (a CTest timeout) does not outlive it.
    PR_SET_PDEATHSIG = 1
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except (OSError, AttributeError):
        pass


def clean_environment(source=None):
    source = os.environ if source is None else source
    return {k: v for k, v in source.items() if k in KEPT or k.startswith(KEPT_PREFIXES)}


class World:
    def __init__(self, window_manager=None, atspi=False, weston=False, mutter=False,
                 prefix="zumpo-world-", keep=False):
        if weston and mutter:
            raise ValueError("one Wayland desktop at a time")
        self.window_manager = window_manager
        self.atspi = atspi
        self.wayland_desktop = "weston" if weston else "mutter" if mutter else None
        self.keep = keep
        missing = [t for t in self.tools() if shutil.which(t) is None]
        if missing:
            raise Unavailable("missing " + ", ".join(missing))
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.env = None
        self.display = None

    def tools(self):
        tools = ["Xvfb", "xauth", "dbus-daemon"]
        if self.window_manager:
            tools += [self.window_manager, "xprop"]
        if self.atspi:
            tools += [ATSPI_LAUNCHER, "dbus-send"]
        if self.wayland_desktop:
            tools += [self.wayland_desktop]
        return tools

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def path(self, *parts):
        return os.path.join(self.work, *parts)

    def log_file(self, name):
        return open(self.path(name), "wb")

    def start(self):
        self.env = self._environment()
        self._start_x_server()
        self._start_session_bus()
        if self.window_manager:
            self._start_window_manager()
        if self.atspi:
            self._start_atspi_bus()
        if self.wayland_desktop:
            self._start_wayland_desktop()

    def _environment(self):
        home = self.path("home")
        runtime = self.path("run")
        os.makedirs(home, mode=0o700)
        os.makedirs(runtime, mode=0o700)
        os.chmod(runtime, 0o700)  # whatever the umask
        env = clean_environment()
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            MARKER: self.work,
        })
        env.setdefault("LANG", "C.UTF-8")
        return env

    def spawn(self, args, log=None, **options):
        """Starts args in the world, in a process group of its own; ended with the world."""
        if log is not None:
            options.setdefault("stdout", self.log_file(log))
            options.setdefault("stderr", subprocess.STDOUT)
        options.setdefault("stdin", subprocess.DEVNULL)
        options.setdefault("env", self.env)
        process = subprocess.Popen(args, start_new_session=True, preexec_fn=_die_with_parent,
                                   **options)
        self.processes.append(process)
        return process

    def _read_line(self, fd, what, log):
        """The first line a starting server writes to fd, which the caller has closed."""
        data = b""
        deadline = time.monotonic() + START_LIMIT
        try:
            while not data.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise WorldError("%s did not start within %.0f s (see %s)"
                                     % (what, START_LIMIT, self.path(log)))
                ready, _, _ = select.select([fd], [], [], min(left, 1.0))
                if ready:
                    chunk = os.read(fd, 256)
                    if not chunk:
                        raise WorldError("%s did not start (see %s)" % (what, self.path(log)))
                    data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    def _start_x_server(self):
        auth = self.path("Xauthority")
        cookie = secrets.token_hex(16)
        open(auth, "wb").close()
        # The server reads its cookie as it starts, before its display number is known; the
        # entry under the number, for the clients, follows.
        subprocess.run(["xauth", "-q", "-f", auth, "add", ":0", "MIT-MAGIC-COOKIE-1", cookie],
                       check=True, env=self.env)
        read_end, write_end = os.pipe()
        # No reset when the last client leaves: the window manager's start is awaited by
        # clients that come and go, and a reset then drops a manager still connecting.
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-dpi", "96", "-nolisten", "tcp", "-noreset", "-auth", auth],
                   log="xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        number = self._read_line(read_end, "the X server", "xvfb.log")
        if not number.isdigit():
            raise WorldError("the X server gave no display number (see %s)" % self.path("xvfb.log"))
        self.display = ":" + number
        subprocess.run(["xauth", "-q", "-f", auth, "add", self.display, "MIT-MAGIC-COOKIE-1",
                        cookie], check=True, env=self.env)
        # A Qt program speaks X unless a Wayland desktop is started.
        self.env.update({"DISPLAY": self.display, "XAUTHORITY": auth, "QT_QPA_PLATFORM": "xcb"})

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        socket = self.path("run", "bus")
        self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    "--address=unix:path=" + socket, "--print-address=%d" % write_end],
                   log="dbus.log", pass_fds=(write_end,))
        os.close(write_end)
        address = self._read_line(read_end, "the D-Bus session bus", "dbus.log")
        if not address:
            raise WorldError("the D-Bus session bus gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _wait(self, condition, what):
        deadline = time.monotonic() + START_LIMIT
        while not condition():
            if time.monotonic() > deadline:
                raise WorldError("%s within %.0f s" % (what, START_LIMIT))
            time.sleep(0.05)

    def window_manager_running(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True)
        return "window id" in result.stdout

    def _start_window_manager(self):
        args = [self.window_manager]
        if self.window_manager == "openbox":
            args.append("--sm-disable")
        process = self.spawn(args, log="window-manager.log")

        def running():
            if process.poll() is not None:
                # The world's folder goes with it: what the manager said is told here.
                with open(self.path("window-manager.log"), errors="replace") as log:
                    said = log.read()[-2000:]
                raise WorldError("the window manager ended at its start:\n" + said)
            return self.window_manager_running()

        self._wait(running, "the window manager did not start")

    def _start_atspi_bus(self):
        # The session bus starts it at the first question for its address; asked here, it
        # is up before the program looks for it.
        self._wait(self._atspi_bus_running, "the AT-SPI bus did not start")

    def _atspi_bus_running(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return result.returncode == 0

    def _wayland_desktop_command(self):
        width, height = NESTED_SIZE
        if self.wayland_desktop == "weston":
            # Nested in the X server, weston has a seat (the X server's keyboard and pointer):
            # headless weston has none, and Qt 6.4 crashes at the first key typed into a line
            # edit there, and no window becomes active.
            return ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                    "--idle-time=0", "--socket=wayland-0", "--width=%d" % width,
                    "--height=%d" % height], {}
        # mutter as GNOME runs it on Wayland, without GNOME Shell and without XWayland, so
        # that the program cannot fall back to X. Its nested output takes its size from the
        # variable.
        return ["mutter", "--nested", "--wayland", "--no-x11", "--wayland-display=wayland-0"], \
            {"MUTTER_DEBUG_DUMMY_MODE_SPECS": "%dx%d" % (width, height)}

    def _start_wayland_desktop(self):
        name = self.wayland_desktop
        runtime = self.path(name + "-run")
        os.makedirs(runtime, mode=0o700)
        os.chmod(runtime, 0o700)
        args, extra = self._wayland_desktop_command()
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, **extra)
        process = self.spawn(args, log=name + ".log", env=env)
        socket = os.path.join(runtime, "wayland-0")

        def listening():
            if process.poll() is not None:
                raise WorldError("%s ended at its start (see %s)"
                                 % (name, self.path(name + ".log")))
            return os.path.exists(socket)

        self._wait(listening, name + " did not start")
        # The program reaches the desktop through the socket and nothing of X: it speaks
        # Wayland or fails.
        self.env["WAYLAND_DISPLAY"] = socket
        self.env["QT_QPA_PLATFORM"] = "wayland"
        for name in ("DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)

    def _stragglers(self):
        """The processes left of this world: those that carry its marker."""
        found = []
        wanted = ("%s=%s" % (MARKER, self.work)).encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if wanted in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def stop(self):
        """Ends every process of the world, the last started first, and removes its folder."""
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        self.processes = []
        for pid in self._stragglers():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.keep:
            print("the private world is kept in " + self.work, file=sys.stderr)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(
        description="Runs a command in a private world: its own X server, D-Bus session bus, "
                    "AT-SPI bus, XDG_RUNTIME_DIR and HOME.")
    parser.add_argument("--wm", metavar="PROGRAM", help="a window manager to start (openbox)")
    parser.add_argument("--atspi", action="store_true",
                        help="start the AT-SPI bus before the command")
    desktops = parser.add_mutually_exclusive_group()
    desktops.add_argument("--weston", action="store_true",
                          help="run a Wayland desktop (weston, nested in the X server) and give "
                               "the command its socket instead of the X display")
    desktops.add_argument("--mutter", action="store_true",
                          help="the same with mutter (nested, Wayland only, no XWayland)")
    parser.add_argument("--keep", action="store_true", help="keep the world's folder and logs")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")

    # A termination ends the world too.
    def interrupted(number, _frame):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, interrupted)
    try:
        world = World(window_manager=args.wm, atspi=args.atspi, weston=args.weston,
                      mutter=args.mutter, keep=args.keep)
    except Unavailable as missing:
        print("SKIP: the private world cannot be built here: %s" % missing, flush=True)
        return UNAVAILABLE
    try:
        with world:
            status = subprocess.call(command, env=world.env, preexec_fn=_die_with_parent)
    except WorldError as error:
        print("error: %s" % error, file=sys.stderr, flush=True)
        return 1
    return 128 - status if status < 0 else status


if __name__ == "__main__":
    sys.exit(main())
