#!/usr/bin/env bash
# Refreshes the README's screenshots in docs/ from the end-to-end tests' screenshots
# (run `cd build && ctest -L e2e` first). Each is the game's 800x600 window, scaled to
# 400x300 with 64 colours so the pictures stay small in the repository. A picture
# that looks the same as the one in docs/ is left as it is, so a refresh changes only
# the files whose pictures changed.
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
  "quiz_e2e/quiz_picture:quiz"
  "quiz_e2e/quiz_result:quiz_result"
  "coins_e2e/coins_pointer:coins"
)
for entry in "${shots[@]}"; do
  from="$e2e/${entry%%:*}.png" to="$root/docs/${entry#*:}.png"
  [ -f "$from" ] || { echo "missing $from: run the e2e tests first" >&2; exit 1; }
  convert "$from" -crop 800x600+0+0 +repage -resize 400x300 -dither None -colors 64 -strip "PNG8:$to.new"
  if [ -f "$to" ] && [ "$(compare -metric AE "$to" "$to.new" null: 2>&1)" = 0 ]; then
    rm "$to.new"
  else
    mv "$to.new" "$to"
  fi
done
du -ch "$root"/docs/*.png | tail -n1
