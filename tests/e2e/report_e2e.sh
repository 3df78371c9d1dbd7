#!/usr/bin/env bash
# The reading report in a real browser: a reading of the default deck made in
# a real X server (Spread > Run, the picker, the shuffle), Spread > HTMLise,
# then TAROT.HTM opened in headless Chromium, where every card picture and
# both GIFs must load: the image directory is written with its backslash,
# which the browser takes as a folder separator.
set -uo pipefail
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "SKIP: chromium is missing (scripts/install-deps installs it)"; exit 77; }
source "$(dirname "$0")/xvfb_session.sh"
e2e_take_programs "$@"

e2e_require_tools
e2e_start_xvfb

e2e_make_folder
printf 'version=2030\r\ntitle=Three cards\r\ncardmeaning0=Past*\r\ncardmeaning1=Present*\r\ncardmeaning2=Future*\r\ncard0x=100\r\ncard0y=100\r\ncard1x=250\r\ncard1y=100\r\ncard2x=400\r\ncard2y=100\r\nNumCards=3\r\n' \
  >"$folder/THREE.ZKS"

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

xdotool key alt+s
sleep 0.3
xdotool key h
for tries in $(seq 40); do
  [ -f "$folder/TAROT.HTM" ] && break
  sleep 0.25
done
[ -f "$folder/TAROT.HTM" ] || e2e_fail "Spread > HTMLise wrote no TAROT.HTM"
sleep 0.5
xdotool key Return   # the box that says it was written
sleep 0.5
xdotool key alt+F4
e2e_expect_exit 1 "Alt+F4 after the report"

# A page beside the report loads it in a frame and lists the natural width of
# every picture it shows, and of its background, once they have loaded or failed.
cat >"$folder/check.html" <<'HTML'
<html><body><iframe id="report" src="TAROT.HTM"></iframe><pre id="result"></pre><script>
window.onload = function () {
  var page = document.getElementById("report").contentDocument;
  var lines = [];
  for (var i = 0; i < page.images.length; i++)
    lines.push(page.images[i].getAttribute("src") + " " + page.images[i].naturalWidth);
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

profile="$e2e_work/browser-profile"
"$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$profile" --allow-file-access-from-files \
  --virtual-time-budget=10000 --dump-dom "file://$folder/check.html" >"$e2e_work/dom" 2>"$e2e_work/browser.err" ||
  e2e_fail "chromium failed: $(tail -5 "$e2e_work/browser.err")"

sed -n 's/^PICTURE //p' "$e2e_work/dom" >"$e2e_work/images"
count=$(wc -l <"$e2e_work/images")
# Three cards, the logo and the background.
[ "$count" -eq 5 ] || e2e_fail "expected 5 pictures in the report, the browser saw $count: $(cat "$e2e_work/dom")"
grep -q '^images\\[0-9]*\.jpg [1-9]' "$e2e_work/images" || e2e_fail "no card picture loaded: $(cat "$e2e_work/images")"
[ "$(grep -c '\.jpg [1-9][0-9]*$' "$e2e_work/images")" -eq 3 ] || e2e_fail "a card picture is broken: $(cat "$e2e_work/images")"
grep -q '^images\\quorvals\.gif 142$' "$e2e_work/images" || e2e_fail "the logo is broken: $(cat "$e2e_work/images")"
grep -q '^images\\quorval2\.gif [1-9]' "$e2e_work/images" || e2e_fail "the background is broken: $(cat "$e2e_work/images")"
echo "e2e report: passed"
