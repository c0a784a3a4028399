#!/usr/bin/env bash
# A real program of the game, stopped by a signal: it must end by itself within seconds with
# 128 plus the signal's number, having quit the way closing its window does.
#   quit_signals.sh sim TRAIN_SIM CONTENT SIGNAL     a headless drive: its outcome line is printed
#   quit_signals.sh game TRAIN_GAME TRAIN_SIM SIGNAL the window under Xvfb: its saved data is intact
set -uo pipefail
mode=$1 program=$2 other=$3 sig=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status_of() { kill -l "$sig" >/dev/null && echo $((128 + $(kill -l "$sig"))); }
expected=$(status_of)

# Waits up to 30 s for the process to end; its status goes to $rc.
wait_for() {
  for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then echo "still running 30 s after SIG$sig" >&2; kill -KILL "$1"; exit 1; fi
  wait "$1"; rc=$?
}

case $mode in
sim)
  "$program" --content "$other" drive --level 0 --seconds 100000 >"$work/out" &
  pid=$!
  sleep 1
  kill -"$sig" "$pid"
  wait_for "$pid"
  [[ $rc == "$expected" ]] || { echo "exit status $rc, expected $expected" >&2; exit 1; }
  grep -q '"outcome":"unfinished"' "$work/out" || { echo "no outcome line: $(cat "$work/out")" >&2; exit 1; }
  ;;
game)
  command -v xvfb-run >/dev/null || exit 77
  xvfb-run -a -s "-screen 0 1280x720x24" bash -c '"$1" --data-dir "$2" --level 0 --autopilot & echo $! >"$2/pid"; wait $!; echo $? >"$2/rc"' \
    _ "$program" "$work" &
  runner=$!
  for _ in $(seq 100); do [[ -s $work/pid ]] && break; sleep 0.1; done
  sleep 6  # the window opens and the drive gets going
  kill -"$sig" "$(cat "$work/pid")"
  wait_for "$runner"
  rc=$(cat "$work/rc" 2>/dev/null || echo none)
  [[ $rc == 77 ]] && exit 77
  [[ $rc == "$expected" ]] || { echo "exit status $rc, expected $expected" >&2; exit 1; }
  ls "$work" | grep -q unreadable && { echo "the store was set aside after the quit" >&2; exit 1; }
  "$other" --data-dir "$work" prefs dump >"$work/dump" 2>/dev/null || { echo "prefs dump failed" >&2; exit 1; }
  grep -q 'FIRST_RT' "$work/dump" || { echo "the drive's saved data is missing: $(head -5 "$work/dump")" >&2; exit 1; }
  ;;
esac
