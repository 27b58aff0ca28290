# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader finds of the program with the given process
id over the accessibility bus: one line per object, tab-separated, with its
role, name, description and (for text) its text; a newline inside a field
is written as \\n. Waits up to 20 s for the program, and for an object with a
text, named as the second argument, when one is given; exits 1 if it does not appear."""
import sys
import time

import pyatspi

from accessibility import walk

pid = int(sys.argv[1])
wanted = sys.argv[2] if len(sys.argv) > 2 else None
end = time.time() + 20


def field(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", " ")


def dump(app):
    lines = []
    for window in app:
        for o in walk(window):
            text = ""
            try:
                t = o.queryText()
                text = t.getText(0, -1)
            except NotImplementedError:
                pass
            lines.append("\t".join(field(x) for x in (o.getRoleName(), o.name, o.description, text)))
    return lines


while time.time() < end:
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            lines = dump(app)
            if wanted is None or any(line.split("\t")[1] == wanted and line.split("\t")[3] for line in lines):
                sys.stdout.write("\n".join(lines) + "\n")
                sys.exit(0)
    except Exception:
        pass
    time.sleep(0.2)
sys.exit(1)
