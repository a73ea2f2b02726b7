#!/usr/bin/python3
"""The built program and its record, in a private world (a fresh HOME, Xvfb, Openbox):

- without options it makes the default record, readable by its owner alone, and only once
  the main menu is on screen;
- with --no-record it makes no file at all, in HOME or anywhere under it;
- with --record naming a file that is not a record it says so on standard error, leaves the
  file exactly as it was, and the exercises open as always.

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
FAULT = ("The record %s cannot be used: it is not a record of this program. This time nothing"
         " is recorded; the exercises work as always.\n")


class Failure(Exception):
    pass


def visible_windows(env, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return found.stdout.split()


def files_under(folder):
    return sorted(os.path.join(top, f) for top, _, files in os.walk(folder) for f in files)


def run_to_exercise(world, program, options, record_file=None):
    """Starts the program, waits for the main menu, opens exercise 1 and returns the program,
    still running. With record_file: that file must not appear before the menu."""
    env = world.env
    child = subprocess.Popen([program] + options, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + LIMIT
    while True:
        # The file first, the windows after: a record there before the menu was mapped would
        # find no menu now.
        made = record_file is not None and os.path.exists(record_file)
        menu = visible_windows(env, MENU)
        if made and not menu:
            raise Failure("the record %s was made before the main menu was on screen" % record_file)
        if menu:
            break
        if child.poll() is not None:
            raise Failure("the program ended before its main menu: %s" % child.stderr.read())
        if time.monotonic() > deadline:
            raise Failure("no main menu within %.0f s" % LIMIT)
        time.sleep(0.02)
    subprocess.run(["xdotool", "windowactivate", "--sync", menu[0], "key", "alt+a"], env=env,
                   check=True)
    while not visible_windows(env, DRILL):
        if child.poll() is not None:
            raise Failure("the program ended before exercise 1: %s" % child.stderr.read())
        if time.monotonic() > deadline:
            raise Failure("exercise 1 did not open within %.0f s" % LIMIT)
        time.sleep(0.05)
    return child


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
    stop(child)
    made = [f for f in files_under(home) if f not in before
            and ("zumpo" in f or f.endswith((".sqlite", "-wal", "-shm", "-journal")))]
    if made or os.path.exists(os.path.join(world.env["XDG_DATA_HOME"], "zumpo")):
        raise Failure("--no-record made %s" % (made or "the data folder"))


def default_record(world, program):
    record = os.path.join(world.env["XDG_DATA_HOME"], "zumpo", "record.sqlite")
    if os.path.exists(record):
        raise Failure("a record was there before the program started")
    child = run_to_exercise(world, program, [], record_file=record)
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


def not_a_record(world, program):
    path = os.path.join(world.work, "notes.sqlite")
    content = b"h\xc3\xa1zunk, kert\xc3\xbcnk\n" * 50
    with open(path, "wb") as f:
        f.write(content)
    os.chmod(path, 0o644)
    child = run_to_exercise(world, program, ["--record", path])
    error = stop(child)
    if FAULT % path not in error:
        raise Failure("no word of the file on standard error: %r" % error)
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
        for case in (without_record, default_record, not_a_record):
            try:
                case(world, program)
                print("PASS   %s" % case.__name__)
            except Failure as failure:
                print("FAIL!  %s: %s" % (case.__name__, failure))
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
