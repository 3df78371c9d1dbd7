#!/usr/bin/env bash
# The Debian package from end to end, as a person gets the program: built by
# scripts/package, checked by lintian (an error fails), installed with apt-get,
# its desktop entry and AppStream metadata passed by their validators, the
# card of the day started from the desktop entry for a new user (an empty
# home) under Xvfb, showing its window and preparing the user's working folder
# from the installed files without writing under /usr, started again on an
# accessibility bus, where a screen reader finds it, and finally removed,
# leaving the user's folder as it was.
#
# It installs and removes a system package (as root, or through sudo), so it
# runs on a machine that may change (CI: .ci/run), not among the tests of
# scripts/test.
#
#   tests/e2e/package_e2e.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/xvfb_session.sh"
source "$root/scripts/apt.sh"
can_be_root || e2e_fail "run as root: it installs and removes the package"

"$root/scripts/package" || e2e_fail "scripts/package failed"
# The version the package was built with, the project's.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "${ZQ_PACKAGE_BUILD_DIR:-$root/build-package}/CMakeCache.txt")
package="$root/dist/quorvale-zarkane_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || e2e_fail "no package $package"

# lintian: errors fail; warnings and notes are shown.
lintian --fail-on error --info "$package" || e2e_fail "lintian found errors in the package"

# A fresh install: an earlier one is removed first.
[ -z "$(missing_packages quorvale-zarkane)" ] &&
  apt_get remove -y -qq quorvale-zarkane >/dev/null
apt_get install -y -qq "$package" >"$e2e_work/apt.log" 2>&1 || { cat "$e2e_work/apt.log" >&2; e2e_fail "apt-get could not install the package"; }
installed_at=$e2e_work/installed
touch "$installed_at"

entry=/usr/share/applications/example.quorvale.Zarkane.desktop
desktop-file-validate "$entry" || e2e_fail "desktop-file-validate refused $entry"
# The metadata's addresses are the maker's site, which a build machine need not reach.
appstreamcli validate --no-net /usr/share/metainfo/example.quorvale.Zarkane.metainfo.xml ||
  e2e_fail "appstreamcli refused the metainfo"
for size in 16 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/quorvale-zarkane.png
  [ "$(identify -format '%w %h' "$icon" 2>/dev/null)" = "$size $size" ] || e2e_fail "no $size-pixel icon at $icon"
done

# A new user: an empty home, the PATH a login gives, the command of the
# desktop entry's "Card of the Day" action.
home=$e2e_work/home
mkdir -p "$home"
command=$(awk '/^\[Desktop Action CardOfTheDay\]/ { action = 1 } action && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$entry")
[ "$command" = "quorvale-zarkane 1_card_draw" ] || e2e_fail "the Card of the Day action runs '$command'"
e2e_require_tools
e2e_start_xvfb
env -i HOME="$home" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
  bash -c "cd && exec $command" 2>"$e2e_work/stderr" &
e2e_program_pid=$!
e2e_await_window "the card of the day showed no window"

folder=$home/.local/share/quorvale-zarkane
[ -f "$folder/qvzark.ini" ] || e2e_fail "the program made no settings file in $folder"
for n in $(seq 78); do
  cmp -s "$folder/images/$n.bmp" "/usr/share/quorvale-zarkane/images/$n.bmp" || e2e_fail "card $n is not the installed one"
  [ -f "$folder/images/$n.jpg" ] || e2e_fail "the report's picture $n.jpg is missing"
done
for file in CELTIC.ZKS TWELVEMO.ZKS sound1.wav sound2.wav sound3.wav ReadMe.htm; do
  [ -f "$folder/$file" ] || e2e_fail "$file is missing from the prepared folder"
done
grep -qF "<h1>Quorvale Zarkane V$version</h1>" "$folder/ReadMe.htm" || e2e_fail "the help page does not name version $version"
xdotool key Escape
e2e_expect_exit 0 "Esc in the card of the day"
written=$(find /usr/games /usr/share/quorvale-zarkane -newer "$installed_at" | head -5)
[ -z "$written" ] || e2e_fail "the program wrote under /usr: $written"

# On a desktop's accessibility bus the installed program opens its bridge's
# module from the package's own library folder: a screen reader finds it on
# the bus, and the program says nothing on stderr.
module=$(dpkg -L quorvale-zarkane | grep '/zarkane-access\.so$')
case $module in
  /usr/lib/quorvale-zarkane/zarkane-access.so | /usr/lib/*/quorvale-zarkane/zarkane-access.so) ;;
  *) e2e_fail "the accessibility module is installed as '$module', not in the package's library folder" ;;
esac
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  e2e_fail "Debian's pyatspi is missing (scripts/install-deps installs python3-pyatspi)"
# The bus's launcher keeps its socket in a runtime folder of the test's own.
mkdir -m 700 "$e2e_work/runtime"
XDG_RUNTIME_DIR=$e2e_work/runtime dbus-run-session -- bash -c '
  env -i HOME="$1" DISPLAY="$2" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" SDL_AUDIODRIVER=dummy \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    bash -c "cd && exec quorvale-zarkane 1_card_draw" 2>"$3" &
  program=$!
  /usr/bin/python3 "$4" present
  found=$?
  kill "$program"
  wait "$program"
  exit $found' _ "$home" "$DISPLAY" "$e2e_work/stderr" "$root/tests/e2e/access_check.py" >"$e2e_work/log" 2>&1 ||
  e2e_fail "the installed program is not on the accessibility bus"
[ -s "$e2e_work/stderr" ] && e2e_fail "the installed program spoke on stderr on the accessibility bus"

# Removing the package keeps what the user has.
ls -R "$folder" >"$e2e_work/before"
apt_get remove -y -qq quorvale-zarkane >/dev/null || e2e_fail "apt-get could not remove the package"
[ ! -e /usr/games/quorvale-zarkane ] || e2e_fail "the launcher is still installed after removal"
ls -R "$folder" >"$e2e_work/after" 2>/dev/null
cmp -s "$e2e_work/before" "$e2e_work/after" || e2e_fail "removing the package changed the user's folder"
echo "e2e package: passed"
