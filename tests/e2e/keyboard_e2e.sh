#!/usr/bin/env bash
# A whole reading in a real X server with key presses alone, no click and no
# pointer move: Spread > Run by Alt alone and the menu's letters, a typed
# letter choosing the spread in the picker, Enter for the shuffle, Tab twice
# to the third card and Enter, whose reading dialog must show that card, OK by
# Enter, the focus frame back round the third card, Enter again opening the
# same card, then Spread > HTMLise by F10 and the arrows, and the report.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
# Every card a 2 x 2 picture of its own colour, red = the card's number, so a
# colour on the screen names its card.
colour_of() { printf '#%02X55AA' "$1"; }
for card in $(seq 78); do e2e_card_picture "$card" "$(colour_of "$card")"; done
# The spread to run, and another whose title starts with another letter.
printf 'version=2030\r\ntitle=Keys of three\r\ncardmeaning0=The root*\r\ncardmeaning1=The stem*\r\ncardmeaning2=The flower*\r\ncard0x=100\r\ncard0y=100\r\ncard1x=300\r\ncard1y=100\r\ncard2x=500\r\ncard2y=100\r\nNumCards=3\r\n' \
  >"$folder/KEYS.ZKS"
printf 'version=2030\r\ntitle=Alpha pair\r\ncard0x=100\r\ncard0y=300\r\ncard1x=300\r\ncard1y=300\r\nNumCards=2\r\n' \
  >"$folder/ALPHA.ZKS"

e2e_start_program
e2e_wait_pixel 800 600 '#49C400'

xdotool key alt     # Alt alone selects the menu bar
sleep 0.3
xdotool key s       # the Spread menu
sleep 0.3
xdotool key r       # Run: the picker, its list holding the focus
sleep 1
xdotool key k       # the line "Keys of three"
sleep 0.3
xdotool key Return  # the picker's OK
sleep 1
xdotool key Return  # the shuffle, about 14 seconds
e2e_wait_pixel 400 380 '#49C400' 40

# The client area starts below the menu bar: find it from the first card's
# top left corner, (100, 100) of the client area.
top=""
for y in $(seq 100 160); do
  [[ "$(e2e_pixel 130 "$y")" =~ 55AA$ ]] && { top=$((y - 100)); break; }
done
[ -n "$top" ] || e2e_fail "no card picture below (130, 100)"

# How many pixels of the screen show the card's colour.
pixels_of() {
  import -window root "$e2e_work/screen.png" 2>/dev/null || e2e_fail "no screenshot"
  convert "$e2e_work/screen.png" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
# The reading dialog draws its card 105 x 194, far more than the 70 x 129 of
# a card on the main window: waits for it to show the card numbered $1.
dialog_shows() {
  local tries count
  for tries in $(seq 40); do
    count=$(pixels_of "$(colour_of "$1")")
    [ "$count" -ge 15000 ] && return 0
    sleep 0.25
  done
  e2e_fail "no reading dialog shows card $1 ($count pixels of its colour)"
}
dialog_gone() {
  local tries count
  for tries in $(seq 40); do
    count=$(pixels_of "$(colour_of "$1")")
    [ "$count" -lt 15000 ] && return 0
    sleep 0.25
  done
  e2e_fail "the reading dialog of card $1 did not close"
}
# The card on show at (x, y) of the client area: its number from its colour.
card_at() {
  local seen
  seen=$(e2e_pixel "$(($1 + 30))" "$(($2 + top + 60))")
  seen=${seen^^}
  [[ "$seen" =~ ^#([0-9A-F]{2})55AA$ ]] || e2e_fail "no card at $1,$2 (seen '$seen')"
  echo $((16#${BASH_REMATCH[1]}))
}
third=$(card_at 500 100)

xdotool key Tab Tab   # from the first card to the third
sleep 0.5
# The focus frame: black and white dots two pixels outside the third card.
[ "$(e2e_pixel 498 $((98 + top)))" = '#000000' ] && [ "$(e2e_pixel 499 $((98 + top)))" = '#FFFFFF' ] ||
  e2e_fail "no focus frame round the third card"
[ "$(e2e_pixel 98 $((98 + top)))" = '#49C400' ] || e2e_fail "a focus frame is left round the first card"
xdotool key Return
dialog_shows "$third"
xdotool key Return    # the dialog's OK
dialog_gone "$third"
sleep 0.5
[ "$(e2e_pixel 498 $((98 + top)))" = '#000000' ] || e2e_fail "the focus frame is not back round the third card"
xdotool key Return    # the same card again
dialog_shows "$third"
xdotool key Escape
dialog_gone "$third"

sleep 0.5
xdotool key F10       # the menu bar, File selected
sleep 0.3
xdotool key Right Down   # the Spread menu, opened
sleep 0.3
e2e_htmlise_and_quit

report="$folder/TAROT.HTM"
for meaning in 'The root' 'The stem' 'The flower'; do
  grep -q "<U>$meaning</U>" "$report" || e2e_fail "the report lacks the position \"$meaning\""
done
cards=$(grep -oE 'SRC="images\\[0-9]+\.jpg"' "$report" | grep -oE '[0-9]+' | tr '\n' ' ')
[ "$(wc -w <<<"$cards")" -eq 3 ] || e2e_fail "the report shows the cards '$cards', not three"
[ "$(cut -d' ' -f3 <<<"$cards")" = "$third" ] || e2e_fail "the report's third card is not $third: $cards"
echo "e2e keyboard: passed"
