#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The events a screen reader hears from a program over the accessibility bus.

    atspi_events.py PID

Listens for the events that a screen reader such as Orca turns into speech
(a notification or another object starting to show, a change of focus, of
a name, a description or a text) and prints one line of JSON for each one
that comes from the program with this process id, as it comes:
{"type", "detail1", "role", "name", "description"}. Prints "ready" once it
listens. Ends when its standard input closes."""
import json
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = [
    "object:state-changed:showing",
    "object:state-changed:focused",
    "focus:",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:announcement",
]

pid = int(sys.argv[1])


def heard(event):
    try:
        source = event.source
        if source.get_process_id() != pid:
            return
        line = {
            "type": event.type,
            "detail1": event.detail1,
            "role": source.get_role_name(),
            "name": source.get_name() or "",
            "description": source.get_description() or "",
        }
    except GLib.Error:  # the object went away meanwhile
        return
    sys.stdout.write(json.dumps(line) + "\n")
    sys.stdout.flush()


listener = Atspi.EventListener.new(heard)
for kind in EVENTS:
    listener.register(kind)


def stdin_closed(*_):
    loop.quit()
    return False


loop = GLib.MainLoop()
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                  GLib.IOCondition.HUP | GLib.IOCondition.IN, stdin_closed)
print("ready", flush=True)
loop.run()
os._exit(0)
