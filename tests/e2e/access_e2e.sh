#!/usr/bin/env bash
# The program on the desktop's accessibility bus, as a screen reader meets
# it: in a D-Bus session of the test's own, where the bus's service starts
# the AT-SPI bus, access_check.py (pyatspi) finds the program by its name,
# runs a reading through the menu item's action, the picker list's Selection
# and the buttons' actions, follows the shuffle's progress bar and reads the
# caption, lists the cards, presses one and reads its reading dialog; then it
# reads every control of the setup dialog and toggles a check box, hearing
# the change as an event. Started where no session bus is named, the program
# starts as before: no message on stderr; without its bridge's module, one
# line says so. A spread file of a megabyte's title and meaning with a NUL
# byte reaches the bus cut short.
set -uo pipefail
if [ -z "${ZQ_ACCESS_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is missing (scripts/install-deps installs dbus)"; exit 77; }
  # The AT-SPI bus's socket lies in the user's runtime folder: a folder of
  # the test's own keeps another session's bus (a second run of this test,
  # a desktop's) from taking its place.
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime ZQ_ACCESS_SESSION=1 dbus-run-session -- bash "$0" "$@"
  status=$?
  rm -rf -- "$runtime"
  exit "$status"
fi
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  e2e_fail "Debian's pyatspi is missing (scripts/install-deps installs python3-pyatspi)"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  e2e_fail "the AT-SPI bus's service is missing (scripts/install-deps installs at-spi2-core)"
check=(/usr/bin/python3 "$(dirname "$0")/access_check.py")
e2e_start_xvfb

e2e_make_folder
printf 'version=2030\r\ntitle=Two cards\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=500\r\ncard1y=200\r\nhorizontal1=1\r\nNumCards=2\r\n' \
  >"$folder/TWO.ZKS"
printf 'version=2030\r\ntitle=Three of a kind\r\ncardmeaning0=Where you stand*\r\ncardmeaning1=What crosses you*\r\ncardmeaning2=What lies ahead*\r\ncard0x=100\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=300\r\ncard1y=200\r\nhorizontal1=1\r\ncard2x=500\r\ncard2y=200\r\nhorizontal2=0\r\nNumCards=3\r\n' \
  >"$folder/THREE.ZKS"
# A shared file that is no spread a person wrote: a title of a megabyte with a
# NUL byte in it, and a meaning as long. The picker lists it; what reaches the
# bus is cut (access_check.py reading checks every line's name).
{
  printf 'version=2030\r\ntitle=Huge'
  printf '\0'
  head -c 1048576 /dev/zero | tr '\0' 'x'
  printf '\r\ncardmeaning0='
  head -c 1048576 /dev/zero | tr '\0' 'm'
  printf '*\r\ncard0x=10\r\ncard0y=10\r\nhorizontal0=0\r\nNumCards=1\r\n'
} >"$folder/HUGE.ZKS"

# Runs access_check.py with the given words; its output goes to the log.
run_check() {
  "${check[@]}" "$@" >>"$e2e_work/log" 2>&1 || e2e_fail "access_check.py $* failed"
}

# No session bus named at all: the start is today's, silent.
DBUS_SESSION_BUS_ADDRESS= e2e_start_program
e2e_await_window
e2e_wait_pixel 500 400 '#49C400'
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 without a session bus"
[ -s "$e2e_work/stderr" ] && e2e_fail "the program spoke on stderr without a session bus"

# A reading run from the bus; the program says nothing on stderr here either.
e2e_start_program
e2e_await_window
run_check reading "Three of a kind"
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the reading"
[ -s "$e2e_work/stderr" ] && e2e_fail "the program spoke on stderr on the bus"

# The program without its bridge's module, on the bus: one line on stderr
# says there is no screen reader support, and the program runs as before.
mkdir -p "$e2e_work/alone"
cp "$program" "$e2e_work/alone/"
built=$program
program=$e2e_work/alone/${built##*/}
e2e_start_program
e2e_await_window
e2e_wait_pixel 500 400 '#49C400'
for tries in $(seq 100); do
  [ -s "$e2e_work/stderr" ] && break
  sleep 0.1
done
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 without the bridge's module"
[ "$(wc -l <"$e2e_work/stderr")" -eq 1 ] &&
  grep -q "^accessibility: no screen reader support: zarkane-access.so is neither in " "$e2e_work/stderr" ||
  e2e_fail "without its module the program did not say so in one line"
program=$built

# The setup dialog: Cancel by its action ends it with 0.
e2e_start_program ZarkaneSetup
e2e_await_window
run_check setup
e2e_expect_exit 0 "Cancel in the setup dialog"
cat "$e2e_work/log"
echo "e2e access: passed"
