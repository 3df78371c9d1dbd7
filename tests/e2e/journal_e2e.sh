#!/usr/bin/env bash
# The journal page in a real browser: two readings already kept (the newer
# with a note holding markup), a third laid out in a real X server (Spread >
# Run, the picker, the shuffle) and kept by itself, then journal/index.htm
# opened in headless Chromium, where all three readings must show, every card
# picture load, and the note show as the text it is, never as markup.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_require_browser
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
cp "$(dirname "$0")/../../data/spreads/GRAND15.ZKS" "$folder/" || e2e_fail "no shipped GRAND15.ZKS"
mkdir -p "$folder/journal"
kept() {  # NAME MOMENT TITLE CARD NOTES
  printf 'journal=reading\r\nmoment=%s\r\ndate=\r\ntitle=%s\r\nspread=OLD.ZKS\r\nNumCards=1\r\ncard0=%s\r\nreversed0=1\r\nhorizontal0=0\r\ncard0x=10\r\ncard0y=10\r\ncardmeaning0=The past*\r\nnotes=%s\r\n' \
    "$2" "$3" "$4" "$5" >"$folder/journal/$1"
}
kept 20240101-100000.txt 1704103200 'Older reading' 5 ''
kept 20240102-100000.txt 1704189600 'Newer reading' 77 '<script>document.title="run"</script>\nsecond line'

e2e_start_program
e2e_wait_pixel 800 600 '#49C400'
xdotool key alt+s
sleep 0.3
xdotool key r
sleep 1
xdotool key Return   # the picker
sleep 1
xdotool key Return   # the shuffle, about 14 seconds
e2e_wait_pixel 400 380 '#49C400' 40
sleep 0.5
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the reading"

[ "$(ls "$folder/journal"/*.txt | wc -l)" -eq 3 ] || e2e_fail "the reading was not kept: $(ls "$folder/journal")"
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
grep -q '^READINGS 3$' "$e2e_work/dom" || e2e_fail "not every reading is on the page: $dom"
grep -q '^SCRIPTS 0$' "$e2e_work/dom" || e2e_fail "the note became markup: $dom"
grep -q '^NOTE &lt;script&gt;document.title="run"&lt;/script&gt;|second line$' "$e2e_work/dom" ||
  e2e_fail "the note is not shown as written: $dom"
[ "$(grep -c '^PICTURE .*\.jpg [1-9]' "$e2e_work/dom")" -eq 17 ] || e2e_fail "a card picture is broken: $dom"
echo "e2e journal: passed"
