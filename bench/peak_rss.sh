#!/usr/bin/env bash
# Peak resident size of the real game after a visit to every screen: under a
# private Xvfb the game is started at 800x600 and toured (menus, trophies,
# settings, the city map and a detail picture, the quiz, the memory game, a few
# seconds of the jump'n'run, the coin collector); each step waits for the pixels
# of its screen. Prints the resident size and the peak so far (VmHWM) on each
# screen, and the peak after them all, in MB. Usage (after ./test.sh): bench/peak_rss.sh
XG_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$XG_ROOT/bench/support/xgame.sh"

kb() { awk -v f="$1:" '$1 == f {print $2}' "/proc/$XG_GAME/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

xg_xserver
xg_start
steps=()
# Notes the resident size and the peak so far once the screen is on.
note() { steps+=("$1 $(kb VmRSS) $(kb VmHWM)"); }
note start
back() { xg_click 765 40 "$1"; }

xg_click 400 218 games_menu; note games_menu
back main_menu
xg_click 400 318 trophies; note trophies
back main_menu
xg_click 400 368 settings; note settings
xg_key Escape main_menu
xg_click 400 268 city_map; note city_map
xg_click 650 516 detail_picture; note detail_picture  # the cathedral's marker, map at its start
back city_map; note city_map_again
back main_menu
xg_click 400 218 games_menu
xg_click 400 268 quiz; note quiz
back games_menu
xg_click 400 318 memory; note memory
back games_menu
xg_click 400 218 jumpnrun
sleep 3                            # a few seconds of the run
note jumpnrun
back games_menu
xg_click 400 368 coins; note coins
back games_menu; note games_menu_again
printf '%-18s %8s %8s\n' screen rss_mb peak_mb
for step in "${steps[@]}"; do
  read -r name rss peak <<<"$step"
  printf '%-18s %8s %8s\n' "$name" "$(mb "$rss")" "$(mb "$peak")"
done
echo "peak_after_every_screen_mb $(mb "$(kb VmHWM)")"
xg_key Escape main_menu
xg_key Escape
wait "$XG_GAME" || true
