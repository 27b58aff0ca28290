#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus of its own, as the desktop of a
# screen-reader user has one: a session bus, the AT-SPI bus beside it, and
# Qt programs told to speak on it.
#   tests/with_accessibility.sh CMD...
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "with_accessibility.sh: at-spi2-core is not installed" >&2; exit 1; }
exec dbus-run-session -- bash -c '
"$0" --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap "kill $launcher 2>/dev/null || true" EXIT
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"' "$launcher" "$@"
