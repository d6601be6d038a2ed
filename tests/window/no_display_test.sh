#!/usr/bin/env bash
# Without a display the window program says so in one line and fails, instead
# of aborting; --help and --version answer without one. The value of a Qt
# option is not read as one of ours.
set -uo pipefail
seqshift=$1
export LC_ALL=C.UTF-8

failures=0
# expect STATUS STREAM PATTERN ARGUMENT...
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 3
  local out err actual
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$seqshift" "$@" 2>"$tmp")
  actual=$?
  err=$(cat "$tmp")
  local text=$out other=$err
  [[ $stream == err ]] && text=$err other=$out
  if [[ $actual != "$status" || $text != $pattern || -n $other ||
    ($stream == err && $text == *$'\n'*) ]]; then
    echo "no-display test: seqshift $*: exit status $actual, stdout '$out', stderr '$err'" >&2
    failures=$((failures + 1))
  fi
}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

no_window="seqshift: cannot open a window (*); use seqshift-cli on a terminal"
expect 1 err "$no_window"
expect 0 out "seqshift 0.6.4.21" --version
expect 0 out "Usage: seqshift \\[OPTION\\]*" --help
expect 0 out "Usage: seqshift \\[OPTION\\]*" -style fusion -h
expect 1 err "$no_window" -qwindowtitle --help
expect 1 err "$no_window" -- --version

if ((failures > 0)); then
  exit 1
fi
echo "no-display test: one line and exit status 1 without a display; --help and --version without one"
