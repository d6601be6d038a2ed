#!/usr/bin/env bash
# Runs a command as a screen reader's user runs the program: on a virtual X
# display, in a D-Bus session of its own with the accessibility bus that
# assistive tools listen on, and Qt's bridge to it switched on. Without
# them Qt sends assistive tools nothing, and a test of what they hear
# hears nothing.
#   with_accessibility.sh COMMAND [ARGUMENT ...]
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
fi
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
