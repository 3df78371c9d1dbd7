#!/usr/bin/env bash
# A reading in a real X server: Spread > Run by the menu's keys, Enter in the
# picker (its one spread), Enter in the shuffle dialog, then the drawn cards'
# pictures on the main window where the spread puts them, the rest background.
# Then, under a window manager, a start-up spread: the main window shows its
# own pixels again at once where a closed box uncovers it, both the box that
# announces the spread and another program's box closed during the shuffle.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
# Two positions: upright at (200, 200), sideways at (500, 200), client pixels.
printf 'version=2030\r\ntitle=Two cards\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=500\r\ncard1y=200\r\nhorizontal1=1\r\nNumCards=2\r\n' \
  >"$folder/TWO.ZKS"

e2e_start_program
e2e_wait_pixel 800 600 '#49C400'

e2e_run_last_listed_spread
# The shuffle dialog covers (400, 380) until the draw has ended.
e2e_wait_pixel 400 380 '#49C400' 40

# The caption and menu push the client area down by less than 60 pixels, so
# these screen points lie inside each card (129 high, or 70 high sideways)
# and well outside every card.
card_inside() {
  local x=$1 y=$2 tries seen
  for tries in $(seq 120); do
    seen=$(e2e_pixel "$x" "$y")
    [ -n "$seen" ] && [ "$seen" != '#49C400' ] && return 0
    sleep 0.25
  done
  e2e_fail "no card picture at $x,$y (last seen $seen)"
}
card_inside 235 300
card_inside 560 250
[ "$(e2e_pixel 800 600)" = '#49C400' ] || e2e_fail "the background is gone at 800,600"
[ "$(e2e_pixel 380 300)" = '#49C400' ] || e2e_fail "something is drawn between the cards at 380,300"
import -window root "$e2e_work/reading.png" 2>/dev/null || e2e_fail "no screenshot"
[ -n "${ZQ_E2E_SHOTS:-}" ] && cp "$e2e_work/reading.png" "$ZQ_E2E_SHOTS/reading.png"

xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the reading"

e2e_require_tools openbox xwininfo
e2e_start_window_manager
printf 'Version=2030\r\nColourRefRGB=50249\r\nImageDir=images\\\r\nDefaultStartUpSpread=TWO.ZKS\r\n' >"$folder/qvzark.ini"

# Sets the name $1 to "x y" of the bottom right inner pixel of the visible
# OS window titled $2 (the one pixel of a box that the shuffle dialog never
# covers), and box_id to its id.
box_corner() {
  local id info tries
  for tries in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || e2e_fail "no window titled \"$2\""
  box_id=$id
  info=$(xwininfo -id "$id")
  printf -v "$1" '%s %s' \
    $(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$info") + $(awk '/^ *Width:/ { print $2 }' <<<"$info") - 3)) \
    $(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info") + $(awk '/^ *Height:/ { print $2 }' <<<"$info") - 3))
}

# Fails unless the screen pixel ($1, $2) is the background within half a
# second after the window manager has taken the box $box_id and its frame
# away; $3 says what uncovered it. While the shuffle dialog is up the main
# window's own 2-second repaint does not run: what shows there comes from the
# main window's kept picture alone.
background_soon() {
  local tries seen="" listed
  for tries in $(seq 100); do
    listed="$(xprop -root _NET_CLIENT_LIST),"
    [[ "${listed,,}" == *"$(printf '0x%x,' "$box_id")"* ]] || break
    sleep 0.1
  done
  for tries in $(seq 5); do
    seen=$(e2e_pixel "$1" "$2")
    [ "$seen" = '#49C400' ] && return 0
    sleep 0.1
  done
  e2e_fail "($1, $2) still shows '$seen' half a second after $3, not the main window's background"
}

e2e_start_program
box_corner corner '^Auto-load activated!$'
sleep 0.5
xdotool key Return
# The program reads the spread and the card pictures before it waits in the
# shuffle dialog, which then shows its face at (400, 300).
e2e_wait_pixel 400 300 '#C0C0C0' 5
# shellcheck disable=SC2086
background_soon $corner "the start-up box closed and the shuffle dialog opened"

# The shuffle runs for about 14 seconds; another program's box (the program
# started without card pictures) opens over the main window and closes.
sleep 0.5
xdotool key Return
sleep 1
mkdir -p "$e2e_work/empty"
(cd "$e2e_work/empty" && exec "$program" 2>/dev/null) &
other=$!
box_corner corner '^No card face images found!$'
# shellcheck disable=SC2086
e2e_wait_pixel $corner '#C0C0C0' 3
kill "$other"
wait "$other" 2>/dev/null
# shellcheck disable=SC2086
background_soon $corner "another program's box closed during the shuffle"
e2e_wait_pixel 400 380 '#49C400' 40
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the start-up spread"
echo "e2e reading: passed"
