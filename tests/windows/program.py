#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Windows user starts it, under wine with a window
# manager (run inside with_desktop.sh, on a prefix of its own): the window
# maximized with its title and neither minimize nor maximize, the character
# box focused, the box's context menu, a whole demonstration by
# keyboard and mouse read from the X server's pixels, and "&Esci" ending it
# with status 0. Nothing is loaded from the build: wine is given no path.
#   program.py PROGRAM.exe [ARGUMENTS OF wine...]
# Env HAMMING_SHOTS: a folder where the screens are saved, for a look.
import os
import struct
import subprocess
import sys
import time

TITLE = "Codifica Hamming  Quorvane"
TWIP = 15  # twips per pixel at 1:1, as the window shows the layout on a large screen

# Places of the layout, in twips, at 1:1.
TEXT1 = (3000, 600, 280, 420)
COMMAND1 = (7200, 480, 1575, 375)  # Codifica
COMMAND3 = (2160, 4560, 1800, 325)  # Spedisci
COMMAND4 = (5400, 4560, 1800, 325)  # Verifica errori
COMMAND5 = (8880, 4560, 1800, 325)  # Correggi
TEXT6 = (7320, 5760, 11 * 360, 420)  # the received word's eleven boxes

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("PASS: " if ok else "FAIL: ") + name + ("" if ok else " (" + detail + ")"))
    return ok


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


def window():
    ids = run("xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$").split()
    return ids[0] if ids else None


def prop(w, name):
    return run("xprop", "-id", w, name)


class Shot:
    """The window's pixels as the X server holds them (xwd's Z pixmap)."""

    def __init__(self, w):
        data = subprocess.run(["xwd", "-id", w, "-silent"], capture_output=True).stdout
        header = struct.unpack(">25I", data[:100])
        size, self.width, self.height = header[0], header[4], header[5]
        self.lsb = header[7] == 0
        self.bpp, self.stride, colours = header[11] // 8, header[12], header[19]
        self.pixels = data[size + 12 * colours:]

    def rgb(self, x, y):
        i = y * self.stride + x * self.bpp
        b = self.pixels[i:i + 3]
        return (b[2], b[1], b[0]) if self.lsb else (b[1], b[2], b[3])

    def count(self, rect, test):
        x0, y0, w, h = rect
        return sum(test(self.rgb(x, y))
                   for y in range(max(0, y0), min(self.height, y0 + h))
                   for x in range(max(0, x0), min(self.width, x0 + w)))


def dark(c):
    return sum(c) < 240


def yellow(c):
    return c[0] > 230 and c[1] > 230 and c[2] < 40


def red(c):
    return c[0] > 150 and c[1] < 80 and c[2] < 80


def changed(a, b):
    """How many pixels differ between two shots of the window."""
    if (a.width, a.height) != (b.width, b.height):
        return a.width * a.height
    step = a.bpp
    return sum(a.pixels[i:i + 3] != b.pixels[i:i + 3] for i in range(0, len(a.pixels), step))


def client_top(shot):
    """Where the client area starts below the menu bar: the first row, down
    the right edge, of the client's own colour (the colour at the bottom)."""
    x = shot.width - 3
    face = shot.rgb(x, shot.height - 3)
    for y in range(1, shot.height // 4):
        if shot.rgb(x, y) == face and shot.rgb(x, y - 1) != face:
            return y
    return 0


def on_window(top, twips):
    left, y, w, h = twips
    return (left // TWIP, top + y // TWIP, w // TWIP, h // TWIP)


def centre(rect):
    return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


def click(w, rect, button=1):
    x, y = centre(rect)
    run("xdotool", "mousemove", "--window", w, str(x), str(y), "click", str(button))


def save(w, name):
    folder = os.environ.get("HAMMING_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def main():
    program = sys.argv[1]
    started = subprocess.Popen(["wine", program] + sys.argv[2:], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    w = wait_for(window, 90)
    if not check("the window opens", bool(w)):
        started.kill()
        return
    state = wait_for(lambda: "MAXIMIZED_HORZ" in prop(w, "_NET_WM_STATE")
                     and "MAXIMIZED_VERT" in prop(w, "_NET_WM_STATE"), 30)
    check("the window manager has it maximized", state, prop(w, "_NET_WM_STATE"))
    title = prop(w, "_NET_WM_NAME")
    check("its title", '"' + TITLE + '"' in title, title)
    actions = prop(w, "_NET_WM_ALLOWED_ACTIONS")
    check("neither minimize nor maximize offered", "MINIMIZE" not in actions
          and "MAXIMIZE" not in actions, actions)
    # What the Windows styles ask of the window manager: MWM functions,
    # without iconify (8) and maximize (16).
    hints = prop(w, "_MOTIF_WM_HINTS").split("=")[-1].split(",")
    functions = int(hints[1], 16) if len(hints) > 1 else 0x1f
    check("no minimize or maximize box", functions & 0x18 == 0, str(hints))
    time.sleep(0.5)  # the window's first paint, for the picture only
    before = Shot(w)
    top = client_top(before)
    text1 = on_window(top, TEXT1)
    run("xdotool", "type", "--window", w, "A")
    typed = wait_for(lambda: Shot(w).count(text1, dark) > before.count(text1, dark) + 10, 10)
    check("Text1 has the focus: the typed character shows in it", typed)

    # The box's context menu, its words in Italian (saved for a look): cut
    # to the clipboard, then its "Incolla" puts the character back. Under wine
    # a popup menu does not get the keyboard: the mouse chooses.
    run("xdotool", "key", "--window", w, "ctrl+a", "ctrl+x")
    cut = wait_for(lambda: Shot(w).count(text1, dark) <= before.count(text1, dark) + 3, 10)
    shown = Shot(w)
    x, y = centre(text1)
    click(w, text1, 3)
    opened = wait_for(lambda: changed(shown, Shot(w)) > 2000, 10)
    save(w, "context-menu")
    # The fifth item, below Annulla, Rifai, Taglia and Copia.
    run("xdotool", "mousemove", "--window", w, str(x + 50), str(y + 110), "click", "1")
    pasted = wait_for(lambda: (lambda s: changed(shown, s) < 600 and s.count(text1, dark)
                               > before.count(text1, dark) + 10)(Shot(w)), 10)
    if not pasted:
        run("xdotool", "key", "Escape")
    check("the context menu opens, and its Incolla pastes", cut and opened and pasted,
          "cut %s, opened %s, pasted %s" % (cut, opened, pasted))

    # The demonstration: the character by keyboard, the buttons by mouse.
    click(w, on_window(top, COMMAND1))
    click(w, on_window(top, COMMAND3))
    received = on_window(top, TEXT6)
    flipped = wait_for(lambda: (lambda s: s.count(received, yellow) > 40
                                and s.count(received, red) > 5)(Shot(w)), 20)
    save(w, "flipped")
    check("the flipped bit arrives red on yellow", flipped)
    click(w, on_window(top, COMMAND4))
    time.sleep(0.3)
    click(w, on_window(top, COMMAND5))
    corrected = wait_for(lambda: Shot(w).count(received, yellow) == 0, 10)
    save(w, "corrected")
    check("the bit corrected", corrected)

    run("xdotool", "key", "--window", w, "alt+f")
    time.sleep(0.5)
    run("xdotool", "key", "e")
    try:
        status = started.wait(30)
    except subprocess.TimeoutExpired:
        started.kill()
        status = None
    check("\"&Esci\" ends it with status 0", status == 0, "status %s: %s" % (
        status, started.stdout.read() if started.stdout else ""))


main()
passed = sum(results)
print("%d passed, %d failed" % (passed, len(results) - passed))
sys.exit(0 if all(results) else 1)
