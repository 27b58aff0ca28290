#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader learns of a running program over the accessibility bus.

    atspi_probe.py PID [TITLE]

Waits up to 10 s for the program's window (the one titled TITLE, else its
first), then prints one line of JSON:
{"active": whether its frame is the active window, "focused": the names of
the objects that hold the focus}. Exits 1 when the window never appears."""
import json
import sys
import time

import pyatspi

from accessibility import walk


def frame_of(pid, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is not None and (title is None or window.name == title):
                return window
    return None


def main():
    pid = int(sys.argv[1])
    title = sys.argv[2] if len(sys.argv) > 2 else None
    end = time.time() + 10
    while time.time() < end:
        try:
            frame = frame_of(pid, title)
            if frame is not None:
                focused = [o.name for o in walk(frame)
                           if o.getState().contains(pyatspi.STATE_FOCUSED)]
                print(json.dumps({
                    "active": frame.getState().contains(pyatspi.STATE_ACTIVE),
                    "focused": focused,
                }))
                return 0
        except Exception:  # the bus or the program may still be starting
            pass
        time.sleep(0.2)
    print(json.dumps({"error": "the window did not appear on the accessibility bus"}))
    return 1


sys.exit(main())
