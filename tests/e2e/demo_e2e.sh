#!/usr/bin/env bash
# The layer's demo in a real X server: a click on a button, text typed into an
# edit field, keypad 4 with the layer's Num Lock on, the picture on screen,
# and closing by the Close button.
set -uo pipefail
demo=${1:?usage: demo_e2e.sh PATH-TO-zarkane-demo}
[ -x "$demo" ] || { echo "SKIP: $demo has not been built"; exit 77; }
source "$(dirname "$0")/xvfb_session.sh"

e2e_require_tools
e2e_start_xvfb

SDL_AUDIODRIVER=dummy "$demo" --log "$e2e_work/log" 2>"$e2e_work/stderr" &
e2e_program_pid=$!
e2e_wait_log '^ready$' 20

# The program's window. With no window manager, each OS window lies exactly
# where the layer placed its window, so the points the demo reports on the
# layer's screen are points of the X screen.
window=""
for tries in $(seq 50); do
  window=$(xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || e2e_fail "the demo's window did not appear"

# Prints the screen point of a control: its centre as the demo reports it.
control_point() {
  awk -v id="$1" '$1 == "control" && $2 == id { print $3, $4; exit }' "$e2e_work/log"
}
click_control() {
  local point
  point=$(control_point "$1")
  [ -n "$point" ] || e2e_fail "the demo did not report control $1"
  # shellcheck disable=SC2086
  xdotool mousemove --sync $point click 1
}

# The picture drawn onto the dialog reaches the screen.
read -r px py < <(awk '$1 == "picture" { print $2, $3; exit }' "$e2e_work/log")
[ -n "${px:-}" ] || e2e_fail "the demo did not report its picture"
e2e_wait_pixel "$px" "$py" '#C00000'

# Typing into the edit field, then a click on Add.
click_control 110
xdotool type --delay 40 'Star'
click_control 1
e2e_wait_log '^added Star$'

# Keypad 4 (X key code 83) arrives as VK_NUMPAD4 while the layer's Num Lock is on.
xdotool key 83
e2e_wait_log '^key 100$'

# The Close button ends the program normally.
click_control 2
e2e_wait_log '^closed$'
e2e_expect_exit 0 "Close"

# SIGTERM ends the program at once, without a close of its dialog.
rm -f "$e2e_work/log"
SDL_AUDIODRIVER=dummy "$demo" --log "$e2e_work/log" 2>"$e2e_work/stderr" &
e2e_program_pid=$!
e2e_wait_log '^ready$' 20
kill -TERM "$e2e_program_pid"
e2e_expect_exit 0 "SIGTERM"
grep -q '^closed$' "$e2e_work/log" && e2e_fail "SIGTERM closed the dialog instead of ending the program"
echo "e2e demo: passed"
