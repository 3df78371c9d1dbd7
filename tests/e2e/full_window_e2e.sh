#!/usr/bin/env bash
# A screen wider and taller than 1000 pixels, 1600 x 1000, with a window
# manager (openbox): the maximised main window's background reaches its far
# corner, and so does the fade to white of Spread > New.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools openbox xwininfo
e2e_start_xvfb 1600x1000
e2e_start_window_manager
e2e_make_folder

e2e_start_program
for tries in $(seq 100); do
  main=$(xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null | head -1)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || e2e_fail "the main window did not appear"
e2e_wait_pixel 600 600 '#49C400'
info=$(xwininfo -id "$main")
x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
w=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
h=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
[ "$w" -gt 1100 ] || e2e_fail "the maximised main window is only $w pixels wide"
far_x=$((x + w - 1))
far_y=$((y + h - 1))
e2e_wait_pixel "$far_x" "$far_y" '#49C400'
sleep 1.5   # the start's one-second pause

xdotool key alt+s
sleep 0.3
xdotool key n
e2e_wait_pixel "$far_x" "$far_y" '#FFFFFF'
xdotool key Escape   # the new-spread dialog
sleep 0.5
xdotool key alt+f
sleep 0.3
xdotool key e
e2e_expect_exit 1 "File > Exit from the designer"
echo "e2e full window: passed"
