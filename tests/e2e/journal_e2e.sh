#!/usr/bin/env bash
# The journal in a real X server: two readings already kept (the newer with a
# note holding markup), then two more drawn (Spread > Run, the picker, the
# shuffle: fifteen cards, then two) and kept by themselves; in Spread >
# Journal.. a note typed for the older of the two, which Lay Out then shows
# again in place of the newer, its cards where they were drawn, the note in
# its file. Then journal/index.htm opened in headless Chromium, where all four
# readings must show, every card picture load, and the notes show as the text
# they are, never as markup.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_require_browser
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
# Magenta card pictures, so a laid-out card is easy to see.
e2e_magenta_deck
cp "$(dirname "$0")/../../data/spreads/GRAND15.ZKS" "$folder/" || e2e_fail "no shipped GRAND15.ZKS"
mkdir -p "$folder/journal"
kept() {  # NAME MOMENT TITLE CARD NOTES
  printf 'journal=reading\r\nmoment=%s\r\ndate=\r\ntitle=%s\r\nspread=OLD.ZKS\r\nNumCards=1\r\ncard0=%s\r\nreversed0=1\r\nhorizontal0=0\r\ncard0x=10\r\ncard0y=10\r\ncardmeaning0=The past*\r\nnotes=%s\r\n' \
    "$2" "$3" "$4" "$5" >"$folder/journal/$1"
}
kept 20240101-100000.txt 1704103200 'Older reading' 5 ''
kept 20240102-100000.txt 1704189600 'Newer reading' 77 '<script>document.title="run"</script>\nsecond line'

# The main window's OS window fills the screen (no window manager): its
# client area starts below the menu bar. A point inside the Grand Fifteen's
# first card and one inside the two-card spread's first card; neither spread
# has a card at the other's point.
top=19
fifteen_x=140 fifteen_y=$((80 + top))
two_x=235 two_y=$((265 + top))

e2e_start_program
e2e_wait_pixel 800 600 '#49C400'
e2e_run_last_listed_spread
e2e_wait_pixel "$fifteen_x" "$fifteen_y" '#FF00FF' 40

printf 'version=2030\r\ntitle=Two cards\r\ncard0x=200\r\ncard0y=200\r\nhorizontal0=0\r\ncard1x=500\r\ncard1y=200\r\nhorizontal1=1\r\nNumCards=2\r\n' \
  >"$folder/TWO.ZKS"
e2e_run_last_listed_spread
e2e_wait_pixel "$two_x" "$two_y" '#FF00FF' 40
e2e_wait_pixel "$fifteen_x" "$fifteen_y" '#49C400'
[ "$(ls "$folder/journal"/*.txt | wc -l)" -eq 4 ] || e2e_fail "the readings were not kept: $(ls "$folder/journal")"

# Spread > Journal..: the list has the focus, its newest line chosen; Down
# chooses the Grand Fifteen, Tab goes to Notes, a second Tab to Lay Out.
xdotool key alt+s
sleep 0.3
xdotool key j
e2e_wait_pixel 200 300 '#FFFFFF'   # the list's empty space
xdotool key Down
sleep 0.3
xdotool key Tab
sleep 0.3
xdotool type --delay 50 'Asked about the move'
sleep 0.3
xdotool key Tab
sleep 0.3
xdotool key Return
e2e_wait_pixel "$fifteen_x" "$fifteen_y" '#FF00FF'
e2e_wait_pixel "$two_x" "$two_y" '#49C400'
xdotool search --name ' - The Grand Fifteen: Past, Present, Future - [0-9]' >/dev/null ||
  e2e_fail "the caption does not name the spread laid out: $(xdotool search --name . getwindowname %@ 2>/dev/null)"
sleep 0.5
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after Lay Out"

fifteen=$(grep -l '^title=The Grand Fifteen' "$folder/journal"/*.txt)
grep -qx $'notes=Asked about the move\r' "$fifteen" || e2e_fail "the typed note is not kept: $(cat "$fifteen")"
[ -f "$folder/journal/index.htm" ] || e2e_fail "no journal page"

# A page beside the journal page loads it in a frame and lists what it shows
# once its pictures have loaded or failed.
cat >"$folder/journal/check.html" <<'HTML'
<html><body><iframe id="page" src="index.htm" width="400" height="800"></iframe><pre id="result"></pre><script>
window.onload = function () {
  var page = document.getElementById("page").contentDocument;
  var lines = ["TITLE " + page.title, "READINGS " + page.querySelectorAll(".reading").length,
               "SCRIPTS " + page.scripts.length];
  var notes = page.querySelectorAll(".notes");
  for (var i = 0; i < notes.length; i++) lines.push("NOTE " + notes[i].textContent.replace(/\n/g, "|"));
  for (var i = 0; i < page.images.length; i++)
    lines.push("PICTURE " + page.images[i].getAttribute("src") + " " + page.images[i].naturalWidth);
  document.getElementById("result").textContent = "\n" + lines.join("\n") + "\n";
};
</script></body></html>
HTML

e2e_browser_dom "$folder/journal/check.html" 400

dom=$(cat "$e2e_work/dom")
grep -q '^TITLE Quorvale Zarkane - Journal of Readings$' "$e2e_work/dom" || e2e_fail "the note's script ran or the page has no title: $dom"
grep -q '^READINGS 4$' "$e2e_work/dom" || e2e_fail "not every reading is on the page: $dom"
grep -q '^SCRIPTS 0$' "$e2e_work/dom" || e2e_fail "the note became markup: $dom"
grep -q '^NOTE &lt;script&gt;document.title="run"&lt;/script&gt;|second line$' "$e2e_work/dom" ||
  e2e_fail "the note is not shown as written: $dom"
grep -q '^NOTE Asked about the move$' "$e2e_work/dom" || e2e_fail "the typed note is not on the page: $dom"
[ "$(grep -c '^PICTURE .*\.jpg [1-9]' "$e2e_work/dom")" -eq 19 ] || e2e_fail "a card picture is broken: $dom"
echo "e2e journal: passed"
