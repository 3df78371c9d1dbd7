#!/usr/bin/env bash
# The program on a desktop with a window manager (openbox): the main window is
# one OS window with the window manager's title bar and none drawn inside it,
# each OS window tells the window manager its kind and the frame parts its
# styles ask for, the setup dialog carries the program's icon,
# a message box is an OS window of its own above its owner, the window
# manager's close button ends the program, the card of the day is an OS window
# of its dialog's size (three times that with Scale=3 in the settings file),
# and with ZARKANE_SCALE=2, which wins over the file, everything is twice as
# large and clicks land where the enlarged pictures are.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools openbox xprop xwininfo
# Room for a 1000 x 1000 client area enlarged twice.
e2e_start_xvfb 2600x2400
e2e_start_window_manager

e2e_make_folder
# One position at client pixel (200, 200).
printf 'version=2030\r\ntitle=One card\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\nNumCards=1\r\n' >"$folder/ONE.ZKS"

# The program's visible OS windows, one id a line.
program_windows() { xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null; }

# Waits up to $2 seconds (10 unless given) until the program shows $1 OS
# windows; prints their ids.
wait_window_count() {
  local tries ids=""
  for tries in $(seq $((${2:-10} * 10))); do
    ids=$(program_windows)
    [ "$(grep -c . <<<"$ids")" -eq "$1" ] && { echo "$ids"; return 0; }
    sleep 0.1
  done
  e2e_fail "the program shows $(grep -c . <<<"$ids") OS windows, expected $1"
}

# Sets win_x, win_y, win_w and win_h to where the inside of OS window $1 lies on the screen.
window_area() {
  local info
  info=$(xwininfo -id "$1") || e2e_fail "no OS window $1"
  win_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  win_w=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
  win_h=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# Clicks the close button of OS window $1: the rightmost button of the title
# bar that openbox draws around it.
click_close_button() {
  local frame=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  for tries in $(seq 10); do
    parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/ { print $4 }')
    [ "$parent" = "$root" ] && break
    frame=$parent
  done
  local point
  point=$(xwininfo -tree -id "$frame" | awk '
    NF >= 2 && $(NF - 1) ~ /^[0-9]+x[0-9]+\+/ && $NF ~ /^\+/ {
      split($(NF - 1), size, /[x+]/); split($NF, at, "+")
      if (size[1] == size[2] && size[1] <= 20 && (best == "" || at[2] > bx)) { best = 1; bx = at[2]; by = at[3]; s = size[1] }
    }
    END { if (best) print bx + int(s / 2), by + int(s / 2) }')
  [ -n "$point" ] || e2e_fail "no close button on the frame of $1"
  # shellcheck disable=SC2086
  xdotool mousemove --sync $point click 1
}

# Checks that OS window $1 is of window type $2 (NORMAL or DIALOG) and has the
# Motif hints $3 (flags, functions, decorations, as xprop prints them); $4 names it.
expect_frame() {
  local type hints
  type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE)
  [ "$type" = "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_$2" ] || e2e_fail "$4: $type, expected type $2"
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
  [ "$hints" = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = $3, 0x0, 0x0" ] || e2e_fail "$4: $hints, expected $3"
}
# Motif functions: resize 0x2, move 0x4, minimise 0x8, maximise 0x10, close 0x20.
# Decorations: border 0x2, resize handles 0x4, title 0x8, menu 0x10, minimise 0x20, maximise 0x40.
main_frame='0x3, 0x3e, 0x7e'      # caption, all boxes, resizable
box_frame='0x3, 0x24, 0x1a'       # caption and close box only
captionless_frame='0x3, 0x24, 0x2' # a border, no title bar

# The main window: one OS window titled with its caption, maximised by the
# window manager; inside it the menu bar at the top and the background right
# below it, no drawn caption.
e2e_start_program
main=$(wait_window_count 1)
e2e_wait_pixel 600 600 '#49C400'
[ "$(xdotool search --name '^Quorvale Zarkane V2\.03$' | grep -c .)" -eq 1 ] ||
  e2e_fail "not exactly one window titled \"Quorvale Zarkane V2.03\""
xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_VERT || e2e_fail "the main window is not maximised"
window_area "$main"
e2e_wait_pixel $((win_x + 999)) $((win_y + 19 + 999)) '#49C400'
e2e_wait_pixel $((win_x + win_w - 1)) $((win_y + win_h - 1)) '#49C400'
[ "$(e2e_pixel $((win_x + 300)) $((win_y + 2)))" = '#C0C0C0' ] || e2e_fail "a drawn caption is inside the main window"
[ "$(e2e_pixel $((win_x + 300)) $((win_y + 19)))" = '#49C400' ] || e2e_fail "the client area does not follow the menu bar"
expect_frame "$main" NORMAL "$main_frame" "the main window"

# Help > About..: a message box of its own, above the main window; Enter
# answers it and the main window takes input again.
xdotool key alt+h
sleep 0.3
xdotool key a
ids=$(wait_window_count 2)
box=$(xdotool search --onlyvisible --name '^About\.\.$' | head -1)
[ -n "$box" ] || e2e_fail "the message box is not an OS window titled \"About..\""
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -oE '0x[0-9a-f]+' | tail -1)
[ "$((stacking))" -eq "$box" ] || e2e_fail "the message box is not above the main window"
window_area "$box"
[ "$win_w" -lt 600 ] && [ "$win_h" -lt 300 ] || e2e_fail "the message box is ${win_w} x ${win_h}"
expect_frame "$box" DIALOG "$box_frame" "the message box"
xdotool key Return
wait_window_count 1 >/dev/null

# The window manager's close button ends the program as File > Exit does.
click_close_button "$main"
e2e_expect_exit 1 "the window manager's close button"

# The card of the day: one OS window of the dialog's size; Scale=3 added to
# the settings file makes it three times as large.
e2e_start_program 1_card_draw
dialog=$(wait_window_count 1)
window_area "$dialog"
[ "$win_w" -lt 1024 ] && [ "$win_h" -lt 768 ] || e2e_fail "the card of the day's window is ${win_w} x ${win_h}"
single="${win_w}x${win_h}"
xdotool key Escape
e2e_expect_exit 0 "Esc in 1_card_draw"
printf 'Scale=3\r\n' >>"$folder/qvzark.ini"
e2e_start_program 1_card_draw
dialog=$(wait_window_count 1)
window_area "$dialog"
[ "${win_w}x${win_h}" = "$((${single%x*} * 3))x$((${single#*x} * 3))" ] ||
  e2e_fail "with Scale=3 the card of the day's window is ${win_w} x ${win_h}, at 1 it was $single"
xdotool key Escape
e2e_expect_exit 0 "Esc in 1_card_draw at Scale=3"

# The setup dialog, the program's one window here, carries the program's
# icon (the program file's, 64 x 64), not the window manager's generic one.
e2e_start_program ZarkaneSetup
setup=$(wait_window_count 1)
icon=$(xprop -id "$setup" _NET_WM_ICON | head -1)
[[ "$icon" == '_NET_WM_ICON(CARDINAL) = '*'Icon (64 x 64):' ]] ||
  e2e_fail "the setup dialog does not carry the program's icon: $icon"
xdotool key Escape
e2e_expect_exit 0 "Esc in the setup dialog"

# Twice as large, whatever the settings file says: the background covers
# the whole window, 2000 x 2000 screen pixels and more, and a click on the enlarged card opens its reading.
export ZARKANE_SCALE=2
e2e_start_program
main=$(wait_window_count 1)
e2e_wait_pixel 1200 1200 '#49C400'
window_area "$main"
client_x=$win_x
client_y=$((win_y + 2 * 19))
e2e_wait_pixel $((client_x + 1999)) $((client_y + 1999)) '#49C400'
# One pixel in: an odd size leaves the last row or column that no enlarged pixel fills.
e2e_wait_pixel $((win_x + win_w - 2)) $((win_y + win_h - 2)) '#49C400'
xdotool key alt+s
sleep 0.3
xdotool key r
ids=$(wait_window_count 2)
picker=$(grep -v "^$main\$" <<<"$ids")
expect_frame "$picker" DIALOG "$captionless_frame" "the spread picker"
xdotool key Return   # the picker
sleep 0.5
xdotool key Return   # the shuffle, about 14 seconds
sleep 1
wait_window_count 1 20 >/dev/null
card_x=$((client_x + 2 * 235))
card_y=$((client_y + 2 * 264))
for tries in $(seq 20); do
  seen=$(e2e_pixel "$card_x" "$card_y")
  [ -n "$seen" ] && [ "$seen" != '#49C400' ] && break
  sleep 0.25
done
[ "$(e2e_pixel "$card_x" "$card_y")" != '#49C400' ] || e2e_fail "no card at the enlarged position"
xdotool mousemove --sync "$card_x" "$card_y" click 1
wait_window_count 2 >/dev/null
xdotool key Escape
wait_window_count 1 >/dev/null
# The window manager hands the keyboard back to the main window after the
# dialog has gone; Alt+F4 before that would reach no window.
for tries in $(seq 50); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && break
  sleep 0.1
done
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 at twice the size"
echo "e2e desktop: passed"
