#!/usr/bin/env bash
# Runs inside a virtual X display: starts the real window program with "Show
# cases" and "Full cube notation" remembered as on, under a small stack
# limit, types algorithms into it, reads the colours its window of cases
# shows from the X server, and pastes the deepest nesting the reader takes.
set -euo pipefail
seqshift=$1
count_colour=$2

fail() {
  echo "cases-window test: $*" >&2
  exit 1
}

# A home of its own, where the choice is remembered as the window keeps it.
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/.config/seqshift"
printf '[listing]\nfullNotation=true\n[window]\nshowCases=true\n' \
  >"$home/.config/seqshift/seqshift.conf"
(
  ulimit -S -s 256
  HOME=$home XDG_CONFIG_HOME=$home/.config LC_ALL=C exec "$seqshift"
) &
pid=$!

main=$(timeout 30 xdotool search --sync --onlyvisible --name 'F面変更' | head -n 1) ||
  fail "the main window did not appear"
cases=$(timeout 30 xdotool search --sync --onlyvisible --name '^Cases$' | head -n 1) ||
  fail "the window of cases did not appear"
xdotool windowfocus --sync "$main"
sleep 0.5

# Waits until the window of cases shows `least` pixels or more of `colour`,
# or at most `most`.
shows() {
  local colour=$1 least=$2 most=$3 count=0
  for _ in $(seq 40); do
    count=$("$count_colour" "$cases" "$colour")
    ((count >= least && count <= most)) && return 0
    sleep 0.25
  done
  echo "$count"
  return 1
}

# A Sune: four last-layer pictures, mostly the U colour (yellow), no blue
# on top; the side stickers show some.
xdotool key --window "$main" ctrl+a
xdotool type --window "$main" --delay 20 "R U R' U R U2 R'"
yellow=ffd500
got=$(shows "$yellow" 12000 1000000) || fail "after a Sune it shows $got yellow pixels"
sune=$("$count_colour" "$cases" "$yellow")
# The first picture's context menu copies it: as PNG and as SVG on the X
# clipboard, for an image editor or a page.
xdotool mousemove --window "$cases" 60 60 click 3
sleep 0.5
xdotool key Down Return
sleep 0.5
targets=$(xclip -selection clipboard -t TARGETS -o) || fail "nothing on the clipboard"
grep -qx 'image/png' <<<"$targets" || fail "no PNG on the clipboard: $targets"
grep -qx 'image/svg+xml' <<<"$targets" || fail "no SVG on the clipboard: $targets"
xclip -selection clipboard -t image/png -o | head -c 8 | od -An -tx1 | grep -q '89 50 4e 47' ||
  fail "the clipboard's PNG is not one"
xclip -selection clipboard -t image/svg+xml -o | grep -q 'data-facelet="U5"' ||
  fail "the clipboard's SVG is not the picture"

# An F2L insertion: three faces from each line's slot's corner, less of the
# U colour, and F's green in the two lines seen from a front corner.
xdotool key --window "$main" ctrl+a
xdotool type --window "$main" --delay 20 "R U R'"
got=$(shows "$yellow" 1 $((sune * 3 / 4))) || fail "after R U R' it still shows $got yellow pixels"
got=$(shows 009b48 2000 1000000) || fail "after R U R' it shows $got green pixels"

# The deepest nesting, a conjugate of a commutator 1,000 brackets deep, read,
# listed and drawn on the window's own thread, whose stack began at 256 KiB.
deep=$(printf '[R: U, %.0s' $(seq 1000))U$(printf ']%.0s' $(seq 1000))
printf '%s' "$deep" | xclip -selection clipboard
xdotool key --window "$main" ctrl+a ctrl+v
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the window ended on the deepest nesting"
got=$(shows "$yellow" 1 1000000) || fail "after the deepest nesting it shows $got yellow pixels"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
rm -rf "$home"
echo "cases-window test: the pictures were painted and redrawn"
