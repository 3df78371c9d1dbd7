#!/usr/bin/env bash
# The reading report in a real browser: a reading of the shipped fifteen-card
# spread with the default deck made in a real X server (Spread > Run, the
# picker, the shuffle), Spread > HTMLise, then TAROT.HTM opened in headless
# Chromium, where every card picture and both GIFs must load (the image
# directory is written with its backslash, which the browser takes as a
# folder separator), and every card picture starts at the left margin: one
# reaching past its card's text would push the next to the right of it.
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
e2e_require_browser
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
cp "$(dirname "$0")/../../data/spreads/GRAND15.ZKS" "$folder/" || e2e_fail "no shipped GRAND15.ZKS"

e2e_start_program
e2e_wait_pixel 800 600 '#49C400'

e2e_run_last_listed_spread
e2e_wait_pixel 400 380 '#49C400' 40

xdotool key alt+s
sleep 0.3
e2e_htmlise_and_quit

# A page beside the report loads it in a frame and lists the natural width of
# every picture it shows, and of its background, once they have loaded or failed.
cat >"$folder/check.html" <<'HTML'
<html><body><iframe id="report" src="TAROT.HTM" width="1200" height="800"></iframe><pre id="result"></pre><script>
window.onload = function () {
  var page = document.getElementById("report").contentDocument;
  var lines = [];
  for (var i = 0; i < page.images.length; i++)
    lines.push(page.images[i].getAttribute("src") + " " + page.images[i].naturalWidth +
               " left " + Math.round(page.images[i].getBoundingClientRect().left));
  var background = new Image();
  var done = function () {
    lines.push(page.body.getAttribute("background") + " " + background.naturalWidth);
    document.getElementById("result").textContent = "\nPICTURE " + lines.join("\nPICTURE ") + "\n";
  };
  background.onload = done;
  background.onerror = done;
  // The address the browser itself made of the body's background attribute.
  background.src = page.defaultView.getComputedStyle(page.body).backgroundImage.replace(/^url\("?/, "").replace(/"?\)$/, "");
};
</script></body></html>
HTML

e2e_browser_dom "$folder/check.html" 1280

sed -n 's/^PICTURE //p' "$e2e_work/dom" >"$e2e_work/images"
count=$(wc -l <"$e2e_work/images")
# Fifteen cards, the logo and the background.
[ "$count" -eq 17 ] || e2e_fail "expected 17 pictures in the report, the browser saw $count: $(cat "$e2e_work/dom")"
grep -q '^images\\[0-9]*\.jpg [1-9]' "$e2e_work/images" || e2e_fail "no card picture loaded: $(cat "$e2e_work/images")"
[ "$(grep -c '\.jpg [1-9][0-9]* left ' "$e2e_work/images")" -eq 15 ] || e2e_fail "a card picture is broken: $(cat "$e2e_work/images")"
[ "$(grep '\.jpg ' "$e2e_work/images" | sed 's/.* left //' | sort -u | wc -l)" -eq 1 ] ||
  e2e_fail "the card pictures do not all start at the same left edge: $(cat "$e2e_work/images")"
grep -q '^images\\quorvals\.gif 142 ' "$e2e_work/images" || e2e_fail "the logo is broken: $(cat "$e2e_work/images")"
grep -q '^images\\quorval2\.gif [1-9]' "$e2e_work/images" || e2e_fail "the background is broken: $(cat "$e2e_work/images")"
echo "e2e report: passed"
