#!/usr/bin/env bash
# Without a display the window program says so in one line and fails, instead
# of aborting.
set -uo pipefail
seqshift=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$seqshift" 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$err" | wc -l)
if [[ $status == 1 && $lines == 1 && $err == "seqshift: cannot open a window"* ]]; then
  echo "no-display test: one line, exit status 1: $err"
  exit 0
fi
echo "no-display test: exit status $status, stderr:" >&2
printf '%s\n' "$err" >&2
exit 1
