#!/usr/bin/env bash
# Runs a command with an accessibility bus of its own, as a screen reader
# would meet the programs it starts:
#   tests/with_accessibility.sh CMD...
# A private session bus, the AT-SPI bus beside it, and Qt programs told to
# speak to it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). It needs a display: run it
# under with_desktop.sh, which gives a fresh one. tests/accessibility.py reads
# what the bus shows.
set -euo pipefail
[ -n "${DISPLAY:-}" ] || { echo "with_accessibility.sh: no DISPLAY; run it under with_desktop.sh" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "with_accessibility.sh: $launcher is missing (at-spi2-core)" >&2; exit 2; }

if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- "$0" --inside "$@"
fi
shift
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT
# Ready when the launcher has published the bus's address on the display.
for _ in $(seq 200); do
    xprop -root AT_SPI_BUS 2>/dev/null | grep -q = && break
    sleep 0.05
done
xprop -root AT_SPI_BUS 2>/dev/null | grep -q = || {
    echo "with_accessibility.sh: the accessibility bus did not start" >&2
    exit 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
