#!/bin/sh
# A home scene file that does not parse: the window must say so and the game exit non-zero,
# not show a blank window and report success.
#   broken_content_smoke.sh TRAIN_GAME CONTENT_DIR WORK_DIR
# Exit 0: passed; 1: failed; 77: skipped (no xvfb-run).
set -u
game=$1 content=$2 work=$3
command -v xvfb-run >/dev/null 2>&1 || exit 77
rm -rf "$work" && mkdir -p "$work/data" || exit 1
cp -r "$content" "$work/content" || exit 1
printf '{ "objects": [ {"id": "camera", ' > "$work/content/scenes/HomeScene.json"
# xvfb-run -a can lose a race for a display number to another test starting at once: try again.
for attempt in 1 2 3; do
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --mute --content "$work/content" --data-dir "$work/data" \
        --frames 20 --screenshot "$work/shot.png" >"$work/out.txt" 2>&1
    status=$?
    grep -q '^xvfb-run: error' "$work/out.txt" || break
    sleep 1
done
if [ "$status" -ne 2 ]; then
    echo "expected exit 2 for a broken home scene, got $status"; cat "$work/out.txt"; exit 1
fi
grep -q 'HomeScene.json:1:' "$work/out.txt" || { echo "the log does not name the file and line"; cat "$work/out.txt"; exit 1; }
[ -s "$work/shot.png" ] || { echo "no screenshot of the failure screen"; exit 1; }
exit 0
