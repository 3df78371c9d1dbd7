#!/usr/bin/env bash
# The program in a real X server: the maximised main window with its
# background colour, File > Exit and Alt+F4 ending it with exit code 1, the
# setup and one-card words choosing their own windows, which end with 0, the
# card of the day with its picture, a colour chosen in the setup dialog that
# the main window started next shows, and the end of the program when its
# display goes away.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder

# Starts the program in the working folder with the given command line.
start_program() {
  e2e_start_program "$@"
  e2e_await_window "the program's window did not appear for '$*'"
}

# The main window: background colour 50249 (73, 196, 0) over all of it, past
# x = 1000 too; File > Exit by the menu's keys.
start_program
e2e_wait_pixel 500 400 '#49C400'
e2e_wait_pixel 1020 700 '#49C400'
[ -f "$folder/qvzark.ini" ] || e2e_fail "no settings file was made"
xdotool key alt+f
sleep 0.3
xdotool key e
e2e_expect_exit 1 "File > Exit"

# Alt+F4 closes it the same way.
start_program
e2e_wait_pixel 500 400 '#49C400'
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4"

# The setup and one-card modes open their own dialogs; Esc ends them with 0.
for mode in ZarkaneSetup 1_card_draw; do
  start_program "$mode"
  sleep 0.5
  [ "$(e2e_pixel 500 400)" != '#49C400' ] || e2e_fail "'$mode' opened the main window"
  xdotool key Escape
  e2e_expect_exit 0 "Esc in $mode"
done

# The card of the day shows its picture from images/, whichever card it is.
e2e_magenta_deck
start_program 1_card_draw
e2e_wait_pixel 247 250 '#FF00FF'
xdotool key Return
e2e_expect_exit 0 "Enter in 1_card_draw"

# Setup: pure blue chosen in the colour chooser's basic colours, then OK in
# the chooser and in the dialog; the swatch shows it at once.
start_program ZarkaneSetup
e2e_wait_pixel 237 117 '#49C400'
xdotool mousemove 389 124 click 1
e2e_wait_pixel 239 179 '#0000FF'
xdotool mousemove 239 179 click 1
sleep 0.2
xdotool mousemove 185 347 click 1
e2e_wait_pixel 237 117 '#0000FF'
xdotool mousemove 277 335 click 1
e2e_expect_exit 0 "OK in ZarkaneSetup"
grep -q '^ColourRefRGB=16711680' "$folder/qvzark.ini" || e2e_fail "the chosen colour was not stored"
start_program
e2e_wait_pixel 500 400 '#0000FF'
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the setup"
# The display goes away under the program (a logout, a dropped remote
# desktop): it ends within 5 s with a message on stderr and a non-zero code,
# instead of spinning on the dead connection. Last, as it ends the X server.
start_program
e2e_wait_pixel 500 400 '#0000FF'
kill "$e2e_xvfb_pid"
wait "$e2e_xvfb_pid" 2>/dev/null
e2e_xvfb_pid=""
e2e_await_end 5 "the program still runs 5 s after its display went away"
[ "$e2e_status" -ne 0 ] || e2e_fail "the program ended with code 0 after losing its display"
[ -s "$e2e_work/stderr" ] || e2e_fail "the program said nothing on stderr after losing its display"
echo "e2e program: passed"
