#!/usr/bin/env bash
# The designer in a real X server: Spread > New, a two-position spread laid
# out with real keypad keys and one mouse drag, saved on leaving, then run
# from Spread > Run with its cards where the buttons were.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
# Magenta card pictures, so a laid-out card is easy to see.
e2e_magenta_deck

e2e_start_program
e2e_wait_pixel 500 400 '#49C400'

# The main window's OS window fills the screen (no window manager): its
# client area starts below the menu bar.
top=19
screen_y() { echo $(($1 + top)); }

# Spread > New: title, file name (typed in small letters), two positions.
xdotool key alt+s
sleep 0.3
xdotool key n
e2e_wait_pixel 300 312 '#C0C0C0'
xdotool type Laptop
xdotool key Tab
xdotool type lap.zks
xdotool key Tab
xdotool type 2
xdotool key Return
# The help box in the middle of the screen, then the buttons: card 2 over card 1.
e2e_wait_pixel 512 384 '#C0C0C0'
xdotool key Return
e2e_wait_pixel 255 "$(screen_y 100)" '#C0C0C0'
# The designer's background is white.
e2e_wait_pixel 700 "$(screen_y 300)" '#FFFFFF'

# Card 2 clicked, then keypad 3 four times (5 pixels each), keypad + five
# times, keypad 6 three times (10 pixels each): from (220, 30) to (270, 50).
xdotool mousemove 255 "$(screen_y 100)" click 1
sleep 0.3
for i in 1 2 3 4; do xdotool key 89; done
for i in 1 2 3 4 5; do xdotool key 86; done
for i in 1 2 3; do xdotool key 85; done
e2e_wait_pixel 335 "$(screen_y 100)" '#C0C0C0'
# What card 2 left behind is white again, like the rest of the background.
e2e_wait_pixel 280 "$(screen_y 40)" '#FFFFFF'

# Card 1 dragged by its middle from (200, 10) to (500, 310).
xdotool mousemove 235 "$(screen_y 74)" mousedown 1
for step in 50 100 150 200 250 300; do
  xdotool mousemove $((235 + step)) "$(screen_y $((74 + step)))"
  sleep 0.05
done
xdotool mouseup 1
e2e_wait_pixel 520 "$(screen_y 420)" '#C0C0C0'
e2e_wait_pixel 205 "$(screen_y 15)" '#FFFFFF'

# Spread > Run leaves the designer: the save question (Yes), the written box,
# then the picker with the new spread, OK, and the shuffle.
xdotool key alt+s
sleep 0.3
xdotool key r
e2e_wait_pixel 215 "$(screen_y 20)" '#49C400'
e2e_wait_pixel 512 384 '#C0C0C0'
xdotool key Return
# A new spread's name is claimed by an empty file before the spread is
# written whole into it, so wait for its lines, not for the name.
lines="card0x=500 card0y=310 horizontal0=0 card1x=270 card1y=50 horizontal1=0 NumCards=2 title=Laptop"
missing() {
  for line in $lines; do
    grep -q "^$line"$'\r'"\$" "$folder/LAP.ZKS" 2>/dev/null || { echo "$line"; return; }
  done
}
for tries in $(seq 100); do [ -z "$(missing)" ] && break; sleep 0.1; done
[ -f "$folder/LAP.ZKS" ] || e2e_fail "the spread was not saved"
[ -z "$(missing)" ] || e2e_fail "LAP.ZKS lacks the line $(missing)"
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Return
# The shuffle dialog waits for its OK.
e2e_wait_pixel 300 353 '#C0C0C0'
sleep 0.5
xdotool key Return
# The reading: magenta cards where the buttons were, background elsewhere.
e2e_wait_pixel 520 "$(screen_y 420)" '#FF00FF' 60
e2e_wait_pixel 305 "$(screen_y 114)" '#FF00FF'
e2e_wait_pixel 215 "$(screen_y 20)" '#49C400'
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the reading"
echo "e2e designer: passed"
