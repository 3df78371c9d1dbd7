#!/usr/bin/env bash
# What the program holds and spends after a reading on a real X display: its
# resident memory (VmRSS) once a reading is laid out, and the share of one
# core its threads use over the next 20 seconds of waiting for input (their
# run times from the scheduler, in nanoseconds).
#
#   bench/reading_costs.sh PATH-TO-zarkane PATH-TO-zarkane-deck
#   dbus-run-session -- bench/reading_costs.sh ...   (with the accessibility bus)
#
# Runs its own Xvfb; the reading is the shipped "Past, Present and Future",
# by the menu's keys as a user would.
set -euo pipefail
program=${1:?usage: $(basename "$0") PATH-TO-zarkane PATH-TO-zarkane-deck}
deck=${2:?usage: $(basename "$0") PATH-TO-zarkane PATH-TO-zarkane-deck}
spreads=$(cd "$(dirname "$0")/../data/spreads" && pwd)
work=$(mktemp -d /tmp/zq-reading-costs-XXXXXX)
xvfb_pid=""
program_pid=""
# Each step may fail (a program that ended already): none stops the others.
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

mkdir -p "$work/folder"
"$(realpath "$deck")" "$work/folder/images" >/dev/null
cp "$spreads/PASTPRES.ZKS" "$work/folder/"
program=$(realpath "$program")
(cd "$work/folder" && SDL_AUDIODRIVER=dummy exec "$program" 2>/dev/null) &
program_pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
xdotool key alt+s
sleep 0.3
xdotool key r
sleep 1
xdotool key Return  # the picker's one spread
sleep 1
xdotool key Return  # the shuffle: about 14 seconds
sleep 18

rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status")
run_ns() { cat /proc/"$program_pid"/task/*/schedstat | awk '{ t += $1 } END { print t }'; }
before=$(run_ns)
sleep 20
after=$(run_ns)
echo "VmRSS after the reading: $rss kB, threads: $(ls /proc/"$program_pid"/task | wc -l)"
awk -v t=$((after - before)) 'BEGIN { printf "idle for 20 s: %.4f %% of a core\n", t / 1e9 / 20 * 100 }'
