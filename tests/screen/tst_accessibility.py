#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it, over the accessibility bus.
    tests/harness/with_desktop.sh tests/harness/with_accessibility.sh tests/screen/tst_accessibility.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import accessibility as a11y  # noqa: E402

ARROW = "Freccia della trasmissione"
AT_START = "accanto al computer che trasmette"
FLYING = "in viaggio verso il computer che riceve"
ARRIVED = "arrivata al computer che riceve"


def arrow_is_an_image_that_tells_where_it_is():
    with a11y.Program([sys.argv[1]]) as program:
        arrow = program.find(name=ARROW)
        a11y.check(arrow.getRoleName() == "image", "the arrow is a %s" % a11y.describe(arrow))
        a11y.check(arrow.description == AT_START, "at start: %s" % a11y.describe(arrow))
        a11y.press(program.find(name="Codifica", role="push button"))
        a11y.press(program.find(name="Spedisci", role="push button"))
        seen = []

        def arrived():
            place = arrow.description
            if not seen or seen[-1] != place:
                seen.append(place)
            return place == ARRIVED

        a11y.wait_until(arrived, "the arrow at the receiver")
        # The first look may come before the first tick.
        path = seen[1:] if seen[0] == AT_START else seen
        a11y.check(path == [FLYING, ARRIVED], "along the path: %s" % seen)
        a11y.check(arrow.name == ARROW and arrow.getRoleName() == "image",
                   "after the flight: %s" % a11y.describe(arrow))
        a11y.press(program.find(name="Nuovo", role="push button"))
        a11y.wait_until(lambda: arrow.description == AT_START, "the arrow back at the sender")


if __name__ == "__main__":
    a11y.run(arrow_is_an_image_that_tells_where_it_is)
