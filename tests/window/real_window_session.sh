#!/usr/bin/env bash
# Runs inside a virtual X display: starts the real window program, types a
# sequence into it as a user would, reads the listing back through the
# clipboard, closes the window and checks that the program exits with 0.
set -euo pipefail
seqshift=$1
close_window=$2
count_colour=$3
# Seconds the window may take to answer after a paste of a million moves; a
# sanitized build runs several times slower and is given more.
patience=${4:-20}

fail() {
  echo "real-window test: $*" >&2
  exit 1
}

# The program starts with no locale at all, as on a machine where none is set;
# the tools here read and match its Japanese title as UTF-8.
env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES "$seqshift" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
export LC_ALL=C.UTF-8

title="F面変更による手順ずらし計算機(括弧内はその反転手順)"
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'F面変更' | head -n 1) ||
  fail "the window did not appear"
shown=$(xdotool getwindowname "$window")
[[ $shown == "$title" ]] || fail "the window's title is '$shown'"
xdotool windowfocus --sync "$window"
sleep 0.5

# Copies Memo1 to the clipboard as a user would (Tab into it, select all,
# copy, Tab back) until it holds the expected listing; a slow build (the
# sanitized one) may need a few tries.
listing=""
expect_listing() {
  local expected=$1 seconds=${2:-20}
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    xdotool key --window "$window" Tab ctrl+a ctrl+c shift+Tab
    sleep 0.3
    listing=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [[ $listing == "$expected" ]] && return 0
    sleep 0.5
  done
  return 1
}

expected_initial="<i>(F R' F' R U R2' B' R' B U' R')</i><br>R U B' R B R2 U' R' F R F'
<i>(L F' L' F U F2' R' F' R U' F')</i><br>F U R' F R F2 U' F' L F L'
<i>(B L' B' L U L2' F' L' F U' L')</i><br>L U F' L F L2 U' L' B L B'
<i>(R B' R' B U B2' L' B' L U' B')</i><br>B U L' B L B2 U' B' R B R'"
expect_listing "$expected_initial" || fail "initial listing was: $listing"

# Focus went back to the input with its text selected: typing replaces it.
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 30 "M' U M"
expected_typed="<i>(M' U' M)</i><br>M' U M
<i>(S U' S')</i><br>S U S'
<i>(M U' M')</i><br>M U M'
<i>(S' U' S)</i><br>S' U S"
expect_listing "$expected_typed" || fail "listing after typing was: $listing"

# The white pixels of Edit1's row (y 24 to 49, below Label1's caption and
# above Label2's): the fewer, the more of its text is shown. The least of
# several looks, so that the blinking caret is seen in every count.
edit1_white() {
  local least=1000000 count
  for _ in 1 2 3 4 5 6 7 8; do
    count=$("$count_colour" "$window" ffffff 0 24 281 26)
    ((count < least)) && least=$count
    sleep 0.15
  done
  echo "$least"
}
expected_after_paste="<i>(U')</i><br>U
<i>(U')</i><br>U
<i>(U')</i><br>U
<i>(U')</i><br>U"
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" "U"
expect_listing "$expected_after_paste" || fail "listing after typing U was: $listing"
u_shown=$(edit1_white)

# A paste of a million moves (3 MB on one line), then three keystrokes at its
# end, each listing a million moves again: Edit1 must give the whole text back
# within $patience seconds. That is several times what the window needs, and
# less than a window whose cost grows faster than the text takes (the one
# that laid out its whole text on every change and paint took 34 s here).
big=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$big"' EXIT
head -n 166667 <(yes "R U' F2 B D' L2") | tr '\n' ' ' >"$big"
expected_size=$(($(stat -c %s "$big") + 3))
xclip -selection clipboard -i <"$big" >/dev/null 2>&1
deadline=$((SECONDS + patience))
xdotool key --window "$window" ctrl+a ctrl+v End
xdotool type --window "$window" "RUF"
given=0
while ((SECONDS < deadline)); do
  xdotool key --window "$window" ctrl+a ctrl+c
  sleep 0.5
  given=$(timeout 10 xclip -o -selection clipboard 2>/dev/null | wc -c || true)
  [[ $given == "$expected_size" ]] && break
done
[[ $given == "$expected_size" ]] ||
  fail "$patience s after a paste and three keystrokes, Edit1 gave back $given of $expected_size bytes"
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" "U"
expect_listing "$expected_after_paste" 90 || fail "listing after a huge paste was: ${listing:0:200}"
# The short text that replaced the long one scrolled to its end is shown,
# as it was before the paste.
u_after=$(edit1_white)
((u_after <= u_shown + 2 && u_after >= u_shown - 2)) ||
  fail "after a huge text was replaced by U, Edit1's row has $u_after white pixels, not $u_shown"

"$close_window" "$window"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window was closed"
wait "$pid" || status=$?
trap - EXIT
rm -f "$big"
[[ $status == 0 ]] || fail "exit status $status"
echo "real-window test: typed, read back (Edit1's row with U: $u_shown white pixels, $u_after after the huge paste), closed with exit status 0"
