#!/usr/bin/python3
"""The built program and its record, in a private world (a fresh HOME, Xvfb, Openbox):

- without options it makes the default record, readable by its owner alone, and only once
  the main menu is on screen;
- with --no-record it makes no file at all, in HOME or anywhere under it, and holds none open;
  the default record, once there, is not opened either;
- with --record naming a file that is not a record it says so in a box over the main menu,
  which takes the focus, leaves the file exactly as it was, and the exercises open as always.

Each program is taken as far as exercise 1 (Alt+A on the main menu): the record is opened
in a call queued at the menu's first paint, which has run by the time the menu handles a key.

    tst_record_startup.py PROGRAM
"""

import os
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_world import World  # noqa: E402

LIMIT = 60.0  # seconds a window may take to come, under the sanitizers on a busy machine
MENU = "11. lecke"
DRILL = ": 1."


class Failure(Exception):
    pass


def visible_windows(env, name):
    """The visible windows whose title holds name, or None when the search could not tell.
    xdotool's search ends on an X error when any window (the splash, closing) goes while it
    walks the tree, and then prints nothing, which must not read as "no such window"."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if "X Error" in found.stderr:
        return None
    return found.stdout.split()


def files_under(folder):
    return sorted(os.path.join(top, f) for top, _, files in os.walk(folder) for f in files)


def active_dialog(env):
    """The active window when it is a dialog (a message box) over another window, else None."""
    active = subprocess.run(["xdotool", "getactivewindow"], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True).stdout.strip()
    if not active:
        return None
    props = subprocess.run(["xprop", "-id", active, "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           text=True).stdout
    if "_NET_WM_WINDOW_TYPE_DIALOG" in props and "window id #" in props:
        return active
    return None


def run_to_exercise(world, program, options, record_file=None, box_first=False):
    """Starts the program, waits for the main menu, opens exercise 1 and returns the program,
    still running. With record_file: that file must not appear before the menu. With
    box_first: a message box comes over the menu with the focus, and Enter closes it first."""
    child = subprocess.Popen([program] + options, env=world.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    try:
        return to_exercise(world, child, record_file, box_first)
    except Failure:
        # A program left running would go on to write what the next case looks at.
        stop(child)
        raise


def to_exercise(world, child, record_file, box_first):
    env = world.env
    deadline = time.monotonic() + LIMIT
    while True:
        # The file first, the windows after: a record there before the menu was mapped would
        # find no menu now.
        made = record_file is not None and os.path.exists(record_file)
        menu = visible_windows(env, MENU)
        if menu is not None:  # None: the search could not tell, so look again
            if made and not menu:
                raise Failure("the record %s was made before the main menu was on screen"
                              % record_file)
            if menu:
                break
        if child.poll() is not None:
            raise Failure("the program ended before its main menu: %s" % child.stderr.read())
        if time.monotonic() > deadline:
            raise Failure("no main menu within %.0f s" % LIMIT)
        time.sleep(0.02)
    if box_first:
        while not active_dialog(env):
            if child.poll() is not None:
                raise Failure("the program ended before its box: %s" % child.stderr.read())
            if time.monotonic() > deadline:
                raise Failure("no box with the focus over the main menu within %.0f s" % LIMIT)
            time.sleep(0.05)
        # The learner reads it and presses Enter; no click has given it the focus.
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        while active_dialog(env):
            if time.monotonic() > deadline:
                raise Failure("Enter did not close the box within %.0f s" % LIMIT)
            time.sleep(0.05)
        # The box's title names the lesson too: the menu is what is left once it has gone.
        menu = visible_windows(env, MENU)
        while menu is None and time.monotonic() < deadline:
            menu = visible_windows(env, MENU)
        if not menu:
            raise Failure("no main menu after the box")
    subprocess.run(["xdotool", "windowactivate", "--sync", menu[0], "key", "alt+a"], env=env,
                   check=True)
    while not visible_windows(env, DRILL):  # None (could not tell) looks again too
        if child.poll() is not None:
            raise Failure("the program ended before exercise 1: %s" % child.stderr.read())
        if time.monotonic() > deadline:
            raise Failure("exercise 1 did not open within %.0f s" % LIMIT)
        time.sleep(0.05)
    return child


def open_files(child):
    """The files the running program holds open."""
    folder = "/proc/%d/fd" % child.pid
    found = []
    for fd in os.listdir(folder):
        try:
            found.append(os.readlink(os.path.join(folder, fd)))
        except OSError:
            pass  # closed meanwhile
    return found


def answer_wrong(world):
    """Start and a wrong answer in exercise 1: the program would record it now."""
    subprocess.run(["xdotool", "key", "alt+s", "sleep", "0.3", "key", "x", "Return", "sleep", "0.5",
                    "key", "Return", "sleep", "0.3"], env=world.env, check=True)


def stop(child):
    child.terminate()
    try:
        _, error = child.communicate(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        child.kill()
        _, error = child.communicate()
    return error


def without_record(world, program):
    home = world.env["HOME"]
    before = files_under(home)
    child = run_to_exercise(world, program, ["--no-record"])
    answer_wrong(world)
    held = [f for f in open_files(child) if f.startswith(home) or ".sqlite" in f]
    stop(child)
    if held:
        raise Failure("--no-record holds open %s" % held)
    made = [f for f in files_under(home) if f not in before
            and ("zumpo" in f or f.endswith((".sqlite", "-wal", "-shm", "-journal")))]
    if made or os.path.exists(os.path.join(world.env["XDG_DATA_HOME"], "zumpo")):
        raise Failure("--no-record made %s" % (made or "the data folder"))


def default_record(world, program):
    record = os.path.join(world.env["XDG_DATA_HOME"], "zumpo", "record.sqlite")
    if os.path.exists(record):
        raise Failure("a record was there before the program started")
    child = run_to_exercise(world, program, [], record_file=record)
    # The check of --no-record sees a record held open.
    if record not in open_files(child):
        raise Failure("the program does not hold its record open: %s" % open_files(child))
    stop(child)
    if not os.path.exists(record):
        raise Failure("the program made no record at %s" % record)
    mode = stat.S_IMODE(os.stat(record).st_mode)
    if mode != 0o600:
        raise Failure("the record's mode is %o, not 600" % mode)
    with open(record, "rb") as f:
        header = f.read(100)
    if not header.startswith(b"SQLite format 3\0") or header[68:72] != b"ZUMP":
        raise Failure("the file made is not a record: %r" % header[:16])


def default_record_left_alone(world, program):
    """With --no-record the default record, there since the run before, is not opened."""
    record = os.path.join(world.env["XDG_DATA_HOME"], "zumpo", "record.sqlite")
    files = [record + suffix for suffix in ("", "-wal", "-shm") if os.path.exists(record + suffix)]
    before = {f: (os.stat(f).st_mtime_ns, open(f, "rb").read()) for f in files}
    child = run_to_exercise(world, program, ["--no-record"])
    answer_wrong(world)
    held = [f for f in open_files(child) if f.startswith(os.path.dirname(record))]
    stop(child)
    if held:
        raise Failure("--no-record holds the default record open: %s" % held)
    after = [record + suffix for suffix in ("", "-wal", "-shm") if os.path.exists(record + suffix)]
    if after != files:
        raise Failure("--no-record changed the files beside the record: %s, not %s" % (after, files))
    for f in files:
        if (os.stat(f).st_mtime_ns, open(f, "rb").read()) != before[f]:
            raise Failure("--no-record changed %s" % f)


def not_a_record(world, program):
    path = os.path.join(world.work, "notes.sqlite")
    content = b"h\xc3\xa1zunk, kert\xc3\xbcnk\n" * 50
    with open(path, "wb") as f:
        f.write(content)
    os.chmod(path, 0o644)
    child = run_to_exercise(world, program, ["--record", path], box_first=True)
    stop(child)
    with open(path, "rb") as f:
        if f.read() != content:
            raise Failure("the file was changed")
    if stat.S_IMODE(os.stat(path).st_mode) != 0o644:
        raise Failure("the file's mode was changed")
    left = [s for s in ("-wal", "-shm", "-journal") if os.path.exists(path + s)]
    if left:
        raise Failure("files were left beside it: %s" % left)


def main():
    program = sys.argv[1]
    failed = 0
    with World(window_manager="openbox") as world:
        for case in (without_record, default_record, default_record_left_alone, not_a_record):
            try:
                case(world, program)
                print("PASS   %s" % case.__name__)
            except Failure as failure:
                print("FAIL!  %s: %s" % (case.__name__, failure))
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
