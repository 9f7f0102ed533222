#!/usr/bin/env bash
# Refreshes the README's screenshots in docs/ from the end-to-end tests' screenshots
# (run `cd build && ctest -L e2e` first). Each is the game's 800x600 window, scaled to
# 400x300 with 64 colours so the pictures stay small in the repository.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
e2e="$root/build/e2e"
mkdir -p "$root/docs"
shots=(
  "menus_e2e/main_menu:main_menu"
  "menus_e2e/games_menu:games_menu"
  "map_e2e/map_start:city_map"
  "map_e2e/map_picture:detail_picture"
  "map_e2e/map_panorama:panorama"
  "memory_e2e/memory_early:memory"
  "memory_e2e/memory_result:memory_result"
  "jumpnrun_e2e/jnr_jump:jumpnrun"
  "jumpnrun_e2e/jnr_end:jumpnrun_end"
  "memory_e2e/memory_trophies_after:trophies"
)
for entry in "${shots[@]}"; do
  from="$e2e/${entry%%:*}.png" to="$root/docs/${entry#*:}.png"
  [ -f "$from" ] || { echo "missing $from: run the e2e tests first" >&2; exit 1; }
  convert "$from" -crop 800x600+0+0 +repage -resize 400x300 -dither None -colors 64 "PNG8:$to"
done
du -ch "$root"/docs/*.png | tail -n1
