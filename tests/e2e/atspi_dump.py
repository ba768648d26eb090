#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Prints what a screen reader finds in the program, one accessible a line:
#   <depth> | <role> | <name> | <states> | x,y,w,h
# for the application whose process id is given (argument 1). Windows that
# are not showing are left out, with what they hold.
import sys

import pyatspi


def states(acc):
    s = acc.getState()
    out = []
    for st, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                     (pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_ENABLED, "enabled"),
                     (pyatspi.STATE_CHECKED, "checked")):
        if s.contains(st):
            out.append(word)
    return ",".join(out)


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d,%d,%d,%d" % (e.x, e.y, e.width, e.height)
    except Exception:
        return ""


def walk(acc, depth):
    name = (acc.name or "").replace("\n", " ").replace("|", "/")
    print("%d | %s | %s | %s | %s" % (depth, acc.getRoleName(), name, states(acc), extents(acc)))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        if depth == 0 and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        walk(app, 0)
        return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
