#!/usr/bin/env bash
# Termination signals in a real X server: SIGTERM, SIGINT and SIGHUP each sent
# while the shuffle runs, while the card reading dialog is open and in the
# designer with an unsaved spread. Each time the program must be gone within
# a second, with the close's exit code (1 from the main window), having asked
# nothing and changed no file of its working folder.
#   signals_e2e.sh PROGRAM DECK [shuffle|reading_dialog|designer ...]   (all three when none is named)
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"
modes=("${@:3}")
[ ${#modes[@]} -gt 0 ] || modes=(shuffle reading_dialog designer)

e2e_require_tools md5sum
e2e_start_xvfb

e2e_make_folder
# One upright position at (200, 200) of the client area.
printf 'version=2030\r\ntitle=One card\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\nNumCards=1\r\n' >"$folder/ONE.ZKS"
# A first start writes qvzark.ini; it is there before the runs that count.
e2e_start_program
e2e_wait_pixel 800 600 '#49C400'
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 at the first start"

# Every file's name and content in the working folder, the journal aside: a
# reading is kept there at its draw, before any signal.
folder_state() { (cd "$folder" && find . -path ./journal -prune -o -type f -print0 | sort -z | xargs -0 md5sum); }
# The journal's files, names and contents.
journal_state() { (cd "$folder" && find ./journal -type f -print0 2>/dev/null | sort -z | xargs -0 -r md5sum); }

# Spread > Run, the picker's OK, the shuffle dialog on screen.
start_shuffle() {
  xdotool key alt+s
  sleep 0.3
  xdotool key r
  sleep 1
  xdotool key Return
  e2e_wait_pixel 300 353 '#C0C0C0'
}

to_shuffle() { start_shuffle; }
# The draw ends after about 14 seconds; its OK, then a click on the card.
to_reading_dialog() {
  start_shuffle
  sleep 0.5
  xdotool key Return
  e2e_wait_pixel 400 380 '#49C400' 40
  xdotool mousemove 235 300 click 1
  e2e_wait_pixel 512 384 '#C0C0C0'
}
# Spread > New with a name no file has, the help box closed, the buttons shown.
to_designer() {
  xdotool key alt+s
  sleep 0.3
  xdotool key n
  e2e_wait_pixel 300 312 '#C0C0C0'
  xdotool type Unsaved
  xdotool key Tab
  xdotool type new.zks
  xdotool key Tab
  xdotool type 2
  xdotool key Return
  e2e_wait_pixel 512 384 '#C0C0C0'
  xdotool key Return
  e2e_wait_pixel 255 119 '#C0C0C0'
  xdotool mousemove 255 119 click 1
  sleep 0.3
  xdotool key 89
  sleep 0.3
}

before=$(folder_state)
for mode in "${modes[@]}"; do
  for signal in TERM INT HUP; do
    e2e_start_program
    e2e_wait_pixel 800 600 '#49C400'
    "to_$mode"
    journal_before=$(journal_state)
    kill "-$signal" "$e2e_program_pid"
    e2e_await_end 1 "SIG$signal in the $mode: the program still runs after a second"
    [ "$e2e_status" -eq 1 ] || e2e_fail "SIG$signal in the $mode: exit code $e2e_status, expected 1"
    [ "$(folder_state)" = "$before" ] || e2e_fail "SIG$signal in the $mode changed the working folder"
    [ "$(journal_state)" = "$journal_before" ] || e2e_fail "SIG$signal in the $mode changed the journal"
    echo "SIG$signal in the $mode: ended"
  done
done
echo "e2e signals: passed"
