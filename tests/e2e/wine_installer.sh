#!/usr/bin/env bash
# The Windows installer under Wine, as a user or an administrator runs it:
# silently (/S), in a new Wine prefix whose user, "Zoé Tester", has a space
# and a non-ASCII letter in the name and so in every path of the install.
#
#   wine_installer.sh SETUP-EXE WINDOWS-FOLDER
#
# SETUP-EXE is an installer made by scripts/windows
# (quorvale-zarkane-VERSION-ARCH-setup.exe), WINDOWS-FOLDER the folder it was
# made from. In order: an install into a folder that cannot be made and one
# onto a full disk (when this runs as root, which may mount a small file
# system) fail with the installer's error and leave nothing behind; an
# install puts the program and the working folder in place, then the Start
# menu's links and the entry in the list of installed programs; the card of
# the day starts as its link starts it and keeps its reading in the working
# folder; an uninstall while the program runs is refused and removes
# nothing; a reinstall leaves what the user made and changed as it was and
# brings back a shipped file the user deleted; the uninstall, run as the
# entry says, removes the program, its links and its entry and leaves the
# working folder whole.
set -uo pipefail
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/wine_session.sh"
source "$here/windows_link.sh"
usage="usage: $(basename "$0") SETUP-EXE WINDOWS-FOLDER"
setup=$(realpath -m "${1:?$usage}")
folder=$(realpath -m "${2:?$usage}")
[ -f "$setup" ] && [ -f "$folder/zarkane.exe" ] ||
  { echo "SKIP: no installer or no program folder (scripts/windows makes them)"; exit 77; }
arch=$(wine_architecture "$folder/zarkane.exe") || exit 1
name=${setup##*/}
version=${name#quorvale-zarkane-}
version=${version%-"$arch"-setup.exe}
[ "$name" = "quorvale-zarkane-$version-$arch-setup.exe" ] || e2e_fail "$name is not the $arch program's installer"
wine_runs "$arch" 2>/dev/null || { echo "SKIP: Wine does not run $arch programs here (scripts/windows installs it)"; exit 77; }
wine_environment "$e2e_work/wineprefix" "$arch"

# Wine's server of the prefix and the processes it keeps, and the small file
# systems standing for a full disk, end with the test.
mounted=()
unmount_all() {
  local point
  for point in ${mounted[@]+"${mounted[@]}"}; do umount "$point" 2>/dev/null; done
  mounted=()
}
trap 'unmount_all; wine_end_server; e2e_cleanup' EXIT

e2e_require_tools openbox iconv
e2e_start_xvfb
e2e_start_window_manager

export USER="Zoé Tester" LOGNAME="Zoé Tester"
wine_make_prefix || e2e_fail "wineboot could not make the Wine prefix"
profile=$WINEPREFIX/drive_c/users/$USER
[ -d "$profile" ] || e2e_fail "Wine made no profile folder for the user $USER"
programs="$profile/AppData/Local/Programs/Quorvale Zarkane"
workdir="$profile/AppData/Roaming/Quorvale Zarkane"
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
windows_profile="C:\\users\\$USER"
windows_programs="$windows_profile\\AppData\\Local\\Programs\\Quorvale Zarkane"
windows_workdir="$windows_profile\\AppData\\Roaming\\Quorvale Zarkane"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale Zarkane'
links=("Quorvale Zarkane" "Quorvale Zarkane - Card of the Day" "Quorvale Zarkane - Setup")

# Wine's server stays up between the steps, so each program starts at once
# (it ends with the test).
"$wine_server" -p 2>/dev/null

# Runs a Windows program of the prefix with a time limit; its exit code is
# $status.
status=0
run() {
  timeout 120 "$wine_program" "$@" >/dev/null 2>>"$e2e_work/stderr"
  status=$?
  [ $status -ne 124 ] || e2e_fail "$(basename "$1") ${*:2} did not end within 2 minutes"
}

# The values of the uninstall entry, one "NAME=VALUE" a line; empty when
# there is no entry.
entry() {
  "$wine_program" reg query "$key" 2>/dev/null | tr -d '\r' | iconv -f CP437 -t UTF-8 |
    sed -nE 's/^ +([A-Za-z]+) +REG_[A-Z_]+ +(.*)$/\1=\2/p'
}

# Nothing of the program is there: no program file, link or entry.
nothing_installed() {
  local link
  [ ! -e "$programs/zarkane.exe" ] || e2e_fail "$1: the program file is there"
  for link in "${links[@]}"; do
    [ ! -e "$start_menu/$link.lnk" ] || e2e_fail "$1: the link '$link' is there"
  done
  [ -z "$(entry)" ] || e2e_fail "$1: the uninstall entry is there"
}

# A folder that cannot be made (a file of its name is in the way): the
# installer ends with its error and leaves nothing behind.
mkdir -p "${programs%/*}"
echo "not a folder" >"$programs"
run "$setup" /S
[ $status -ne 0 ] || e2e_fail "an install into a folder that cannot be made ended with 0"
nothing_installed "after an install into a folder that cannot be made"
rm -f "$programs"

# A disk that fills during the install: file systems smaller than what goes
# on them, where only root may make one. First the program's folder, then the
# working folder: the program's files are taken away again, and no shipped
# file is left in the working folder, whole or cut short.
exe_kb=$(($(stat -c %s "$folder/zarkane.exe") / 1024))
data_kb=$(du -sk --exclude=zarkane.exe --exclude=fonts "$folder" | cut -f1)
full=$e2e_work/full
mkdir -p "$full" "$workdir"
if mount -t tmpfs -o size=$((exe_kb / 2))k zq-full "$full" 2>/dev/null; then
  mounted+=("$full")
  # The folder is named with no blank: Wine would quote the argument, and the
  # installer takes /D= only unquoted.
  run "$setup" /S "/D=Z:${full//\//\\}\\Zarkane"
  [ $status -ne 0 ] || e2e_fail "an install onto a full disk ended with 0"
  nothing_installed "after an install onto a full disk"
  [ ! -e "$full/Zarkane" ] || e2e_fail "an install onto a full disk left its folder: $(ls -A "$full/Zarkane")"
  mount -t tmpfs -o size=$((data_kb / 2))k zq-full "$workdir" || e2e_fail "could not mount a small file system"
  mounted+=("$workdir")
  run "$setup" /S
  [ $status -ne 0 ] || e2e_fail "an install with the working folder on a full disk ended with 0"
  nothing_installed "after an install with the working folder on a full disk"
  [ -z "$(ls -A "$workdir")" ] || e2e_fail "an install onto a full disk left in the working folder: $(ls -A "$workdir")"
  [ ! -e "$programs" ] || e2e_fail "a failed first install left the program's folder: $(ls -A "$programs")"
  unmount_all
else
  echo "wine_installer: a full disk not checked (mounting a small file system needs root)"
fi
rmdir "$full" "$workdir"

# The install: the program, then the working folder with every file of the
# folder but the program's own, then the links and the entry.
run "$setup" /S
[ $status -eq 0 ] || e2e_fail "the silent install ended with $status"
cmp "$folder/zarkane.exe" "$programs/zarkane.exe" || e2e_fail "the installed zarkane.exe is not the folder's"
for file in zarkane.ico uninstall.exe fonts/LiberationSerif-Regular.ttf fonts/LiberationSerif-Bold.ttf fonts/LICENSE.txt; do
  [ -s "$programs/$file" ] || e2e_fail "no $file in the program's folder"
done
diff -r -x zarkane.exe -x fonts "$folder" "$workdir" >"$e2e_work/diff" ||
  e2e_fail "the working folder is not the folder's data: $(head -5 "$e2e_work/diff")"

# Each link starts the program in the working folder with its command line
# and shows the program's icon.
expected_link() {
  printf 'target=%s\nworkdir=%s\narguments=%s\nicon=%s\n' "$windows_programs\\zarkane.exe" "$windows_workdir" "$1" \
    "$windows_programs\\zarkane.ico"
}
for pair in "Quorvale Zarkane:" "Quorvale Zarkane - Card of the Day:1_card_draw" "Quorvale Zarkane - Setup:ZarkaneSetup"; do
  link=$start_menu/${pair%:*}.lnk
  [ -f "$link" ] || e2e_fail "no Start menu link '${pair%:*}'"
  fields=$(windows_link "$link") || e2e_fail "'${pair%:*}' is no shell link"
  [ "$fields" = "$(expected_link "${pair#*:}")" ] || e2e_fail "the link '${pair%:*}' holds"$'\n'"$fields"
done

expected_entry="DisplayName=Quorvale Zarkane
DisplayVersion=$version
Publisher=Quorvale Software
DisplayIcon=$windows_programs\\zarkane.ico
InstallLocation=$windows_programs
UninstallString=\"$windows_programs\\uninstall.exe\"
QuietUninstallString=\"$windows_programs\\uninstall.exe\" /S
NoModify=0x1
NoRepair=0x1"
values=$(entry)
[ "$(grep -v '^EstimatedSize=' <<<"$values" | sort)" = "$(sort <<<"$expected_entry")" ] ||
  e2e_fail "the uninstall entry holds"$'\n'"$values"
size=$(sed -n 's/^EstimatedSize=//p' <<<"$values")
# Its size in kilobytes: the program's folder, a few megabytes.
[ -n "$size" ] && [ $((size)) -ge $((exe_kb)) ] && [ $((size)) -lt $((exe_kb + 10240)) ] ||
  e2e_fail "the uninstall entry gives a size of '$size' kilobytes for a program of $exe_kb"

# The card of the day, started as Windows starts its link. While it runs the
# installer and the uninstaller refuse and change nothing; the uninstaller
# runs in place (_?=), so its end is this process's, from a batch file, as
# Wine would quote the folder's blank.
(exec timeout 120 "$wine_program" start /wait /unix "$start_menu/Quorvale Zarkane - Card of the Day.lnk" \
  >/dev/null 2>>"$e2e_work/stderr") &
e2e_program_pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Quorvale Zarkane - One Card Draw$' >/dev/null ||
  e2e_fail "the Card of the Day link showed no card of the day"
cp -r "$programs" "$e2e_work/program-folder"
timeout 120 "$wine_program" "$setup" /S >/dev/null 2>>"$e2e_work/stderr"
status=$?
[ $status -eq 3 ] || e2e_fail "an install while the program runs ended with $status"
printf '@"%%LOCALAPPDATA%%\\Programs\\Quorvale Zarkane\\uninstall.exe" /S _?=%%LOCALAPPDATA%%\\Programs\\Quorvale Zarkane\r\n' \
  >"$e2e_work/in-place.bat"
timeout 120 "$wine_program" cmd /c "Z:${e2e_work//\//\\}\\in-place.bat" >/dev/null 2>>"$e2e_work/stderr"
status=$?
[ $status -eq 3 ] || e2e_fail "an uninstall while the program runs ended with $status"
diff -r "$e2e_work/program-folder" "$programs" >"$e2e_work/diff" ||
  e2e_fail "an install or uninstall while the program runs changed its folder: $(head -5 "$e2e_work/diff")"
for link in "${links[@]}"; do
  [ -f "$start_menu/$link.lnk" ] || e2e_fail "an uninstall while the program runs removed the link '$link'"
done
[ "$(entry | grep -v '^EstimatedSize=' | sort)" = "$(sort <<<"$expected_entry")" ] ||
  e2e_fail "an uninstall while the program runs changed the uninstall entry"
sleep 1
xdotool key Escape
e2e_expect_exit 0 "Esc in the card of the day started by its link"
kept=$(find "$workdir/journal" -type f -name '*.txt' 2>/dev/null | grep -c .)
[ "$kept" -eq 1 ] || e2e_fail "the card of the day kept $kept readings in the working folder's journal"

# What the user made and changed: a spread of their own, the settings (a
# colour chosen in Setup), a shipped spread edited, a shipped spread deleted.
mine=$'version=2030\r\ntitle=Mine\r\ncard0x=300\r\ncard0y=200\r\nhorizontal0=0\r\nNumCards=1\r\n'
printf '%s' "$mine" >"$workdir/MINE.ZKS"
sed -i 's/^ColourRefRGB=[0-9]*/ColourRefRGB=16711680/' "$workdir/qvzark.ini"
cmp -s "$folder/qvzark.ini" "$workdir/qvzark.ini" && e2e_fail "the test could not change qvzark.ini"
printf 'title=Celtic Cross, my way\r\n' >>"$workdir/CELTIC.ZKS"
rm "$workdir/ONECARD.ZKS"
cp -r "$workdir" "$e2e_work/user-folder"

# A reinstall keeps all of it and brings the deleted spread back.
run "$setup" /S
[ $status -eq 0 ] || e2e_fail "the silent reinstall ended with $status"
cp "$folder/ONECARD.ZKS" "$e2e_work/user-folder/"
diff -r "$e2e_work/user-folder" "$workdir" >"$e2e_work/diff" ||
  e2e_fail "the reinstall changed the working folder: $(head -5 "$e2e_work/diff")"
for link in "${links[@]}"; do
  [ -f "$start_menu/$link.lnk" ] || e2e_fail "no link '$link' after the reinstall"
done
[ "$(entry | grep -v '^EstimatedSize=' | sort)" = "$(sort <<<"$expected_entry")" ] ||
  e2e_fail "the uninstall entry after the reinstall holds"$'\n'"$(entry)"

# The uninstall as the list of installed programs runs it silently: the
# uninstaller copies itself away and ends at once, its copy does the work.
quiet=$(entry | sed -n 's/^QuietUninstallString=//p')
[ "$quiet" = "\"$windows_programs\\uninstall.exe\" /S" ] || e2e_fail "the quiet uninstall command is '$quiet'"
run "$programs/uninstall.exe" /S
[ $status -eq 0 ] || e2e_fail "the silent uninstall ended with $status"
# The entry goes last.
for tries in $(seq 120); do
  [ -n "$(entry)" ] || break
  sleep 0.5
done
nothing_installed "after the uninstall"
[ ! -e "$programs" ] || e2e_fail "the uninstall left the program's folder: $(ls -A "$programs")"
diff -r "$e2e_work/user-folder" "$workdir" >"$e2e_work/diff" ||
  e2e_fail "the uninstall changed the working folder: $(head -5 "$e2e_work/diff")"

echo "e2e wine installer: passed ($name, for the user $USER)"
