#!/usr/bin/python3
"""A stand-in X11 window manager that lacks "keep above": it only says what it supports.

It puts _NET_SUPPORTING_WM_CHECK and _NET_SUPPORTED on the root window, listing a few hints
but not _NET_WM_STATE_ABOVE, as some managers do, and manages nothing: windows map where
they ask. It stays connected until it is ended, as a window manager does.

    private_world.py --wm tests/support/fake_window_manager.py -- COMMAND ...
"""

import signal
import sys

from Xlib import X, Xatom, display

SUPPORTED = ["_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME"]


def main():
    connection = display.Display()
    root = connection.screen().root
    check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent, override_redirect=True)
    utf8 = connection.intern_atom("UTF8_STRING")
    name = connection.intern_atom("_NET_WM_NAME")
    wm_check = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
    check.change_property(name, utf8, 8, b"stand-in without keep-above")
    check.change_property(wm_check, Xatom.WINDOW, 32, [check.id])
    root.change_property(wm_check, Xatom.WINDOW, 32, [check.id])
    root.change_property(connection.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [connection.intern_atom(hint) for hint in SUPPORTED])
    connection.sync()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        connection.next_event()


if __name__ == "__main__":
    main()
