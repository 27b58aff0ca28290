# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program, opens the context menu of one of its boxes with a right
click, as a user does, and prints what the menu shows over the
accessibility bus, one item a line, as a screen reader learns it: from the
event that the menu is showing.
    context_menu.py BOX_NAME PROGRAM...
The program starts after this listens, so that the toolkit knows someone
does. Exits 0 with the items, 1 with what it saw instead."""
import subprocess
import sys
import tempfile
import time

import pyatspi

from accessibility import walk
from gi.repository import GLib

box_name, command = sys.argv[1], sys.argv[2:]
seconds = 30
end = time.monotonic() + seconds
seen = "the program is not on the accessibility bus"
items = None
clicked = False
places = []  # the box's last extents: it is clicked once they hold still


def box():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for node in walk(app):
            if node.name == box_name and node.getRole() == pyatspi.ROLE_TEXT:
                return node
    return None


def on_showing(event):
    global items
    source = event.source
    if event.detail1 != 1 or source.get_process_id() != pid:
        return
    if source.getRole() != pyatspi.ROLE_POPUP_MENU:
        return
    items = [child.name for child in source
             if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM]
    pyatspi.Registry.stop()


def look():
    """Right-clicks the middle of the box once its window has settled."""
    global seen, clicked
    if time.monotonic() > end:
        pyatspi.Registry.stop()
        return False
    if clicked:
        return True
    try:
        node = box()
        if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
            return True
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception as error:  # the tree changes while it is read
        seen = repr(error)
        return True
    places.append((e.x, e.y, e.width, e.height))
    seen = "the box at %s, no menu" % (places[-1],)
    if len(places) >= 3 and len(set(places[-3:])) == 1:
        subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2),
                        str(e.y + e.height // 2), "click", "3"], check=True)
        clicked = True
    return True


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
errors = tempfile.TemporaryFile(mode="w+")
program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors)
pid = program.pid
GLib.timeout_add(100, look)
pyatspi.Registry.start()
program.terminate()
program.wait()
if items is None:
    print("no context menu within %d s; last seen: %s" % (seconds, seen))
    errors.seek(0)
    print(errors.read(), end="")
    sys.exit(1)
for item in items:
    print(item)
