#!/usr/bin/env bash
# Runs a command with a session bus of its own and an accessibility bus on
# it, as a screen reader's desktop has them; Qt programs under it talk to
# the accessibility bus whether or not a screen reader runs.
#   tests/with_accessibility.sh CMD...
# Needs dbus-daemon (dbus-run-session), dbus-bin (dbus-send) and at-spi2-core.
set -euo pipefail
if [ -z "${WITH_ACCESSIBILITY_INNER:-}" ]; then
    export WITH_ACCESSIBILITY_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi
unset WITH_ACCESSIBILITY_INNER
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
ready=0
for _ in $(seq 200); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        ready=1
        break
    fi
    sleep 0.05
done
if [ "$ready" = 0 ]; then
    echo "with_accessibility.sh: the accessibility bus did not start" >&2
    exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
