#!/usr/bin/env bash
# The program on a Wayland desktop with no X server for it: weston (its x11
# backend in Xvfb, which gives it a seat, with the CPU renderer) and no
# DISPLAY for the program. weston draws no window frames, so the program
# draws its own. The card of the day with its picture and its caption, moved
# by a drag on the caption and closed by its close box, the main window
# maximised with its caption and background and still running after 5
# seconds, a reading through Spread > Run by the menu's keys (xdotool's keys
# and pointer reach weston's X window, and weston hands them on), a display the program
# cannot draw on said on stderr instead of an invisible program, a compositor
# that ends under the program, and no file of the runs left behind.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools weston weston-screenshooter convert
e2e_start_xvfb 1024x768

# weston's output fills the X screen from its top left; its own panel takes
# the top 32 pixels. Each weston listens on a socket of its own name, $socket.
runtime="$e2e_work/runtime"
mkdir -m 700 "$runtime"
start_weston() {
  socket=$1
  XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --socket=$socket --idle-time=0 --no-config --debug >"$e2e_work/weston.log" 2>&1 &
  e2e_wm_pid=$!
  local tries
  for tries in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
  done
  [ -S "$runtime/$socket" ] || { cat "$e2e_work/weston.log" >&2; e2e_fail "weston did not start"; }
  # Keys go to the X window under the pointer: weston's.
  xdotool mousemove 1000 700
}
start_weston zq-wayland

e2e_make_folder

# Starts the program on Wayland alone: no DISPLAY, so no X server to fall back on.
# In a sanitizer build leaks are not counted here: the GL dispatch library and
# the EGL driver keep memory to the end of the process (some in a driver
# already unloaded, which no suppression can name); the program's own leaks
# are caught by the X11 and in-process tests.
start_program() {
  (cd "$folder" && exec env -u DISPLAY WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" ${program_environment:-} \
    "$program" "$@" 2>"$e2e_work/stderr") &
  e2e_program_pid=$!
}

# weston's own picture of its output, as $e2e_work/shot.png.
screenshot() {
  rm -f "$e2e_work"/shots/*.png
  mkdir -p "$e2e_work/shots"
  (cd "$e2e_work/shots" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1)
  mv "$e2e_work"/shots/*.png "$e2e_work/shot.png" 2>/dev/null || e2e_fail "weston-screenshooter took no picture"
}

# The colour of pixel ($1, $2) of the last screenshot, as #RRGGBB.
shot_pixel() {
  convert "$e2e_work/shot.png" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -oE '#[0-9A-Fa-f]{6}' | head -1
}

# Where the pixels of colour $1 lie in the last screenshot: "WIDTH HEIGHT X Y"
# of the smallest rectangle around them.
shot_box() {
  convert "$e2e_work/shot.png" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" -trim \
    -format '%w %h %X %Y' info: | tr -d '+'
}

# How many pixels of the last screenshot have colour $1.
shot_count() {
  convert "$e2e_work/shot.png" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}

# Takes screenshots for up to $2 seconds until command $1 holds for one, while
# the program runs.
wait_shot() {
  local check=$1 seconds=$2 tries
  for tries in $(seq $((seconds * 2))); do
    kill -0 "$e2e_program_pid" 2>/dev/null || return 1
    screenshot
    eval "$check" && return 0
    sleep 0.5
  done
  return 1
}

still_running() {
  kill -0 "$e2e_program_pid" 2>/dev/null || e2e_fail "the program ended $1"
}

# The card of the day: the compositor places the dialog, so its picture is
# looked for anywhere (a card box is 70 x 129 pixels).
mkdir -p "$e2e_work/own"
cp "$folder"/images/*.bmp "$e2e_work/own/"
e2e_magenta_deck
start_program 1_card_draw
wait_shot '[ "$(shot_count "#FF00FF")" -ge 8000 ]' 15 || e2e_fail "no card picture shown by 1_card_draw"
still_running "showing the card of the day"

# Its caption, which the program draws: a navy bar (000080) as wide as the
# dialog, 18 pixels high, with its text in white.
caption=#000080
read -r bar_width bar_height bar_x bar_y <<<"$(shot_box "$caption")"
[ "$bar_width" -ge 400 ] && [ "$bar_height" -eq 18 ] ||
  e2e_fail "no caption bar on the card of the day (navy pixels: $bar_width x $bar_height at $bar_x,$bar_y)"
letters=$(convert "$e2e_work/shot.png" -crop "$((bar_width - 20))x$bar_height+$bar_x+$bar_y" +repage -alpha off \
  -fill black +opaque white -fill white -opaque white -format '%[fx:round(mean*w*h)]' info:)
[ "$letters" -ge 150 ] || e2e_fail "the caption shows no text ($letters white pixels)"

# A drag on the caption moves the dialog: weston moves it as SDL's hit test
# asks, pointer press to release.
xdotool mousemove $((bar_x + 60)) $((bar_y + 9))
sleep 0.3
xdotool mousedown 1
for step in $(seq 10); do
  xdotool mousemove $((bar_x + 60 - step * 15)) $((bar_y + 9 + step * 12))
  sleep 0.05
done
xdotool mouseup 1
moved_to="$bar_width $bar_height $((bar_x - 150)) $((bar_y + 120))"
wait_shot '[ "$(shot_box "$caption")" = "$moved_to" ]' 5 ||
  e2e_fail "a drag on the caption did not move the dialog by (-150, 120): its caption is at $(shot_box "$caption")"
still_running "after its caption was dragged"

# Its close box, at the caption's right end, closes it as the system's close does.
xdotool mousemove $((bar_x - 150 + bar_width - 10)) $((bar_y + 120 + 9))
sleep 0.3
xdotool click 1
e2e_expect_exit 0 "the close box of 1_card_draw"
xdotool mousemove 1000 700
cp "$e2e_work"/own/*.bmp "$folder/images/"

# The main window, maximised below weston's panel: its caption at the top, as
# a maximised window shows it, and the background (50249 = 73, 196, 0) over
# all the rest, past x = 1000 and down to the output's last row; still there
# after 5 seconds.
printf 'version=2030\r\ntitle=Two cards\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=500\r\ncard1y=200\r\nhorizontal1=1\r\nNumCards=2\r\n' \
  >"$folder/TWO.ZKS"
start_program
maximised='[ "$(shot_pixel 500 400)" = "#49C400" ] && [ "$(shot_pixel 500 767)" = "#49C400" ] && [ "$(shot_pixel 1020 400)" = "#49C400" ]'
wait_shot "$maximised" 15 || e2e_fail "the main window is not shown maximised with its background"
[ "$(shot_pixel 500 40)" = "$caption" ] || e2e_fail "the maximised main window shows no caption below weston's panel"
sleep 5
still_running "within 5 seconds of showing its main window"
screenshot
eval "$maximised" || e2e_fail "the main window lost its place or background within 5 seconds"

# A reading: Spread > Run, Enter in the picker (its one spread), Enter in the
# shuffle dialog; then the two cards where the spread puts them (client
# (200, 200) upright, (500, 200) sideways; the client area starts below the
# panel, the caption and the menu bar, less than 70 pixels down).
e2e_run_last_listed_spread
cards='[ "$(shot_pixel 235 300)" != "#49C400" ] && [ "$(shot_pixel 560 300)" != "#49C400" ] && [ "$(shot_pixel 400 380)" = "#49C400" ]'
wait_shot "$cards" 40 || e2e_fail "the reading's cards are not laid out"
[ "$(shot_pixel 380 300)" = '#49C400' ] || e2e_fail "something is drawn between the cards at 380,300"
[ -n "${ZQ_E2E_SHOTS:-}" ] && cp "$e2e_work/shot.png" "$ZQ_E2E_SHOTS/wayland-reading.png"
still_running "after the reading"
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the reading"

# Without a GPU renderer (no EGL driver) SDL cannot draw on Wayland: the
# program says so and what to do, and ends with 2 rather than running unseen.
program_environment="__EGL_VENDOR_LIBRARY_FILENAMES=$e2e_work/no-such-driver.json"
start_program 1_card_draw
e2e_expect_exit 2 "a display it cannot draw on"
grep -q "cannot draw the program's windows here" "$e2e_work/stderr" || e2e_fail "no message on what went wrong"
grep -q "with XWayland installed (Debian: xwayland), which sets DISPLAY" "$e2e_work/stderr" ||
  e2e_fail "no message on what to do"
grep -q "error in client" "$e2e_work/weston.log" && e2e_fail "weston reported a client error: $(cat "$e2e_work/weston.log")"
program_environment=""
kill "$e2e_wm_pid"
wait "$e2e_wm_pid" 2>/dev/null

# The compositor goes away under the program (SIGTERM lets weston end its
# clients' connections, SIGKILL leaves that to the kernel): in a modal loop
# and in the card of the day alike, the program ends within 5 s with exit 1
# and names the lost display on stderr. $1 names the case, $2 is the signal,
# $3 what the screen shows once the program waits in the case's place, and
# the rest the program's command line; each case has a weston of its own.
lose_display() {
  local place=$1 signal=$2 shown=$3
  shift 3
  start_weston "zq-gone-$place"
  start_program "$@"
  if [ "$place" = picker ]; then
    wait_shot "$maximised" 15 || e2e_fail "$place: the main window is not shown"
    xdotool key alt+s
    sleep 0.3
    xdotool key r
  fi
  wait_shot "$shown" 15 || e2e_fail "$place: the program is not waiting there"
  kill -"$signal" "$e2e_wm_pid"
  wait "$e2e_wm_pid" 2>/dev/null
  e2e_wm_pid=""
  e2e_await_end 5 "the program still runs 5 s after weston's $signal ($place)"
  [ "$e2e_status" -eq 1 ] || e2e_fail "the program exited with $e2e_status after weston's $signal ($place), expected 1"
  grep -q "Wayland display \"$socket\" went away" "$e2e_work/stderr" ||
    e2e_fail "no line naming the lost display after weston's $signal ($place)"
}
# The spread picker's white list, the card of the day's grey face.
lose_display picker KILL '[ "$(shot_count "#FFFFFF")" -ge 30000 ]'
lose_display card_of_the_day TERM '[ "$(shot_count "#C0C0C0")" -ge 50000 ]' 1_card_draw

# Every run's files in the runtime folder ended with it.
leftovers=$(find "$runtime" -name 'sdl-shared-*')
[ -z "$leftovers" ] || e2e_fail "the runs left shared-memory files behind: $leftovers"
echo "e2e wayland: passed"
