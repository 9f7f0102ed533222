#!/usr/bin/env bash
# Wall time from the game's start to its window with the caption "Velmora" under
# a private Xvfb, and on to the main menu's pixels: RUNS starts (default 10),
# each ended with Escape, with the minimum, median and maximum of each. The
# window is looked for every 5 ms, so the figures are good to about 10 ms.
# Usage (after ./test.sh): bench/startup_time.sh [RUNS]
XG_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$XG_ROOT/bench/support/xgame.sh"
runs=${1:-10}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

xg_xserver
echo "<Settings><Width>800</Width><Height>600</Height></Settings>" >"$XG_WORK/resources/data/settings.xml"
captions=() menus=()
for _ in $(seq "$runs"); do
  start=$(now_ms)
  (cd "$XG_WORK/run" && SDL_AUDIODRIVER=dummy exec "$XG_WORK/bin/velmora") &
  XG_GAME=$!
  XG_PIDS+=($XG_GAME)
  XG_WIN=
  for _ in $(seq 2000); do
    XG_WIN=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1) && [ -n "$XG_WIN" ] && break
    sleep 0.005
  done
  [ -n "$XG_WIN" ] || { echo "startup_time: no window" >&2; exit 1; }
  captions+=($(($(now_ms) - start)))
  xg_wait main_menu
  menus+=($(($(now_ms) - start)))
  xg_key Escape
  wait "$XG_GAME" || true
done
stats() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "%d %d %d", v[1], v[int((NR + 1) / 2)], v[NR]}'; }
printf '%-16s %6s %6s %6s  (ms, %d starts)\n' to min median max "$runs"
printf '%-16s %6s %6s %6s\n' caption $(stats "${captions[@]}")
printf '%-16s %6s %6s %6s\n' main_menu $(stats "${menus[@]}")
