#!/usr/bin/env bash
# The Windows programs under Wine in a real X server with openbox, next to
# the Linux program doing the same: each starts maximised with its menu, runs
# a three-card spread through Spread > Run, the picker and the shuffle, opens a
# card's reading with a click, writes TAROT.HTM with Spread > HTMLise, makes a
# spread in the designer with the keypad (Spread > New) and ends with File >
# Exit. Both draw the same cards (the layer's calendar is pinned with
# ZARKANE_CALENDAR_START); their cards must lie at the same client pixels and
# their files (the report, the spread, the settings file each writes at its
# first start) must be the same bytes. Each Windows program's setup dialog
# then opens the colour and file choosers of Windows, and saves a changed
# setting beside a running main window, which holds qvzark.ini open (no
# "Error writing file"), the main window ending normally after it. A screen
# reader's check (tests/win32/access_checks.cpp) reads each Windows program's
# reading through oleacc from a process of its own: the cards as push buttons
# lying on their pictures, the focus, the press of a card and the reading
# dialog it opens.
#
#   wine_e2e.sh PATH-TO-LINUX-zarkane PATH-TO-zarkane-deck WINDOWS-FOLDER...
#
# Each WINDOWS-FOLDER is a folder made by scripts/windows (zarkane.exe beside
# its deck), 64-bit or 32-bit; the 32-bit program runs in a 32-bit prefix.
# ZQ_WINEPREFIX_x86_64 and ZQ_WINEPREFIX_i686 name the Wine prefixes to reuse
# for each (made when missing); ZQ_ACCESS_CHECKS_x86_64 and
# ZQ_ACCESS_CHECKS_i686 the screen reader's check built for each (left out
# when unnamed).
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/wine_session.sh"
e2e_take_programs "$(realpath -m "${1:-}")" "$(realpath -m "${2:-}")"
shift 2
[ $# -gt 0 ] || { echo "usage: $(basename "$0") PATH-TO-zarkane PATH-TO-zarkane-deck WINDOWS-FOLDER..." >&2; exit 2; }
declare -A arch_of=()
for windows in "$@"; do
  [ -f "$windows/zarkane.exe" ] || { echo "SKIP: no zarkane.exe in $windows (scripts/windows makes it)"; exit 77; }
  arch_of[$windows]=$(wine_architecture "$windows/zarkane.exe") || exit 1
  wine_runs "${arch_of[$windows]}" 2>/dev/null ||
    { echo "SKIP: Wine does not run ${arch_of[$windows]} programs here (scripts/windows installs it)"; exit 77; }
done

# ZQ_E2E_SHOTS keeps the screenshots of every session, passed or failed.
keep_shots() {
  [ -n "${ZQ_E2E_SHOTS:-}" ] || return 0
  local out
  for out in "$e2e_work"/windows-* "$e2e_work/linux"; do
    [ -d "$out" ] && [[ $out != *-folder ]] && mkdir -p "$ZQ_E2E_SHOTS/${out##*/}" &&
      cp "$out"/*.png "$ZQ_E2E_SHOTS/${out##*/}/" 2>/dev/null
  done
  return 0
}
# Wine's server of the prefix and the processes it keeps end with the test.
trap 'keep_shots; [ -z "${WINEPREFIX:-}" ] || wine_end_server; e2e_cleanup' EXIT

e2e_require_tools openbox xprop xwininfo convert cmp
e2e_start_xvfb
e2e_start_window_manager

# Wine takes the keypad's meaning from the X server's Num Lock, not from the
# program's own press of the key (which does switch it on in Windows): it is
# switched on here once, as a user's keyboard would have it.
xdotool key Num_Lock

green='#49C400'
# With this second the draw turns the third card upside down, so a mirrored
# picture is placed too.
calendar=1700000001
three_cards=$'version=2030\r\ntitle=Three cards\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=500\r\ncard1y=200\r\nhorizontal1=1\r\ncard2x=700\r\ncard2y=200\r\nhorizontal2=0\r\nNumCards=3\r\n'

# The top left of the main window's client area on the screen: the top left
# of the green it is filled with.
client_origin() {
  convert "$1" -fill black +opaque "$green" -trim info:- 2>/dev/null | grep -oE '\+[0-9]+\+[0-9]+' | head -1 |
    tr '+' ' '
}

# The boxes of everything not background in three strips of the client area
# of screenshot $1 (its top left at $2, $3), one for each card of the
# reading; each box relative to the client area.
card_box() {
  local strip left width boxes=""
  for strip in 0:450 450:200 650:350; do
    left=${strip%:*}
    width=${strip#*:}
    boxes+="$(convert "$1" -crop "${width}x680+$(($2 + left))+$3" +repage -fill black -opaque "$green" \
      -fill white +opaque black -trim -format "%wx%h+%[fx:page.x+$left]+%[fx:page.y]" info:- 2>/dev/null) "
  done
  echo "$boxes"
}

wait_screen_change() {
  local x=$1 y=$2 from=$3 seconds=${4:-20} tries seen=""
  for tries in $(seq $((seconds * 4))); do
    seen=$(e2e_pixel "$x" "$y")
    [ -n "$seen" ] && [ "${seen^^}" != "${from^^}" ] && return 0
    sleep 0.25
  done
  e2e_fail "pixel ($x, $y) stayed $from"
}

wait_file() {
  local tries
  for tries in $(seq 80); do
    [ -s "$1" ] && return 0
    sleep 0.25
  done
  e2e_fail "$2"
}

# How many windows of the session's program are shown: Wine names the X
# windows of a program by its file.
program_windows() {
  if [[ $session_name == windows-* ]]; then
    xdotool search --onlyvisible --classname '^zarkane\.exe$' 2>/dev/null
  else
    xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null
  fi | grep -c .
}

# Waits up to 20 seconds until the program shows $1 windows; $2 says which.
wait_windows() {
  local tries
  for tries in $(seq 80); do
    [ "$(program_windows)" -eq "$1" ] && return 0
    sleep 0.25
  done
  e2e_fail "$session_name: $2"
}

# The bar's blue on the screen, as WIDTHxHEIGHT+LEFT+TOP; empty when none.
bar_blue() {
  convert "$1" -fill black +opaque '#0000FF' -trim -format '%wx%h%O' info:- 2>/dev/null | grep -E '^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$'
}

# The shuffle dialog halfway through the draw, in $1/shuffle.png: once the
# bar's blue reaches 250 pixels past its left end (beyond the name written
# inside it), what the static text and the bar show is written to
# $1/mid-draw as "TEXT-BOX WHITE-IN-BLUE": the box of the static text's ink,
# relative to the bar (its height tells the one-line banner of the draw from
# the three lines shown before it), and whether the name shows in white
# inside the blue.
shuffle_mid_draw() {
  local out=$1 tries blue="" w h x y ink="" white
  # A picture taken while the text is being painted anew shows none: the
  # next one counts.
  for tries in $(seq 120); do
    import -window root "$out/shuffle.png"
    blue=$(bar_blue "$out/shuffle.png")
    if [ -n "$blue" ] && [ "${blue%%x*}" -ge 250 ]; then
      IFS='x+' read -r w h x y <<<"$blue"
      # The static text lies 100 pixels above the bar, 337 wide and 70 high,
      # from 16 pixels right of the bar's frame.
      ink=$(convert "$out/shuffle.png" -crop "337x70+$((x + 15))+$((y - 101))" +repage -fuzz 10% -trim \
        -format '%wx%h+%[fx:page.x]+%[fx:page.y]' info:- 2>/dev/null)
      [ "${ink%%+*}" != 1x1 ] && break
    fi
    blue=""
    sleep 0.25
  done
  [ -n "$blue" ] || e2e_fail "$session_name: the shuffle's bar did not grow to 250 pixels with its text shown"
  # The name's white from 100 pixels into the bar to its blue end.
  white=$(convert "$out/shuffle.png" -crop "$((w - 100))x$h+$((x + 99))+$y" +repage -fill black +opaque white \
    -format '%[fx:mean > 0 ? 1 : 0]' info:- 2>/dev/null)
  echo "$ink $white" >"$out/mid-draw"
}

# A screen reader's look at the reading of the Windows program of
# architecture $2, when its check is named (ZQ_ACCESS_CHECKS_ARCH); what it
# read lands in $1/accessible. The cards must lie where their pictures were
# found ($3, as card_box gives them); the reading dialog the check opens by
# pressing a card is closed with Enter, as after a click, over the main
# window's client area at $4, $5.
accessible_reading() {
  local out=$1 named=ZQ_ACCESS_CHECKS_$2 boxes
  local checks=${!named:-}
  if [ -z "$checks" ]; then
    echo "wine e2e: no screen reader's check for $2 ($named)"
    return 0
  fi
  [ -f "$checks" ] || e2e_fail "no screen reader's check at $checks ($named)"
  timeout 60 "$wine_program" "$checks" 2>/dev/null | tr -d '\r' >"$out/accessible"
  [ "${PIPESTATUS[0]}" -eq 0 ] || { cat "$out/accessible" >&2; e2e_fail "$session_name: the screen reader's check failed"; }
  boxes=$(sed -n 's/^boxes: //p' "$out/accessible")
  [ "$boxes" = "${3% }" ] || e2e_fail "$session_name: the cards lie at $boxes to a screen reader, their pictures at $3"
  echo "wine e2e: $session_name read as a screen reader reads it: $(grep -c '^card ' "$out/accessible") cards, the focus, a press"
  xdotool key Return
  e2e_wait_pixel $(($4 + 400)) $(($5 + 150)) "$green"
}

# One session of a program ($1: linux, or windows-ARCH in the Wine
# environment of ARCH) in folder $2; what it shows and writes lands in
# $e2e_work/$1.
session() {
  local name=$1 dir=$2 out=$e2e_work/$1 ox oy
  session_name=$name
  mkdir -p "$out"
  printf '%s' "$three_cards" >"$dir/THREE.ZKS"
  if [[ $name == windows-* ]]; then
    (cd "$dir" && ZARKANE_CALENDAR_START=$calendar exec "$wine_program" zarkane.exe >/dev/null 2>"$e2e_work/stderr") &
  else
    (cd "$dir" && ZARKANE_CALENDAR_START=$calendar SDL_AUDIODRIVER=dummy exec "$program" 2>"$e2e_work/stderr") &
  fi
  e2e_program_pid=$!
  e2e_wait_pixel 800 600 "$green" 60
  # The first second's pause over, the window is painted again by the program.
  sleep 2
  e2e_wait_pixel 800 600 "$green"

  # Maximised by the window manager, with the menu bar above the client area.
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Quorvale Zarkane' | head -1)
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    e2e_fail "$name: the main window is not maximised"
  import -window root "$out/start.png"
  read -r ox oy <<<"$(client_origin "$out/start.png")"
  # The window's top (below the window manager's title bar) and its client
  # area have the menu bar between them.
  local top
  top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
  [ -n "$oy" ] && [ -n "$top" ] && [ $((oy - top)) -ge 15 ] ||
    e2e_fail "$name: no menu bar above the client area (window at y $top, client at $ox,$oy)"
  echo "$ox $oy" >"$out/origin"
  xdotool key alt+s
  sleep 0.5
  xdotool key r
  wait_windows 2 "the picker did not open"
  sleep 0.5
  xdotool key Return   # the picker: its one title
  sleep 1.5
  wait_windows 2 "the shuffle dialog did not open"
  sleep 0.5
  xdotool key Return   # the shuffle
  shuffle_mid_draw "$out"
  e2e_wait_pixel 400 $((oy + 340)) "$green" 40
  # The reading is repainted every two seconds, background first: a picture
  # counts once two in a row show the cards in the same box.
  local tries box previous=""
  for tries in $(seq 20); do
    sleep 0.5
    import -window root "$out/reading.png"
    box=$(card_box "$out/reading.png" "$ox" "$oy")
    [ -n "$box" ] && [ "$box" = "$previous" ] && break
    previous=$box
  done
  echo "$box" >"$out/cards"
  [[ $name != windows-* ]] || accessible_reading "$out" "${name#windows-}" "$box" "$ox" "$oy"

  # A click on the upright card opens its reading over the main window.
  xdotool mousemove $((ox + 235)) $((oy + 260)) click 1
  wait_screen_change $((ox + 400)) $((oy + 150)) "$green"
  import -window root "$out/card.png"
  xdotool key Return
  e2e_wait_pixel $((ox + 400)) $((oy + 150)) "$green"

  xdotool key alt+s
  sleep 0.5
  xdotool key h
  wait_file "$dir/TAROT.HTM" "$name: Spread > HTMLise wrote no TAROT.HTM"
  wait_windows 2 "no box said the report was written"
  sleep 0.5
  xdotool key Return
  wait_windows 1 "the box about the report stayed open"

  # Spread > New: title, file name, two positions, the help box; card 2 is
  # clicked and moved with the keypad: 3 four times (5 pixels each), + five
  # times, 6 three times (10 pixels each).
  xdotool key alt+s
  sleep 0.5
  xdotool key n
  wait_windows 2 "the new spread dialog did not open"
  sleep 0.5
  xdotool type Laptop
  xdotool key Tab
  xdotool type lap.zks
  xdotool key Tab
  xdotool type 2
  xdotool key Return
  sleep 1
  wait_windows 2 "the designer's help box did not open"
  sleep 0.5
  xdotool key Return
  wait_windows 1 "the designer's help box stayed open"
  sleep 0.5
  xdotool mousemove $((ox + 255)) $((oy + 100)) click 1
  sleep 0.5
  local i
  for i in 1 2 3 4; do xdotool key 89; sleep 0.1; done
  for i in 1 2 3 4 5; do xdotool key 86; sleep 0.1; done
  for i in 1 2 3; do xdotool key 85; sleep 0.1; done
  sleep 0.5
  import -window root "$out/designer.png"

  # File > Exit leaves the designer: the save question (Yes), the written
  # box, then the end of the program with the code of its main window.
  xdotool key alt+f
  sleep 0.5
  xdotool key e
  wait_windows 2 "File > Exit did not ask to save"
  sleep 0.5
  xdotool key Return
  wait_file "$dir/LAP.ZKS" "$name: the designed spread was not saved"
  sleep 1
  xdotool key Return
  e2e_expect_exit 1 "File > Exit ($name)"
  cp "$dir/TAROT.HTM" "$dir/LAP.ZKS" "$dir/qvzark.ini" "$out/"
}

mkdir -p "$e2e_work/linux-folder"
cp -r "$1/images" "$e2e_work/linux-folder/images"

# Starts the setup dialog in the folder $1, its stderr into $2, as the
# program under test, and sets x and y (the caller's) to its client area's
# screen place once it shows.
open_setup() {
  local setup
  (cd "$1" && exec "$wine_program" zarkane.exe ZarkaneSetup >/dev/null 2>"$2") &
  e2e_program_pid=$!
  setup=$(xdotool search --sync --onlyvisible --name 'Setup$' | head -1)
  sleep 1
  x=$(xwininfo -id "$setup" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$setup" | awk '/Absolute upper-left Y/ { print $4 }')
}

# The setup dialog opens the real colour and file choosers of Windows, and
# ends with 0 when cancelled.
choosers() {
  local dir=$1 x y
  open_setup "$dir" "$e2e_work/stderr"
  # "Change Background Colour" and "Change Default Start-Up Spread": their
  # middles in the client area, from the template's dialog units.
  xdotool mousemove $((x + 240)) $((y + 50)) click 1
  timeout 20 xdotool search --sync --onlyvisible --name '^Colou?r$' >/dev/null ||
    e2e_fail "the colour chooser did not open"
  xdotool key Escape
  sleep 1
  xdotool mousemove $((x + 240)) $((y + 147)) click 1
  timeout 20 xdotool search --sync --onlyvisible --name '^Choose the spread you wish to auto-start$' >/dev/null ||
    e2e_fail "the file chooser did not open"
  xdotool key Escape
  sleep 1
  xdotool key Escape
  e2e_expect_exit 0 "Cancel in the setup dialog"
}

# The setup dialog saves beside a running main window, which holds
# qvzark.ini open: "Show Edit Help" cleared and OK close it with 0, with no
# "Error writing file" box (captioned qvzark.ini), and the file holds the
# change with its other lines as before ($2, the file as first written); the
# main window then still runs and ends by File > Exit with 1, leaving the
# file as Setup saved it.
setup_beside_main_window() {
  local dir=$1 first=$2 main x y tries
  sed 's/^ShowEditHelp=1\r$/ShowEditHelp=0\r/' "$first" >"$e2e_work/expected.ini"
  (cd "$dir" && exec "$wine_program" zarkane.exe >/dev/null 2>"$e2e_work/stderr") &
  main=$!
  e2e_program_pid=$main
  e2e_wait_pixel 800 600 "$green" 60
  open_setup "$dir" "$e2e_work/setup-stderr"
  # "Show Edit Help" and OK: their middles in the client area.
  xdotool mousemove $((x + 195)) $((y + 187)) click 1
  sleep 0.3
  xdotool mousemove $((x + 126)) $((y + 260)) click 1
  for tries in $(seq 40); do
    kill -0 "$e2e_program_pid" 2>/dev/null || break
    ! xdotool search --onlyvisible --name '^qvzark\.ini$' >/dev/null ||
      e2e_fail "$session_name: OK in the setup dialog said \"Error writing file\" beside a running main window"
    sleep 0.25
  done
  e2e_expect_exit 0 "OK in the setup dialog beside a main window"
  saved_beside_main_window "$dir" "the setup dialog"
  e2e_program_pid=$main
  kill -0 "$main" 2>/dev/null || e2e_fail "$session_name: the main window ended while the setup dialog saved"
  wait_windows 1 "the main window is not shown after the setup dialog closed"
  xdotool key alt+f
  sleep 0.5
  xdotool key e
  e2e_expect_exit 1 "File > Exit after the setup dialog saved"
  saved_beside_main_window "$dir" "the main window's end"
}

# Every line of $1/qvzark.ini as expected; the "ShowStartBanner=" line Setup
# may add, which the first file lacks, aside.
saved_beside_main_window() {
  grep -v $'^ShowStartBanner=1\r$' "$1/qvzark.ini" | cmp -s - "$e2e_work/expected.ini" ||
    e2e_fail "$session_name: after $2 qvzark.ini is not the first one with ShowEditHelp=0: $(tr -d '\r' <"$1/qvzark.ini")"
}

# Each Windows program in its own copy of its folder: it writes its own
# settings file at its first start, and the test's spread is the only one
# the picker lists. The folder's own settings file (the settings tool's) is
# kept aside to be compared with the one the program writes.
for windows in "$@"; do
  arch=${arch_of[$windows]}
  folder=$e2e_work/windows-$arch-folder
  mkdir -p "$folder"
  cp -r "$windows"/. "$folder/"
  [ -f "$windows/qvzark.ini" ] || e2e_fail "no qvzark.ini in $windows"
  cp "$windows/qvzark.ini" "$e2e_work/shipped-$arch.ini"
  rm -f "$folder/qvzark.ini" "$folder"/*.ZKS
  prefix=ZQ_WINEPREFIX_$arch
  wine_environment "${!prefix:-$e2e_work/wineprefix-$arch}" "$arch"
  wine_make_prefix || e2e_fail "wineboot could not make the $arch Wine prefix"
  session "windows-$arch" "$folder"
  choosers "$folder"
  setup_beside_main_window "$folder" "$e2e_work/windows-$arch/qvzark.ini"
  wine_end_server
done
session linux "$e2e_work/linux-folder"

linux_box=$(cat "$e2e_work/linux/cards")
[ -n "$linux_box" ] || e2e_fail "no cards in the Linux reading"
read -r linux_ink linux_white <"$e2e_work/linux/mid-draw"
[ "$linux_white" = 1 ] || e2e_fail "the Linux bar shows no name halfway through the draw"
IFS='x+' read -r lw lh lx ly <<<"$linux_ink"
for windows in "$@"; do
  arch=${arch_of[$windows]}
  out=$e2e_work/windows-$arch
  cmp "$out/TAROT.HTM" "$e2e_work/linux/TAROT.HTM" || e2e_fail "TAROT.HTM differs between the $arch and Linux builds"
  cmp "$out/LAP.ZKS" "$e2e_work/linux/LAP.ZKS" || e2e_fail "LAP.ZKS differs between the $arch and Linux builds"
  cmp "$out/qvzark.ini" "$e2e_work/linux/qvzark.ini" ||
    e2e_fail "the settings file written at the first start differs between the $arch and Linux builds"
  cmp "$e2e_work/shipped-$arch.ini" "$out/qvzark.ini" ||
    e2e_fail "the $arch folder's qvzark.ini differs from the one the program writes at its first start"

  # The cards at the same client pixels in both builds.
  windows_box=$(cat "$out/cards")
  [ "$windows_box" = "$linux_box" ] || e2e_fail "the cards lie at $windows_box under Wine ($arch), at $linux_box on Linux"

  # Halfway through the draw both show the draw's banner in place of the
  # words before it (its ink the same size, give or take the fonts' own
  # rendering) and the name inside the bar's blue.
  read -r windows_ink windows_white <"$out/mid-draw"
  [ "$windows_white" = 1 ] || e2e_fail "the bar shows no name halfway through the draw under Wine ($arch)"
  IFS='x+' read -r ww wh wx wy <<<"$windows_ink"
  [ -n "$lh" ] && [ -n "$wh" ] && [ $((ww - lw)) -le 12 ] && [ $((lw - ww)) -le 12 ] &&
    [ $((wh - lh)) -le 6 ] && [ $((lh - wh)) -le 6 ] ||
    e2e_fail "halfway through the draw the dialog's text is $windows_ink under Wine ($arch), $linux_ink on Linux"
done

echo "e2e wine: passed (${arch_of[*]} and Linux: cards at ${linux_box% } in each build)"
