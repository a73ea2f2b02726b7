#!/usr/bin/env python3
"""A random learner from outside the process.

Starts the built program in a private world of its own (private_world.py: Xvfb on a free
display, the Openbox window manager, a D-Bus session bus, a fresh HOME) and plays it with
real X key and mouse events (xdotool) at a fast learner's speed: access keys, quick access-key combinations, Tab, answers typed right and
wrong with the ASCII keys that give Hungarian letters, Enter, clicks on controls and into the
text, message boxes read and closed, windows switched and closed by the window manager.

A fixed opening tour comes first: exercises 1, 2 and 4 opened from the menu one after the
other, in each Start, a wrong answer and its message box, Exit; then End on the menu and a new
start. It fails when a window of the tour does not come.

The program keeps its learner's record in the world's fresh HOME. Once the tour has ended the
program, and again at the very end, the record must pass SQLite's integrity check and hold
the tour's three wrong answers, each in its exercise and run (at the end only if the learner
never reached My progress, whose Forget may have emptied it).

It fails when the program ends abnormally (a signal or a non-zero exit status), when its
standard error holds a sanitizer report, when one of its windows stops answering the window
manager's ping (_NET_WM_PING, sent every few seconds), when the main menu and an exercise
window, or two exercise windows, stay on screen together, or when it keeps running with no
window left. A program ended by the learner ("&End", or every window closed) is started
again, as a learner would.

    outside_learner.py PROGRAM [--seconds N] [--seed N] [--keep-running] [--memory-every N]

ZUMPO_OUTSIDE_SECONDS sets the length (default 60 s) and ZUMPO_OUTSIDE_SEED the seed (by
default one is drawn). With --keep-running the learner leaves the program open, as one who
keeps it for a term: it never presses End nor closes a window by its frame. --memory-every N
prints the program's resident memory (VmRSS) every N seconds of the random part. The seed is printed; the same seed plays the same learner again, but
what it meets depends on the timing of each run, so a failure may take a few runs to come
back. Every event is logged to outside-learner-seed-<seed>.log in the working directory. The program's sanitizer options are taken from the environment,
with UBSan told to halt on its first report; its standard error is kept and searched for
sanitizer reports.

Exit status: 0 passed, 1 failed, 77 skipped (the display tools cannot run here).
"""

import argparse
import os
import random
import re
import secrets
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_world import Unavailable, World, WorldError  # noqa: E402

SKIP = 77

try:
    from Xlib import X, Xatom, display, error as xerror
    from Xlib.protocol import event as xevent
except ImportError:
    # Debian's python3-xlib serves the system's interpreter; another python3 first on the
    # PATH (a pyenv, a virtualenv) does not see it.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    X = None

# How long a window may take to answer a ping, and the program to end once its last window
# has gone: generous, for a sanitizer build on a loaded machine.
PING_EVERY = 3.0
PING_LIMIT = 15.0
NO_WINDOW_LIMIT = 15.0
START_LIMIT = 30.0
# The main menu and the exercise windows come one at a time; in a move between two of them
# both are on screen for an instant only.
SEVERAL_MAIN_LIMIT = 3.0

MENU_TITLE = "  Zump\u00f3! --- 11. lecke"
ABOUT_TITLE = "  About Zump\u00f3!"
BACKGROUND_TITLE = "   Z U M P \u00d3  !"

# Places of the controls a learner clicks, in twips of the client area (1440 to the inch,
# 15 to a pixel at 96 dpi): left, top, width, height.
TWIPS_PER_PIXEL = 15
CLIENT_SIZE = {
    "menu": (5985, 6915),
    "d1": (9210, 5880),
    "d4": (9225, 5880),
    "d5": (9210, 5880),
    "about": (5445, 3405),
}


def grid(lefts, fourth):
    widths = [615, 615, 615, fourth]
    row1 = {name: (lefts[i], 0, widths[i], 495) for i, name in enumerate(["1a", "1b", "1c", "1a-c"])}
    row2 = {name: (lefts[i], 480, widths[i], 495) for i, name in enumerate(["2", "blank 2", "4", "blank 4"])}
    return {**row1, **row2}


CONTROLS = {
    "menu": {
        **{
            "row " + name: (240, top, 1215, 510)
            for name, top in zip(
                ["1a", "1b", "1c", "1a-c", "2", "3", "4", "6"], range(1200, 5401, 600)
            )
        },
        "End": (2280, 6240, 1215, 495),
    },
    "d1": {
        "Start": (0, 0, 1095, 495),
        "Solution": (1080, 0, 1095, 495),
        "Exit": (2160, 0, 1095, 495),
        "Help": (3240, 0, 1095, 495),
        **grid([6600, 7200, 7800, 8400], 855),
        "history": (240, 1080, 8655, 2535),
        "answer box": (3840, 4200, 2415, 495),
        "Next": (4200, 4800, 1215, 495),
        "Plus": (7320, 4800, 735, 495),
        "Char": (120, 5280, 735, 495),
    },
    "d4": {
        "Start": (0, 0, 1215, 495),
        "Help": (1200, 0, 1215, 495),
        "Exit": (2400, 0, 1215, 495),
        "Solution": (3600, 0, 1215, 495),
        **grid([6720, 7320, 7920, 8520], 735),
        "log": (240, 960, 8775, 2175),
        "opening": (0, 3960, 2775, 405),
        "answer box": (2760, 3960, 3255, 405),
        "rest": (6000, 3960, 3135, 405),
        "Next": (4080, 4440, 1215, 495),
        "Plus": (8160, 4920, 975, 495),
        "Char": (120, 5400, 855, 495),
    },
    "d5": {
        "Start": (0, 0, 1095, 495),
        "Solution": (1080, 0, 1095, 495),
        "Help": (2160, 0, 1095, 495),
        "Exit": (3240, 0, 1095, 495),
        **grid([6600, 7200, 7800, 8400], 855),
        "Next": (3840, 5040, 1095, 495),
        "Char": (0, 5400, 735, 495),
    },
    "about": {
        "OK": (360, 2760, 855, 375),
        "information icon": (4800, 2760, 360, 360),
    },
}
# The text of exercise 4: nine rows of gaps and fixed pieces.
GAP_TEXT_AREA = (0, 1080, 9210, 4275)

ACCESS_KEYS = {
    "menu": "abc1234",
    "d1": "sonpcheabc124",
    "d4": "slnpcheabc124",
    "d5": "soncheabc124",
    "about": "o",
}

# Keys of an English keyboard that the answer boxes turn into Hungarian letters, as xdotool
# names them; the letters themselves, typed on a Hungarian layout.
ASCII_KEYSYMS = {
    "'": "apostrophe", ";": "semicolon", "`": "grave", "=": "equal", "0": "0",
    "[": "bracketleft", "]": "bracketright", "-": "minus", "\\": "backslash",
    '"': "quotedbl", ":": "colon", "~": "asciitilde", "+": "plus", ")": "parenright",
    "{": "braceleft", "}": "braceright", "_": "underscore", "|": "bar", " ": "space",
    ".": "period", ",": "comma", "?": "question", "*": "asterisk",
}
HUNGARIAN_KEYSYMS = [
    "aacute", "eacute", "iacute", "oacute", "odiaeresis", "odoubleacute", "uacute",
    "udiaeresis", "udoubleacute", "Aacute", "Eacute", "Odiaeresis", "Udiaeresis",
]

# What a learner types behind the word in the box: the endings of the three persons, some
# with the keys for ü, ö, á, é, and a few slips.
ENDINGS = [
    "nk", "unk", "-nk", "'nk", ";nk", "tok", "otok", "atok", "etek", "0t0k", "'tok", ";tek",
    "uk", "juk", "-k", "j-k", "'juk", ";j-k", "unkban", "j-kb[l", "uk'", "tek", "nk ",
]
PRONOUNS = ["Nek-nk", "Nektek", "Nekik", ")n0knek", "nek-nk", "Nekunk", "Neki"]


def keysym(ch):
    if ch.isalnum() and ch.isascii():
        return ch
    return ASCII_KEYSYMS.get(ch, "space")


class Failure(Exception):
    pass


class Log:
    def __init__(self, path):
        self.file = open(path, "w", encoding="utf-8")
        self.start = time.monotonic()
        self.recent = []

    def __call__(self, text):
        line = "%8.3f %s" % (time.monotonic() - self.start, text)
        self.file.write(line + "\n")
        self.file.flush()
        self.recent.append(line)
        del self.recent[:-120]


class Screen:
    """What the learner sees of the program: its windows, which one is active, and whether
    each still answers the window manager's ping."""

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        # The pongs come back to the root window, to those that listen for its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        atom = lambda n: self.display.intern_atom(n)
        self.WM_PROTOCOLS = atom("WM_PROTOCOLS")
        self.WM_DELETE_WINDOW = atom("WM_DELETE_WINDOW")
        self.NET_WM_PING = atom("_NET_WM_PING")
        self.NET_CLIENT_LIST = atom("_NET_CLIENT_LIST")
        self.NET_ACTIVE_WINDOW = atom("_NET_ACTIVE_WINDOW")
        self.NET_WM_PID = atom("_NET_WM_PID")
        self.NET_WM_NAME = atom("_NET_WM_NAME")
        self.UTF8_STRING = atom("UTF8_STRING")
        self.NET_WM_WINDOW_TYPE = atom("_NET_WM_WINDOW_TYPE")
        self.DIALOG = atom("_NET_WM_WINDOW_TYPE_DIALOG")
        self.NET_SUPPORTING_WM_CHECK = atom("_NET_SUPPORTING_WM_CHECK")
        self.WM_STATE = atom("WM_STATE")
        self.next_token = 1
        self.pings = {}  # token -> (window id, title, time sent)
        self.last_ping = 0.0

    def wm_running(self):
        prop = self.root.get_full_property(self.NET_SUPPORTING_WM_CHECK, Xatom.WINDOW)
        return prop is not None and len(prop.value) > 0

    def windows(self, pid):
        """The program's managed windows: (id, kind, title, x, y, width, height), boxes last."""
        found = []
        try:
            prop = self.root.get_full_property(self.NET_CLIENT_LIST, Xatom.WINDOW)
        except xerror.XError:
            return found
        for wid in (prop.value if prop else []):
            w = self.display.create_resource_object("window", wid)
            try:
                owner = w.get_full_property(self.NET_WM_PID, Xatom.CARDINAL)
                if not owner or owner.value[0] != pid:
                    continue
                name = w.get_full_property(self.NET_WM_NAME, self.UTF8_STRING)
                title = name.value.decode("utf-8", "replace") if name else ""
                types = w.get_full_property(self.NET_WM_WINDOW_TYPE, Xatom.ATOM)
                geometry = w.get_geometry()
                origin = self.root.translate_coords(w, 0, 0)
            except xerror.XError:
                continue  # gone meanwhile
            dialog = bool(types) and self.DIALOG in types.value
            found.append((wid, kind_of(title, dialog), title, origin.x, origin.y,
                          geometry.width, geometry.height))
        found.sort(key=lambda w: w[1] == "box")
        return found

    def minimized(self, wid):
        """The window is iconic: off the screen until something brings it back."""
        w = self.display.create_resource_object("window", wid)
        try:
            state = w.get_full_property(self.WM_STATE, self.WM_STATE)
        except xerror.XError:
            return False
        return bool(state) and len(state.value) > 0 and state.value[0] == 3  # IconicState

    def active(self):
        prop = self.root.get_full_property(self.NET_ACTIVE_WINDOW, Xatom.WINDOW)
        return prop.value[0] if prop and len(prop.value) else 0

    def ping(self, windows):
        now = time.monotonic()
        for wid, kind, title, *_ in windows:
            token = self.next_token
            self.next_token += 1
            w = self.display.create_resource_object("window", wid)
            message = xevent.ClientMessage(
                window=w, client_type=self.WM_PROTOCOLS,
                data=(32, [self.NET_WM_PING, token, wid, 0, 0]))
            try:
                w.send_event(message, event_mask=0)
            except xerror.XError:
                continue
            self.pings[token] = (wid, "%s \"%s\"" % (kind, title), now)
        self.display.flush()
        self.last_ping = now

    def collect_pongs(self):
        while self.display.pending_events():
            e = self.display.next_event()
            if e.type == X.ClientMessage and e.client_type == self.WM_PROTOCOLS:
                _, data = e.data
                if data[0] == self.NET_WM_PING:
                    self.pings.pop(data[1], None)

    def unanswered(self, live_ids):
        """The pings past their limit to windows that are still there."""
        now = time.monotonic()
        late = []
        for token, (wid, label, sent) in list(self.pings.items()):
            if wid not in live_ids:
                del self.pings[token]
            elif now - sent > PING_LIMIT:
                late.append((label, now - sent))
        return late

    def ask_to_close(self, wid):
        """What the frame's close button does: WM_DELETE_WINDOW."""
        w = self.display.create_resource_object("window", wid)
        message = xevent.ClientMessage(
            window=w, client_type=self.WM_PROTOCOLS,
            data=(32, [self.WM_DELETE_WINDOW, X.CurrentTime, 0, 0, 0]))
        try:
            w.send_event(message, event_mask=0)
            self.display.flush()
        except xerror.XError:
            pass


def kind_of(title, dialog):
    if dialog:
        return "box"
    if title == MENU_TITLE:
        return "menu"
    if title == ABOUT_TITLE:
        return "about"
    if title == BACKGROUND_TITLE:
        return "background"
    if title.endswith(": 1."):
        return "d1"
    if title.endswith(": 2.") or title == " ":
        return "d4"
    if title.endswith(": 4."):
        return "d5"
    return "other"


SANITIZER_REPORT = re.compile(
    r"ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


# The wrong answer the tour types in each exercise, as the record keeps it: exercise, variant,
# the gap's number in exercise 4 (the first gap holds the focus after Start), and the texts it
# may have been checked as (exercise 2 gives a pronoun item's answer its capital).
TOUR_ANSWERS = [("1", "1a", None, ("x",)), ("2", "2", None, ("x", "X")), ("4", "4", 1, ("x",))]


def record_path(env):
    return os.path.join(env["XDG_DATA_HOME"], "zumpo", "record.sqlite")


def check_record(path, tour_answers=True):
    """Raises unless the record passes the integrity check and holds the tour's answers, each
    rejected and in a run of its exercise and variant. Returns the number of answers."""
    if not os.path.exists(path):
        raise Failure("the program made no record at %s" % path)
    # Read only, as a second program would; the program itself may still be running.
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=15)
    try:
        status = db.execute("PRAGMA integrity_check").fetchall()
        if status != [("ok",)]:
            raise Failure("the record fails the integrity check: %r" % status[:5])
        if tour_answers:
            for exercise, variant, number, typed in TOUR_ANSWERS:
                rows = db.execute(
                    "SELECT a.typed, a.item_number FROM answers AS a JOIN runs AS r ON a.run = r.id"
                    " WHERE a.exercise = ? AND a.variant = ? AND a.verdict = 'rejected'"
                    " AND r.exercise = a.exercise AND r.variant = a.variant ORDER BY a.id LIMIT 1",
                    (exercise, variant)).fetchall()
                if not rows or rows[0][0] not in typed or (number and rows[0][1] != number):
                    raise Failure("the record lacks the tour's wrong answer in exercise %s: %r"
                                  % (exercise, rows))
        return db.execute("SELECT count(*) FROM answers").fetchone()[0]
    except sqlite3.Error as error:
        raise Failure("the record cannot be read: %s" % error)
    finally:
        db.close()


class Program:
    def __init__(self, path, env, workdir, log):
        self.path = path
        self.env = env
        self.workdir = workdir
        self.log = log
        self.process = None
        self.starts = 0
        self.stderr_path = None

    def start(self):
        self.starts += 1
        self.stderr_path = os.path.join(self.workdir, "program-%d.stderr" % self.starts)
        self.process = subprocess.Popen(
            [self.path], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(self.stderr_path, "w"))
        self.log("program started (pid %d)" % self.process.pid)

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def check(self):
        """Raises on a sanitizer report; returns the exit status once it has ended."""
        text = self.stderr()
        if SANITIZER_REPORT.search(text):
            time.sleep(1)  # let the report finish
            raise Failure("sanitizer report on the program's standard error:\n" + self.stderr()[-6000:])
        status = self.process.poll()
        if status is not None and status != 0:
            what = "signal %s" % signal.Signals(-status).name if status < 0 else "exit status %d" % status
            raise Failure("the program ended abnormally (%s); its standard error:\n%s" % (what, text[-6000:]))
        return status

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Learner:
    def __init__(self, rng, screen, program, env, log, keep_running=False):
        self.rng = rng
        self.keep_running = keep_running
        self.screen = screen
        self.program = program
        self.env = env
        self.log = log
        self.windows = []
        self.box_seen = {}  # box id -> time first seen, time the learner acts
        self.no_window_since = None
        self.several_main_since = None
        self.saw_progress = False
        self.actions = 0
        self.boxes_closed = 0

    # -- input ---------------------------------------------------------------------------

    def pause(self, quick=False):
        """The time between two events: never over 150 ms, mostly under 100 ms."""
        if quick:
            return self.rng.uniform(0.0, 0.06)
        return self.rng.uniform(0.0, 0.03) if self.rng.random() < 0.4 else self.rng.uniform(0.03, 0.15)

    def xdotool(self, chain, label):
        self.log(label + "  [" + " ".join(chain) + "]")
        subprocess.run(["xdotool"] + chain, env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)

    def keys(self, keys, label, quick=False):
        chain = []
        for i, k in enumerate(keys):
            if i:
                chain += ["sleep", "%.3f" % self.pause(quick and i == 1)]
            chain += ["key", k]
        chain += ["sleep", "%.3f" % self.pause()]
        self.xdotool(chain, label)

    def type_text(self, text, label, end="Return"):
        keys = [keysym(c) for c in text]
        if end:
            keys.append(end)
        self.keys(keys, label)

    def click(self, window, twips=None, label="", point=None):
        wid, kind, title, x, y, width, height = window
        if point is None:
            left, top, w, h = twips
            client_w, client_h = CLIENT_SIZE.get(kind, (width * TWIPS_PER_PIXEL, height * TWIPS_PER_PIXEL))
            scale = width / (client_w / TWIPS_PER_PIXEL)
            # The menu bar, where there is one, lies above the client area.
            top_offset = height - client_h / TWIPS_PER_PIXEL * scale
            px = x + (left + self.rng.uniform(0.2, 0.8) * w) / TWIPS_PER_PIXEL * scale
            py = y + top_offset + (top + self.rng.uniform(0.2, 0.8) * h) / TWIPS_PER_PIXEL * scale
        else:
            px, py = x + point[0], y + point[1]
        self.xdotool(["mousemove", str(int(px)), str(int(py)), "click", "1",
                      "sleep", "%.3f" % self.pause()], "click %s on %s" % (label, kind))

    # -- the learner's moves ---------------------------------------------------------------

    def refresh(self):
        self.windows = self.screen.windows(self.program.process.pid)
        self.saw_progress = self.saw_progress or any(
            w[2].endswith(": My progress") for w in self.windows)
        return self.windows

    def window_of(self, wid):
        for w in self.windows:
            if w[0] == wid:
                return w
        return None

    def play(self):
        self.actions += 1
        windows = self.refresh()
        if not windows:
            return self.wait_for_windows()
        self.no_window_since = None
        self.check_main_windows(windows)
        minimized = [w for w in windows if self.screen.minimized(w[0])]
        if minimized and self.rng.random() < 0.5:
            # As from a task bar: a box last, so it comes back before its window.
            return self.xdotool(["windowactivate", str(minimized[-1][0]), "sleep", "%.3f" % self.pause()],
                                "bring back the minimized %s" % minimized[-1][1])
        boxes = [w for w in windows if w[1] == "box"]
        if boxes:
            return self.at_box(boxes[-1])
        active = self.window_of(self.screen.active())
        if active is None or active[1] in ("background", "other"):
            mains = [w for w in windows if w[1] not in ("background", "other")]
            if mains and self.rng.random() < 0.95:
                return self.switch_to(self.rng.choice(mains))
            if active is None:
                return self.switch_to(self.rng.choice(windows))
        self.in_window(active)

    def check_main_windows(self, windows):
        mains = [w for w in windows if w[1] in ("menu", "d1", "d4", "d5")]
        if len(mains) < 2:
            self.several_main_since = None
            return
        now = time.monotonic()
        if self.several_main_since is None:
            self.several_main_since = now
        elif now - self.several_main_since > SEVERAL_MAIN_LIMIT:
            raise Failure("%s on screen together for %.0f s" % (
                " and ".join(w[1] for w in mains), now - self.several_main_since))

    def wait_for_windows(self):
        now = time.monotonic()
        if self.no_window_since is None:
            self.no_window_since = now
        elif now - self.no_window_since > NO_WINDOW_LIMIT and self.program.process.poll() is None:
            raise Failure("the program runs on with no window on screen for %.0f s" % (now - self.no_window_since))
        time.sleep(0.05)

    def switch_to(self, window):
        roll = self.rng.random()
        wid, kind, title, x, y, width, height = window
        if roll < 0.5:
            # A click on the title bar of the frame.
            self.xdotool(["mousemove", str(x + width // 2), str(max(0, y - 8)), "click", "1",
                          "sleep", "%.3f" % self.pause()], "click the title bar of %s" % kind)
        elif roll < 0.8:
            self.xdotool(["windowactivate", str(wid), "sleep", "%.3f" % self.pause()], "activate %s" % kind)
        else:
            self.keys(["alt+Tab"], "Alt+Tab")

    def at_box(self, box):
        wid, kind, title, x, y, width, height = box
        now = time.monotonic()
        seen = self.box_seen.get(wid)
        if seen is None:
            roll = self.rng.random()
            reading = self.rng.uniform(0.04, 0.15) if roll < 0.15 else (
                self.rng.uniform(0.15, 0.8) if roll < 0.85 else self.rng.uniform(0.8, 2.0))
            self.box_seen[wid] = seen = [now, now + reading]
            self.log("a box \"%s\" comes up" % title)
        if self.screen.active() != wid and self.rng.random() < 0.5:
            return self.click(box, label="the box", point=(width // 2, height // 2))
        if now < seen[1]:
            roll = self.rng.random()
            if roll < 0.1:
                parents = [w for w in self.windows if w[1] not in ("box", "background")]
                if parents:
                    # The window behind a box takes no input; the learner tries anyway.
                    target = self.rng.choice(parents)
                    return self.click(target, point=(self.rng.randrange(target[5]), self.rng.randrange(target[6])),
                                      label="behind the box")
            if roll < 0.2:
                return self.keys([self.rng.choice(["alt+" + self.rng.choice("abcehns24"), "x", "Tab"])],
                                 "a stray key at the box")
            time.sleep(min(0.05, seen[1] - now))
            return
        seen[1] = now + self.rng.uniform(0.3, 0.9)  # in case this does not close it
        roll = self.rng.random()
        if roll < 0.45:
            self.keys(["Return"], "Enter on the box")
        elif roll < 0.6:
            self.keys(["space"], "Space on the box")
        elif roll < 0.7:
            self.keys(["Escape"], "Escape on the box")
        elif roll < 0.9:
            # The OK button stands in the box's lower right corner.
            self.click(box, label="the box's OK",
                       point=(int(width * self.rng.uniform(0.6, 0.95)), int(height * self.rng.uniform(0.72, 0.95))))
        else:
            self.keys(["alt+F4"], "Alt+F4 on the box")
        self.boxes_closed += 1

    def in_window(self, window):
        kind = window[1]
        exercise = kind in ("d1", "d4", "d5")
        others = [w for w in self.windows if w[0] != window[0]]
        moves = [
            # (weight, move): the exercise windows get most of the learner's time.
            (12, lambda: self.access_key(window)),
            (16 if exercise else 4, lambda: self.quick_keys(window)),
            (8, lambda: self.keys([self.rng.choice(self.moving_keys(kind))
                                   for _ in range(self.rng.randint(1, 3))], "moving keys")),
            (30 if exercise else 0, lambda: self.answer(window)),
            (18 if kind != "background" else 2, lambda: self.click_control(window)),
            (4, lambda: self.click(window, point=self.somewhere(window), label="somewhere")),
            (5 if others else 0, lambda: self.switch_to(self.rng.choice(others))),
            (2 if exercise else 0, lambda: self.keys(["alt+o", "t"], "Options, On Top")),
            (3 if kind == "menu" else 0,
             lambda: self.keys(["alt+h", self.rng.choice(["a", "Return", "Escape"])], "Help menu")),
            (0 if self.keep_running else 0.5,
             lambda: self.keys(["alt+F4"], "Alt+F4: closes %s by its frame" % kind)),
            (0.3 if kind == "menu" and not self.keep_running else 0, lambda: self.keys(["alt+e"], "Alt+E: End")),
        ]
        if kind == "about":
            moves = [
                (35, lambda: self.click(window, CONTROLS["about"]["information icon"], "the information icon")),
                (35, lambda: self.click(window, CONTROLS["about"]["OK"], "OK")),
                (10, lambda: self.keys(["alt+o"], "Alt+O")),
                (10, lambda: self.keys([self.rng.choice(["Tab", "Return", "space"])], "a key")),
                (10 if others else 0, lambda: self.switch_to(self.rng.choice(others))),
            ]
        weights = [m[0] for m in moves]
        self.rng.choices(moves, weights)[0][1]()

    def moving_keys(self, kind):
        keys = ["Tab", "shift+Tab", "Return", "space", "Escape", "Up", "End", "BackSpace"]
        if self.keep_running and kind == "menu":
            # Return or Space on the focused "&End" would end the program.
            keys = [k for k in keys if k not in ("Return", "space")]
        return keys

    def somewhere(self, window):
        """A point anywhere in the window; for a learner who keeps the program, off "&End"."""
        while True:
            point = (self.rng.randrange(window[5]), self.rng.randrange(window[6]))
            if not (self.keep_running and window[1] == "menu" and self.over_end(window, point)):
                return point

    def over_end(self, window, point):
        wid, kind, title, x, y, width, height = window
        client_w, client_h = CLIENT_SIZE["menu"]
        scale = width / (client_w / TWIPS_PER_PIXEL)
        top_offset = height - client_h / TWIPS_PER_PIXEL * scale
        left, top, w, h = CONTROLS["menu"]["End"]
        px, py = point[0] * TWIPS_PER_PIXEL / scale, (point[1] - top_offset) * TWIPS_PER_PIXEL / scale
        return left <= px <= left + w and top <= py <= top + h

    def access_key(self, window):
        letters = ACCESS_KEYS.get(window[1], "") + "xyz"
        letter = self.rng.choice(letters)
        self.keys(["alt+" + letter], "Alt+%s" % letter.upper())

    def quick_keys(self, window):
        # An access key, and another key before its click has come (a tenth of a second).
        letters = ACCESS_KEYS.get(window[1], "")
        if not letters:
            return self.access_key(window)
        first = "alt+" + self.rng.choice(letters)
        roll = self.rng.random()
        second = "Return" if roll < 0.45 else ("space" if roll < 0.55 else "alt+" + self.rng.choice(letters))
        if self.keep_running and window[1] == "menu" and second in ("Return", "space"):
            second = "alt+" + self.rng.choice(letters)
        self.keys([first, second], "quick keys %s, %s" % (first, second), quick=True)

    def click_control(self, window):
        controls = CONTROLS.get(window[1])
        if not controls:
            return self.click(window, point=(self.rng.randrange(window[5]), self.rng.randrange(window[6])),
                              label="somewhere")
        if window[1] == "menu":
            # "&End" ends the program: seldom.
            names = [n for n in controls if n != "End" or (not self.keep_running and self.rng.random() < 0.05)]
        else:
            # A run begins with Start.
            names = list(controls) + ["Start"] * 3
        name = self.rng.choice(names)
        self.click(window, controls[name], name)

    def answer(self, window):
        kind = window[1]
        if kind == "d5" and self.rng.random() < 0.4:
            self.click(window, GAP_TEXT_AREA, "into the text")
        elif kind in ("d1", "d4") and self.rng.random() < 0.3:
            self.click(window, CONTROLS[kind]["answer box"], "the answer box")
        roll = self.rng.random()
        end = self.rng.choice(["Return"] * 8 + ["Tab", None])
        if kind == "d4" and roll < 0.3:
            self.keys(["ctrl+a"], "Ctrl+A")
            return self.type_text(self.rng.choice(PRONOUNS), "a pronoun", end)
        if roll < 0.75:
            self.keys(["End"] + (["BackSpace"] if self.rng.random() < 0.2 else []), "to the end")
            return self.type_text(self.rng.choice(ENDINGS), "an ending", end)
        if roll < 0.9:
            text = "".join(self.rng.choice("abcdeghijklmnoprstuvz'`;=0[]-\\\"") for _ in range(self.rng.randint(1, 8)))
            return self.type_text(text, "random letters", end)
        letters = [self.rng.choice(HUNGARIAN_KEYSYMS) for _ in range(self.rng.randint(1, 3))]
        self.keys(letters + ([end] if end else []), "Hungarian letters")


# The fixed opening: from the menu into exercises 1, 2 and 4, one after the other, with the
# menu's access key, the window's kind and the number in its title.
OPENING_TOUR = [("alt+a", "d1", "1"), ("alt+2", "d4", "2"), ("alt+4", "d5", "4")]
# How long a window of the tour may take to come, for a sanitizer build on a loaded machine,
# and how long one on screen may stay inactive before the learner clicks it.
TOUR_LIMIT = 60.0
INACTIVE_LIMIT = 3.0


class OpeningTour:
    """Before the random part: in each exercise Start, a wrong answer typed and Enter, its
    message box closed, and Exit back to the menu; then End, and a new start. Fails where a
    window the learner should reach does not come, so a run cannot pass without the program's
    exercises."""

    def __init__(self, learner):
        self.learner = learner
        self.reached = []

    def keys(self, keys, label):
        chain = []
        for k in keys:
            chain += ["key", k, "sleep", "0.1"]
        self.learner.xdotool(chain, "tour: " + label)

    def on_screen(self):
        return ", ".join('%s "%s"' % (w[1], w[2]) for w in self.learner.windows) or "nothing"

    def reach(self, kinds, what, not_id=None):
        """Waits until the program's active window is of one of kinds (a main window the only
        main window on screen) and not the window not_id; returns it."""
        learner = self.learner
        deadline = time.monotonic() + TOUR_LIMIT
        seen_inactive = None
        while True:
            if learner.program.check() is not None:
                raise Failure("the program ended in the opening tour, before %s" % what)
            windows = learner.refresh()
            learner.check_main_windows(windows)
            active = learner.window_of(learner.screen.active())
            mains = [w for w in windows if w[1] in ("menu", "d1", "d4", "d5")]
            if (active and active[1] in kinds and active[0] != not_id
                    and (active[1] == "box" or mains == [active])):
                return active
            wanted = [w for w in windows if w[1] in kinds and w[0] != not_id]
            now = time.monotonic()
            if wanted and not any(w[1] == "box" for w in windows if w not in wanted):
                if seen_inactive is None:
                    seen_inactive = now
                elif now - seen_inactive > INACTIVE_LIMIT:
                    learner.xdotool(["windowactivate", str(wanted[-1][0]), "sleep", "0.2"],
                                    "tour: activates %s, on screen but not active" % wanted[-1][1])
                    seen_inactive = None
            if now > deadline:
                raise Failure("the opening tour never reached %s within %.0f s; on screen: %s"
                              % (what, TOUR_LIMIT, self.on_screen()))
            time.sleep(0.05)

    def wrong_answer(self, exercise, kind):
        """Start, a wrong answer and Enter; the boxes it brings (a hint on capitals may come
        before the wrong-answer message) closed with Enter one by one. Returns their titles."""
        self.keys(["alt+s"], "Start")
        self.keys(["ctrl+a", "x", "Return"], "a wrong answer")
        window = self.reach({"box"}, "the message box of a wrong answer in exercise %s" % exercise)
        titles = []
        while window[1] == "box":
            titles.append(window[2])
            if len(titles) > 3:
                raise Failure("a wrong answer in exercise %s brought more than 3 boxes" % exercise)
            self.keys(["Return"], "Enter on the box \"%s\"" % window[2])
            window = self.reach({kind, "box"}, "exercise %s again after its message box" % exercise,
                                not_id=window[0])
            if window[1] != "box":
                # The next box of the same answer comes after this one has gone.
                window = self.next_box(window)
        return titles

    def next_box(self, window, within=1.5):
        """A box that comes up within a moment, or else window."""
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            boxes = [w for w in self.learner.refresh() if w[1] == "box"]
            if boxes:
                return self.reach({"box"}, "the next message box")
            time.sleep(0.05)
        return window

    def run(self):
        self.reach({"menu"}, "the main menu at start")
        for key, kind, number in OPENING_TOUR:
            self.keys([key], "%s on the menu" % key.replace("alt+", "Alt+").upper())
            window = self.reach({kind}, "exercise %s from the menu" % number)
            if not window[2].endswith(": %s." % number):
                raise Failure("%s opened \"%s\", not exercise %s" % (key, window[2], number))
            boxes = self.wrong_answer(number, kind)
            self.keys(["alt+e"], "Exit")
            self.reach({"menu"}, "the main menu after exercise %s" % number)
            self.reached.append("exercise %s, %d box%s" % (number, len(boxes), "es" if len(boxes) > 1 else ""))
        # End on the menu ends the program, with no sanitizer report at its exit; the learner
        # starts it again.
        self.keys(["alt+e"], "Alt+E: End")
        program = self.learner.program
        deadline = time.monotonic() + TOUR_LIMIT
        while program.check() is None:
            if time.monotonic() > deadline:
                raise Failure("the program did not end within %.0f s of End on the menu" % TOUR_LIMIT)
            time.sleep(0.05)
        self.reached.append("End, status 0")
        answers = check_record(record_path(self.learner.env))
        self.reached.append("the record whole with its %d answers" % answers)
        program.start()
        return self.reach({"menu"}, "the main menu after a new start")


def tools_missing():
    missing = [t for t in ("openbox", "xdotool") if not shutil.which(t)]
    if X is None:
        missing.append("python3-xlib")
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=float(os.environ.get("ZUMPO_OUTSIDE_SECONDS", "60")))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep-running", action="store_true")
    parser.add_argument("--memory-every", type=float, default=0)
    args = parser.parse_args()
    seed = args.seed
    if seed is None:
        seed = int(os.environ.get("ZUMPO_OUTSIDE_SEED") or secrets.randbelow(10**9))
    print("seed %d, %.0f s (replay: ZUMPO_OUTSIDE_SEED=%d)" % (seed, args.seconds, seed), flush=True)

    missing = tools_missing()
    if missing:
        print("SKIP: cannot run the display tools here, missing: " + ", ".join(missing), flush=True)
        return SKIP
    if not os.access(args.program, os.X_OK):
        print("error: %s is not a program" % args.program, flush=True)
        return 1
    try:
        world = World(window_manager="openbox", prefix="zumpo-outside-")
    except Unavailable as why:
        print("SKIP: cannot build a private world here: %s" % why, flush=True)
        return SKIP

    log_path = os.path.abspath("outside-learner-seed-%d.log" % seed)
    log = Log(log_path)
    rng = random.Random(seed)
    program = None
    learner = None
    try:
        world.start()
        log("display %s, session bus %s" % (world.display, world.env["DBUS_SESSION_BUS_ADDRESS"]))
        os.environ["XAUTHORITY"] = world.env["XAUTHORITY"]  # for our own connection
        screen = Screen(world.display)
        env = dict(world.env, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        # A sanitizer report ends the program at once; the report itself is looked for too.
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        env.setdefault("ASAN_OPTIONS", "abort_on_error=1")
        program = Program(args.program, env, world.work, log)
        learner = Learner(rng, screen, program, dict(world.env), log, keep_running=args.keep_running)
        program.start()
        tour = OpeningTour(learner)
        tour.run()
        print("opening tour: " + "; ".join(tour.reached), flush=True)
        started = time.monotonic()
        end_at = started + args.seconds
        next_memory = started
        while time.monotonic() < end_at:
            if args.memory_every > 0 and time.monotonic() >= next_memory:
                report_memory(program, time.monotonic() - started, log)
                next_memory += args.memory_every
            status = program.check()
            if status == 0:
                log("the program has ended; the learner starts it again")
                # The new windows may get the ids of the old ones.
                screen.pings.clear()
                learner.box_seen.clear()
                program.start()
                continue
            screen.collect_pongs()
            if time.monotonic() - screen.last_ping > PING_EVERY:
                windows = learner.refresh()
                late = screen.unanswered({w[0] for w in windows})
                if late:
                    raise Failure("no answer to the ping: " + "; ".join("%s after %.1f s" % l for l in late))
                screen.ping(windows)
            learner.play()
        if args.memory_every > 0:
            report_memory(program, time.monotonic() - started, log)
        log("time is up: the learner closes every window")
        finish(screen, program, learner, log)
        answers = check_record(record_path(world.env), tour_answers=not learner.saw_progress)
        print("passed: %d actions, %d boxes closed, %d starts of the program, %d answers in the"
              " record, log %s" % (learner.actions, learner.boxes_closed, program.starts, answers,
                                   log_path), flush=True)
        return 0
    except (Failure, WorldError) as failure:
        print("FAILED (seed %d): %s" % (seed, failure), flush=True)
        print("the last events (all in %s):" % log_path, flush=True)
        for line in log.recent[-60:]:
            print("  " + line, flush=True)
        return 1
    finally:
        if program:
            program.stop()
        world.stop()


def report_memory(program, seconds, log):
    """Prints the program's resident memory, read from /proc."""
    rss = "?"
    try:
        with open("/proc/%d/status" % program.process.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    rss = line.split()[1]
    except OSError:
        pass
    line = "memory at %5.0f s: VmRSS %s kB (pid %d, start %d)" % (seconds, rss, program.process.pid, program.starts)
    log(line)
    print(line, flush=True)


def finish(screen, program, learner, log):
    """Closes the windows as the learner would, boxes first; the program must then end."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        status = program.check()
        if status == 0:
            return
        screen.collect_pongs()
        windows = learner.refresh()
        boxes = [w for w in windows if w[1] == "box"]
        if boxes:
            learner.xdotool(["windowactivate", str(boxes[-1][0]), "sleep", "0.1", "key", "Escape",
                             "sleep", "0.2"], "closes a box")
            continue
        for w in windows:
            screen.ask_to_close(w[0])
        time.sleep(0.3)
    program.check()
    raise Failure("the program does not end once all its windows have been closed")


if __name__ == "__main__":
    sys.exit(main())
