#!/usr/bin/env bash
# Idle CPU of the real game beside the bare SDL floor, side by side in one run:
# under a private Xvfb, for each screen, the game rests on it (pointer still, or
# moving if asked) while bare_sdl blits and flips one full-screen picture at 60
# frames a second; both processes' CPU time is read from /proc over the same
# window. The screens: the menus, the settings, the city map (paced at 120
# frames a second) with the pointer off the map, over the map and over a marker
# with its info panel open, the jump'n'run in the middle of a run (its level
# takes some 22 seconds to its end, so keep SECONDS at 15 or below), the quiz's
# first question, the memory game's board (its clock running) and the coin
# collector paused. Each screen is measured only once its pixels show it; the
# pointer rests where the name says (or moves at random over the window when
# asked). Usage (after ./test.sh):
# bench/idle_cpu.sh [SECONDS] [moving]
XG_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$XG_ROOT/bench/support/xgame.sh"
seconds=${1:-10}
moving=${2:-}

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

xg_xserver
xg_start
printf '%-12s %10s %10s %8s\n' screen game_cpu% bare_cpu% ratio
# measure NAME [X Y]: the pointer rests at (X, Y), by default at the window's
# left edge where no screen has anything under it.
measure() {
  local name=$1
  xdotool mousemove --window "$XG_WIN" "${2:-5}" "${3:-300}"
  "$xg_bin/bare_sdl" "$XG_ROOT/build/resources/images/background.jpg" $((seconds + 2)) &
  local bare=$!
  sleep 1
  local g0 b0 g1 b1
  g0=$(cpu_ticks "$XG_GAME"); b0=$(cpu_ticks "$bare")
  if [ -n "$moving" ]; then
    local end=$((SECONDS + seconds))
    while [ $SECONDS -lt $end ]; do
      xdotool mousemove --window "$XG_WIN" $((RANDOM % 700 + 50)) $((RANDOM % 400 + 150)); sleep 0.05
    done
  else
    sleep "$seconds"
  fi
  g1=$(cpu_ticks "$XG_GAME"); b1=$(cpu_ticks "$bare")
  wait "$bare" || true
  awk -v n="$name" -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v s="$seconds" -v hz="$hz" 'BEGIN {
    gp = 100 * g / hz / s; bp = 100 * b / hz / s;
    printf "%-12s %10.1f %10.1f %8.2f\n", n, gp, bp, (bp > 0 ? gp / bp : 0) }'
}
back() { xg_click 765 40 "$1"; }

measure main_menu
xg_click 400 218 games_menu; measure games_menu
back main_menu
xg_click 400 318 trophies; measure trophies
back main_menu
xg_click 400 368 settings; measure settings
xg_key Escape main_menu
xg_click 400 268 city_map; measure city_map
measure map_pointer 200 450                 # over the map, on no marker or arrow
measure map_panel 650 516                   # the cathedral's marker, its panel open
back main_menu
xg_click 400 218 games_menu
xg_click 400 218 jumpnrun; measure jumpnrun
back games_menu
xg_click 400 268 quiz; measure quiz 400 150
back games_menu
xg_click 400 318 memory; measure memory 700 500
back games_menu
xg_click 400 368 coins; xg_key p; measure coins_paused
back games_menu
back main_menu
xg_key Escape
wait "$XG_GAME" || true
