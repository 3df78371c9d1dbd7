# Shared helpers for the end-to-end tests: an X server of the test's own, the
# program under test, and clean-up that leaves nothing running. Sourced.

e2e_work=$(mktemp -d /tmp/zq-e2e-XXXXXX)
e2e_xvfb_pid=""
e2e_program_pid=""
e2e_wm_pid=""

# A process ended by a signal leaves wait with its signal's status: "|| true"
# keeps a caller running under set -e going to the end of the clean-up.
e2e_cleanup() {
  if [ -n "$e2e_program_pid" ]; then kill "$e2e_program_pid" 2>/dev/null; wait "$e2e_program_pid" 2>/dev/null || true; fi
  if [ -n "$e2e_wm_pid" ]; then kill "$e2e_wm_pid" 2>/dev/null; wait "$e2e_wm_pid" 2>/dev/null || true; fi
  if [ -n "$e2e_xvfb_pid" ]; then kill "$e2e_xvfb_pid" 2>/dev/null; wait "$e2e_xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# The program and the deck maker under test, from the test's command line
# ($1, $2); a test whose programs have not been built is skipped (exit 77).
e2e_take_programs() {
  program=${1:?usage: $(basename "$0") PATH-TO-zarkane PATH-TO-zarkane-deck}
  deck=${2:?usage: $(basename "$0") PATH-TO-zarkane PATH-TO-zarkane-deck}
  [ -x "$program" ] && [ -x "$deck" ] || { echo "SKIP: the program or the deck maker has not been built"; exit 77; }
}

# The program's working folder, $folder, with the default deck in it.
e2e_make_folder() {
  folder="$e2e_work/folder"
  mkdir -p "$folder"
  "$deck" "$folder/images" >/dev/null || e2e_fail "the deck maker failed"
}

# Puts a 2 x 2 24-bit picture of colour $2 (#RRGGBB) in place of card $1's
# picture in $folder/images/; stretched, it fills a whole card box in that
# one colour, easy to find on the screen.
e2e_card_picture() {
  local colour=${2#\#}
  local pixel="\\x${colour:4:2}\\x${colour:2:2}\\x${colour:0:2}"
  {
    printf 'BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0'
    printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
    # Two rows of two pixels, blue, green, red, each row padded to four bytes.
    printf "$pixel$pixel\\0\\0$pixel$pixel\\0\\0"
  } >"$folder/images/$1.bmp"
}

# Every one of the 78 card pictures magenta.
e2e_magenta_deck() {
  local card
  for card in $(seq 78); do e2e_card_picture "$card" '#FF00FF'; done
}

# Starts the program in its working folder with the given command line.
e2e_start_program() {
  (cd "$folder" && SDL_AUDIODRIVER=dummy exec "$program" "$@" 2>"$e2e_work/stderr") &
  e2e_program_pid=$!
}

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -f "$e2e_work/log" ]; then echo "--- program log:" >&2; cat "$e2e_work/log" >&2; fi
  if [ -f "$e2e_work/stderr" ]; then echo "--- program stderr:" >&2; cat "$e2e_work/stderr" >&2; fi
  exit 1
}

# Every tool a test needs: the usual ones and those named as arguments.
e2e_require_tools() {
  local tool
  for tool in Xvfb xdotool import "$@"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/install-deps installs it)"
  done
}

# The headless browser that checks pages, in $e2e_browser; the test is
# skipped (exit 77) where there is none.
e2e_require_browser() {
  e2e_browser=$(command -v chromium || command -v chromium-browser || true)
  [ -n "$e2e_browser" ] || { echo "SKIP: chromium is missing (scripts/install-deps installs it)"; exit 77; }
}

# Opens the page file $1 in headless Chromium, $2 pixels wide, with a profile
# of the test's own and no network; the page's DOM once its scripts have run
# lands in $e2e_work/dom.
e2e_browser_dom() {
  "$e2e_browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$e2e_work/browser-profile" --allow-file-access-from-files --window-size="$2",1000 \
    --virtual-time-budget=10000 --dump-dom "file://$1" >"$e2e_work/dom" 2>"$e2e_work/browser.err" ||
    e2e_fail "chromium failed: $(tail -5 "$e2e_work/browser.err")"
}

# Starts Xvfb on a display number it picks itself (free by construction) and
# exports DISPLAY for it; $1 is the screen size (1024x768 unless given).
e2e_start_xvfb() {
  local number_file="$e2e_work/display" size=${1:-1024x768}
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$number_file" 2>"$e2e_work/xvfb.err" &
  e2e_xvfb_pid=$!
  local tries
  for tries in $(seq 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
      return 0
    fi
    kill -0 "$e2e_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$e2e_work/xvfb.err" >&2
  e2e_fail "Xvfb did not start"
}

# Starts openbox as the window manager and waits until it manages the screen.
e2e_start_window_manager() {
  openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
  e2e_wm_pid=$!
  local tries
  for tries in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$e2e_work/openbox.log" >&2
  e2e_fail "openbox did not start"
}

# Waits up to $2 seconds until the program's log holds a line matching $1.
e2e_wait_log() {
  local pattern=$1 seconds=${2:-10} tries
  for tries in $(seq $((seconds * 10))); do
    grep -qE "$pattern" "$e2e_work/log" 2>/dev/null && return 0
    sleep 0.1
  done
  e2e_fail "no log line matching '$pattern' within ${seconds}s"
}

# The colour of one screen pixel as #RRGGBB.
e2e_pixel() {
  import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | grep -oE '#[0-9A-Fa-f]{6}' | head -1
}

# Waits up to $4 seconds until the screen pixel ($1, $2) has colour $3.
e2e_wait_pixel() {
  local x=$1 y=$2 colour=$3 seconds=${4:-10} tries seen=""
  for tries in $(seq $((seconds * 4))); do
    seen=$(e2e_pixel "$x" "$y")
    [ "${seen^^}" = "${colour^^}" ] && return 0
    sleep 0.25
  done
  e2e_fail "pixel ($x, $y) is '$seen', expected $colour"
}

# Waits up to $1 seconds for the program started as $e2e_program_pid to end,
# failing with message $2 while it still runs; its exit code is then
# $e2e_status.
e2e_await_end() {
  local seconds=$1 message=$2 tries
  for tries in $(seq $((seconds * 10))); do
    kill -0 "$e2e_program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$e2e_program_pid" 2>/dev/null && e2e_fail "$message"
  wait "$e2e_program_pid"
  e2e_status=$?
  e2e_program_pid=""
}

# Waits until the program shows a window; fails saying $1 otherwise.
e2e_await_window() {
  local tries what="the program's window did not appear"
  for tries in $(seq 100); do
    xdotool search --onlyvisible --pid "$e2e_program_pid" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  e2e_fail "${1:-$what}"
}

# Spread > Run by the menu's keys, Enter in the picker (OK runs the last
# listed spread) and Enter in the shuffle dialog, whose draw then lasts
# about 14 seconds.
e2e_run_last_listed_spread() {
  xdotool key alt+s
  sleep 0.3
  xdotool key r
  sleep 1
  xdotool key Return
  sleep 1
  xdotool key Return
}

# With the Spread menu open, chooses HTMLise (its letter H), waits for
# TAROT.HTM in $folder, closes the box that says it was written, and ends the
# program by Alt+F4.
e2e_htmlise_and_quit() {
  local tries
  xdotool key h
  for tries in $(seq 40); do
    [ -f "$folder/TAROT.HTM" ] && break
    sleep 0.25
  done
  [ -f "$folder/TAROT.HTM" ] || e2e_fail "Spread > HTMLise wrote no TAROT.HTM"
  sleep 0.5
  xdotool key Return
  sleep 0.5
  xdotool key alt+F4
  e2e_expect_exit 1 "Alt+F4 after the report"
}

# Waits up to 10 seconds for the program to end by itself, and checks that its
# exit code is $1; $2 says what should have ended it.
e2e_expect_exit() {
  local code=$1 what=$2
  e2e_await_end 10 "the program did not exit after $what"
  [ "$e2e_status" -eq "$code" ] || e2e_fail "the program exited with $e2e_status after $what, expected $code"
}
