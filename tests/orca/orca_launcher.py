#!/usr/bin/python3
"""Starts Debian's Orca with its debug file written line by line.

Orca opens the file of --debug-file block-buffered, so a reader waiting for a phrase would see
it only when a few kilobytes have gathered or Orca ends. This launcher runs /usr/bin/orca in
this process and opens that one file line-buffered. It also lets this Orca start beside
another Orca of the same user (a test on another D-Bus session does not disturb it), hides it
from the other's same check, and leaves out the speech synthesiser: every phrase is still
written to the debug file.

Usage: orca_launcher.py --debug-file FILE [other orca options]
"""

import builtins
import os
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    args = sys.argv[1:]
    if "--debug-file" not in args or args.index("--debug-file") + 1 >= len(args):
        sys.exit("usage: orca_launcher.py --debug-file FILE [orca options]")
    debug_path = os.path.abspath(args[args.index("--debug-file") + 1])

    real_open = builtins.open

    def open_debug_file_line_buffered(file, mode="r", buffering=-1, *rest, **options):
        if isinstance(file, str) and "w" in mode and os.path.abspath(file) == debug_path:
            buffering = 1
        return real_open(file, mode, buffering, *rest, **options)

    builtins.open = open_debug_file_line_buffered

    from orca import settings
    settings.speechFactoryModules = []

    sys.argv = [ORCA] + args
    main_of_orca = runpy.run_path(ORCA, run_name="orca_launcher")["main"]
    # run_path hands back a copy of the script's globals; its functions see the originals.
    # This Orca keeps the interpreter's process name, so neither it nor another Orca of the
    # same user (a second test run, the user's own) counts the other as a rival and refuses
    # to start.
    main_of_orca.__globals__["otherOrcas"] = lambda: []
    main_of_orca.__globals__["setProcessName"] = lambda name: None
    sys.exit(main_of_orca())


if __name__ == "__main__":
    main()
