# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader meets of a program, read over the accessibility bus
(AT-SPI, through pyatspi). For test scripts run under with_accessibility.sh:

    import accessibility as a11y
    with a11y.Program([binary]) as program:
        box = program.find(name="Carattere da codificare", role="text")
        a11y.check(box.getRoleName() == "text", "the box is a text")

Every wait polls the bus until its condition holds or its time is up; a
failure raises Failure with what was seen last.
"""

import subprocess
import sys
import time

import pyatspi

DEFAULT_TIMEOUT = 20  # seconds; the bus answers slowly on a busy machine


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(probe, what, timeout=DEFAULT_TIMEOUT, interval=0.02):
    """Calls probe() until it returns something true, and returns that."""
    end = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # an object can vanish between two calls
            last = repr(error)
        if time.monotonic() > end:
            raise Failure("timed out waiting for %s; last seen: %r" % (what, last))
        time.sleep(interval)


def walk(node):
    """The node and everything below it, depth first."""
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def describe(node):
    return "%s %r (%s)" % (node.getRoleName(), node.name, node.description)


def press(node, action="Press"):
    """Does the named action of a node, as a screen reader's user would."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, "%s offers no %r action, only %s" % (describe(node), action, names))
    actions.doAction(names.index(action))


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


class Program:
    """A program started for the test, found on the bus by its process id,
    and ended when the test is done with it."""

    def __init__(self, command, timeout=DEFAULT_TIMEOUT):
        self.command = command
        self.timeout = timeout
        self.process = None
        self.application = None

    def __enter__(self):
        self.process = subprocess.Popen(self.command)
        self.application = wait_until(self._application, "the program on the accessibility bus",
                                      self.timeout)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False

    def _application(self):
        check(self.process.poll() is None, "the program ended with status %s" % self.process.returncode)
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                if application.childCount > 0:
                    return application
        return None

    def find(self, name=None, role=None, timeout=None):
        """The first object with this name and role name (either may be left out)."""

        def probe():
            for node in walk(self.application):
                if (name is None or node.name == name) and (role is None or node.getRoleName() == role):
                    return node
            return None

        what = "an object named %r with role %r" % (name, role)
        return wait_until(probe, what, self.timeout if timeout is None else timeout)


def run(test):
    """Runs a test function, prints its outcome and exits with its status."""
    try:
        test()
    except Failure as failure:
        print("FAIL: %s: %s" % (test.__name__, failure))
        sys.exit(1)
    print("PASS: %s" % test.__name__)
