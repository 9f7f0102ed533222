#!/usr/bin/env bash
# Idle CPU of the real game beside the bare SDL floor, side by side in one run:
# under a private Xvfb, for each screen, the game rests on it (pointer still, or
# moving if asked) while bare_sdl blits and flips one full-screen picture at 60
# frames a second; both processes' CPU time is read from /proc over the same
# window. Usage (after ./test.sh): bench/idle_cpu.sh [SECONDS] [moving]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/bin"
seconds=${1:-10}
moving=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A private install, so the run never touches the build's settings.
mkdir -p "$work/bin" "$work/resources/data" "$work/run"
cp "$bin/velmora" "$work/bin/"
ln -s "$root/build/resources/images" "$work/resources/images"
ln -s "$root/build/resources/fonts" "$work/resources/fonts"
find "$root/build/resources/data" -maxdepth 1 -type f ! -name settings.xml -exec cp {} "$work/resources/data/" \;

for n in $(seq 150 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

(cd "$work/run" && SDL_AUDIODRIVER=dummy exec "$work/bin/velmora") &
game=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n1)
sleep 1
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }

hz=$(getconf CLK_TCK)
printf '%-12s %10s %10s %8s\n' screen game_cpu% bare_cpu% ratio
measure() {
  local name=$1
  xdotool mousemove --window "$win" 5 300
  "$bin/bare_sdl" "$root/build/resources/images/background.jpg" $((seconds + 2)) &
  local bare=$!
  sleep 1
  local g0 b0 g1 b1
  g0=$(cpu_ticks "$game"); b0=$(cpu_ticks "$bare")
  if [ -n "$moving" ]; then
    local end=$((SECONDS + seconds))
    while [ $SECONDS -lt $end ]; do
      xdotool mousemove --window "$win" $((RANDOM % 700 + 50)) $((RANDOM % 400 + 150)); sleep 0.05
    done
  else
    sleep "$seconds"
  fi
  g1=$(cpu_ticks "$game"); b1=$(cpu_ticks "$bare")
  wait "$bare" || true
  awk -v n="$name" -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v s="$seconds" -v hz="$hz" 'BEGIN {
    gp = 100 * g / hz / s; bp = 100 * b / hz / s;
    printf "%-12s %10.1f %10.1f %8.2f\n", n, gp, bp, (bp > 0 ? gp / bp : 0) }'
}

measure main_menu
click 478 218; measure games_menu          # Start
click 765 40                                # back
click 478 318; measure trophies            # Trophies
click 765 40
click 478 368; measure settings            # Settings
click 765 40; sleep 0.3
xdotool key Escape; sleep 0.3
xdotool key Escape
wait "$game" || true
