#!/usr/bin/env bash
# Peak resident size of the real game after a visit to every screen: under a
# private Xvfb the game is started at 800x600 and toured (menus, trophies,
# settings, the city map and a detail picture, the quiz, the memory game, a few
# seconds of the jump'n'run, the coin collector); each step waits for the pixels
# of its screen. Prints the resident size after start-up and the peak (VmHWM) at
# the end, in MB. Usage (after ./test.sh): bench/peak_rss.sh
XG_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$XG_ROOT/bench/support/xgame.sh"

kb() { awk -v f="$1:" '$1 == f {print $2}' "/proc/$XG_GAME/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

xg_xserver
xg_start
start_rss=$(kb VmRSS)
start_peak=$(kb VmHWM)
back() { xg_click 765 40 "$1"; }

xg_click 400 218 games_menu
back main_menu
xg_click 400 318 trophies
back main_menu
xg_click 400 368 settings
xg_key Escape main_menu
xg_click 400 268 city_map
xg_click 650 516 detail_picture   # the cathedral's marker in the map's start position
back city_map
back main_menu
xg_click 400 218 games_menu
xg_click 400 268 quiz
back games_menu
xg_click 400 318 memory
back games_menu
xg_click 400 218 jumpnrun
sleep 3                            # a few seconds of the run
back games_menu
xg_click 400 368 coins
back games_menu
printf '%-26s %8s\n' figure MB
printf '%-26s %8s\n' rss_after_start "$(mb "$start_rss")" peak_after_start "$(mb "$start_peak")" \
  rss_after_tour "$(mb "$(kb VmRSS)")" peak_after_every_screen "$(mb "$(kb VmHWM)")"
xg_key Escape main_menu
xg_key Escape
wait "$XG_GAME" || true
