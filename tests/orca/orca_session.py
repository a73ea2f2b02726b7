"""A private desktop for listening to the program with Orca.

One Session is a private world (private_world.py: Xvfb on a display it picks itself, a D-Bus
session bus and AT-SPI bus of its own, the Openbox window manager, a fresh HOME), Orca started
by orca_launcher.py with the world's empty settings, and the program. The learner's keys
are real X key events sent with xdotool. What Orca would say is read from its debug file,
where every phrase is a line "SPEECH OUTPUT: '...'".

Nothing here waits a fixed time for the program: a step waits for the phrase it expects,
with a timeout generous enough for a loaded machine.
"""

import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from private_world import Unavailable, World, WorldError  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"
NEEDED = ["/usr/bin/orca", "xdotool", SYSTEM_PYTHON]

# How long a step may take on a slow, loaded machine before the test gives up.
STEP_TIMEOUT = float(os.environ.get("ZUMPO_ORCA_TIMEOUT", "60"))

# The keys of an English keyboard that give the Hungarian letters in the answer boxes.
ENGLISH_KEYS = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{", re.DOTALL)


class Skip(Exception):
    """Orca cannot run on this machine at all."""


class Failure(Exception):
    pass


class Stumbled(Exception):
    """Orca failed in presenting a focus change and fell quiet without a word."""


# Orca's speech generator fails when the control that had the focus has been destroyed by the
# time Orca presents the next one, which happens on a loaded machine: Orca then says nothing.
STUMBLE = 'orca/speech_generator.py", line'


def missing_tools():
    return [tool for tool in NEEDED if shutil.which(tool) is None]


def english_keys(text):
    """What a learner types on an English keyboard to get text in an answer box."""
    return "".join(ENGLISH_KEYS.get(c, c) for c in text)


class SpeechLog:
    """The phrases of Orca's debug file, read as Orca writes them."""

    def __init__(self, path):
        self.path = path
        self.phrases = []
        self._text = ""
        self._parsed = 0
        self._read = 0
        self.grown = time.monotonic()

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._read)
                data = f.read()
        except FileNotFoundError:
            return
        self._read += len(data)
        if data:
            self.grown = time.monotonic()
        self._text += data.decode("utf-8", errors="replace")
        for match in SPEECH.finditer(self._text, self._parsed):
            self.phrases.append(match.group(1))
            self._parsed = match.end()

    def mark(self):
        self.poll()
        return len(self.phrases)

    def since(self, mark):
        self.poll()
        return self.phrases[mark:]

    def text_mark(self):
        self.poll()
        return len(self._text)

    def stumbled(self, text_mark, quiet=1.0):
        """Whether Orca's speech generator has failed since text_mark and Orca is quiet."""
        return (STUMBLE in self._text[text_mark:]
                and time.monotonic() - self.grown >= quiet)

    def wait_for(self, pattern, since, timeout=STEP_TIMEOUT, what=None, text_mark=None):
        """The first phrase from index since on that matches pattern, as (index, match).
        With text_mark, raises Stumbled when Orca fails and falls quiet before it."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        index = since
        while True:
            self.poll()
            while index < len(self.phrases):
                match = regex.search(self.phrases[index])
                if match:
                    return index, match
                index += 1
            if text_mark is not None and self.stumbled(text_mark):
                raise Stumbled()
            if time.monotonic() > deadline:
                heard = "\n".join("    '%s'" % p for p in self.phrases[since:]) or "    (nothing)"
                raise Failure("Orca never said %s (pattern %r) within %.0f s; it said:\n%s"
                              % (what or "the expected phrase", pattern, timeout, heard))
            time.sleep(0.05)


class Session:
    def __init__(self, program):
        missing = missing_tools()
        if missing:
            raise Skip("Orca cannot run here: missing " + ", ".join(missing))
        try:
            self.world = World(window_manager="openbox", atspi=True, prefix="zumpo-orca-")
        except Unavailable as why:
            raise Skip("Orca cannot run here: " + str(why))
        self.program = program
        self.work = self.world.work
        self.env = None
        self.log = SpeechLog(os.path.join(self.work, "orca-debug.out"))
        self.last_heard = []
        self.program_process = None

    def start(self):
        try:
            self.world.start()
        except WorldError as error:
            raise Failure(str(error))
        # Orca keeps its settings under the world's fresh HOME: an empty set for every run.
        self.env = dict(self.world.env, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self._start_orca()

    def _start_orca(self):
        self.world.spawn([SYSTEM_PYTHON, os.path.join(HERE, "orca_launcher.py"), "--debug-file",
                          self.log.path], env=self.env, log="orca.log")
        self.log.wait_for(r"^Screen reader on\.$", 0, what="that it is on")

    def start_program(self):
        """Starts the program. A step's action: what Orca says at start-up is heard only
        after the step's mark, however fast the program comes up."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{message}")
        self.program_process = self.world.spawn([self.program], env=env, log="program.log")

    # The learner's hands.

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", english_keys(text)], env=self.env,
                       check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def screen_centre(self, name):
        """Where the program draws the control of that accessible name, for a click: asked of
        the AT-SPI bus, in a process of its own that speaks for no one."""
        script = r"""
import sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
def find(node, depth=0):
    if node is None or depth > 12:
        return None
    if node.get_name() == sys.argv[1]:
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), depth + 1)
        if found:
            return found
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is not None and app.get_name() == "zumpo":
        node = find(app)
        if node:
            box = node.get_extents(Atspi.CoordType.SCREEN)
            print(box.x + box.width // 2, box.y + box.height // 2)
"""
        result = subprocess.run([SYSTEM_PYTHON, "-c", script, name], env=self.env,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        words = result.stdout.split()
        if len(words) != 2:
            raise Failure("no control named %r on the screen (%s)" % (name, result.stderr.strip()))
        return int(words[0]), int(words[1])

    # The learner's ears.

    def step(self, action, pattern, what, timeout=STEP_TIMEOUT):
        """Does action (a description and a callable), then waits until Orca says what
        matches pattern, and until it has said the rest. Returns the match; last_heard holds
        all that Orca said, which is printed."""
        description, do = action
        # At a learner's pace: the next key when Orca has said what the last one set off.
        self.settle()
        mark = self.log.mark()
        text_mark = self.log.text_mark()
        do()
        try:
            index, match = self.log.wait_for(pattern, mark, timeout, what, text_mark)
        except Stumbled:
            # As a learner who heard nothing: where am I tells the control with the focus.
            print("(Orca failed in presenting the focus and said nothing: where am I)", flush=True)
            where = self.log.mark()
            self.keys("KP_Enter")
            index, match = self.log.wait_for(pattern, where, timeout, what + " (where am I)")
        # What else the key set off: the rest of the announcement.
        self.settle()
        heard = self.log.since(mark)
        print("%s\n%s" % (description, "\n".join("    Orca: '%s'" % p for p in heard)),
              flush=True)
        self.last_heard = heard
        return match

    def settle(self, quiet=0.3, timeout=STEP_TIMEOUT):
        """Waits until Orca has written nothing for quiet seconds: what a key set off has
        been presented, and the next key is not taken as part of it."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log.path)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)
        raise Failure("Orca never fell quiet within %.0f s" % timeout)

    def program_alive(self):
        return self.program_process.poll() is None

    def screenshot(self, name):
        """A picture of the screen into the work directory, where ImageMagick is installed."""
        if self.env and shutil.which("import"):
            subprocess.run(["import", "-window", "root", os.path.join(self.work, name)],
                           env=self.env, capture_output=True)

    def stop(self, keep_logs=False):
        failed = keep_logs or (self.program_process is not None
                               and self.program_process.poll() not in (None, 0))
        self.world.keep = failed or bool(os.environ.get("ZUMPO_ORCA_KEEP"))
        self.world.stop()
