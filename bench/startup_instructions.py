#!/usr/bin/python3
"""Counts the instructions of start-up under callgrind, which, unlike times, are the same on
every run.

    startup_instructions.py BENCH_BIN_DIR

Each program runs in a private world of its own (tests/support/private_world.py: its own X
server and session bus, so Qt starts no helper of its own), once to warm the caches and then
under callgrind. Only the main process is counted. Prints the counts, in millions, and the
ratios with their targets.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from private_world import World  # noqa: E402

SPLASH_TARGET = 1.10
# The splash timer to the main menu on screen, before start-up was trimmed: what the splash
# saves must not come back there.
MENU_TARGET = 54.0


def summary(path):
    """The instructions a callgrind output file counts."""
    with open(path) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError("no summary in " + path)


def count(command, part=None):
    """Instructions of the command's main process; part: those of its Nth dump instead."""
    with World(prefix="zumpo-bench-") as world:
        # The warm-up fills the page cache and the font caches, as for a second start.
        subprocess.run(command, env=world.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        out = world.path("callgrind")
        os.mkdir(out)
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(out, "cg.%p"),
             *command], env=world.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            text=True)
        if result.returncode != 0:
            raise RuntimeError("%s under callgrind failed (status %d):\n%s"
                               % (" ".join(command), result.returncode, result.stderr))
        # One process: its file is cg.PID, or cg.PID.N for its Nth dump.
        wanted = re.compile(r"cg\.\d+\.%d$" % part if part else r"cg\.\d+$")
        files = [name for name in os.listdir(out) if wanted.match(name)]
        if len(files) != 1:
            raise RuntimeError("expected one callgrind file for %s, found %s"
                               % (" ".join(command), sorted(os.listdir(out))))
        return summary(os.path.join(out, files[0])) / 1e6


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    baseline = os.path.join(bin_dir, "bench_baseline_window")
    probe = os.path.join(bin_dir, "bench_startup_probe")
    bare = count([baseline])
    text = count([baseline, "text"])
    splash = count([probe, "splash"])
    menu = count([probe, "menu"], part=1)
    ratio = splash / text
    print("startup instructions: bare window %.1f M, ratio of the splash to it %.2f"
          % (bare, splash / bare))
    print("startup instructions: splash %.1f M, text window %.1f M, ratio %.2f (target <= %.2f): %s"
          % (splash, text, ratio, SPLASH_TARGET, "ok" if ratio <= SPLASH_TARGET else "MISSED"))
    print("startup instructions: splash timer -> main menu on screen %.1f M (target <= %.1f M): %s"
          % (menu, MENU_TARGET, "ok" if menu <= MENU_TARGET else "MISSED"))


if __name__ == "__main__":
    main()
