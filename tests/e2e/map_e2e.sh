#!/usr/bin/env bash
# The city map as a player uses it, on a fixture map.xml with one clickable sight
# and one panorama view at known places: the info panel under the pointer, the
# detail picture and the panorama opened and closed with Escape, the sights
# filter hiding and showing the marker, the map scrolled by dragging and by the
# arrow key, Escape back to the main menu and out.
source "$(dirname "$0")/lib.sh"

# Markers are centred on PosX/PosY of the map picture, which starts at the
# window's left edge 80 px below the top: the sight shows at (300, 380), the
# panorama at (600, 380).
cat >"$E2E_INSTALL/resources/data/map.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<map>
  <point PosX="300" PosY="300" type="sight" image="marker_sight.png" image2="bild_dom.png" title="Dom" clickable="TRUE">
    <info>Ein Dom zum Testen.</info>
  </point>
  <point PosX="600" PosY="300" type="panorama" image="marker_panorama.png" image2="" title="Aussicht" clickable="TRUE">
    <info>Ein Blick zum Testen.</info>
  </point>
</map>
XML

# Pixels that differ between two screenshots within the map area (below the header).
map_changes() {
  local shot
  for shot in "$1" "$2"; do
    convert "$E2E_OUT/$shot.png" -crop 800x520+0+80 +repage "$E2E_OUT/crop_$shot.png"
  done
  e2e_changes "crop_$1" "crop_$2"
}
# Tests for e2e_shot_until (which appends the screenshot): "changed_from SHOT N"
# holds once more than N pixels changed from SHOT, "same_as_start N" once at
# most N pixels differ from the map's first view.
changed_from() { [ "$(map_changes "$1" "$3")" -gt "$2" ]; }
changed_from_start() { changed_from map_start "$1" "$2"; }
same_as_start() { [ "$(map_changes map_start "$2")" -le "$1" ]; }
# The pointer on the map, away from the markers.
away() { e2e_away 700 560; }

e2e_start
e2e_main_menu_wait
e2e_click 400 268  # Stadtplan
away
e2e_shot_until map_start e2e_back_button_shown "the city map after Stadtplan"
xdotool mousemove --window "$E2E_WIN" 300 380
e2e_shot_until map_panel "changed_from_start 2000" "the info panel under the pointer on the sight"

e2e_click 300 380
away
e2e_shot_until map_picture "changed_from_start 100000" "the detail picture after the sight's click"
e2e_key Escape
away
e2e_shot_until map_after_picture "same_as_start 0" "the same map view after Escape from the picture"

e2e_click 600 380
away
e2e_shot_until map_panorama "changed_from_start 100000" "the panorama after its marker's click"
[ "$(map_changes map_picture map_panorama)" -gt 100000 ] || e2e_fail "the panorama looks like the detail picture"
e2e_key Escape
away
e2e_shot_until map_after_panorama "same_as_start 0" "the same map view after Escape from the panorama"

# The sights filter, the first button of the strip, hides the sight's marker.
marker=$(e2e_pixel map_start 300 380)
marker_hidden() { [ "$(e2e_pixel "$1" 300 380)" != "$marker" ]; }
marker_shown() { [ "$(e2e_pixel "$1" 300 380)" = "$marker" ]; }
e2e_click 200 20
away
e2e_shot_until map_filtered marker_hidden "the sights filter to hide the marker"
[ "$(e2e_pixel map_filtered 600 380)" = "$(e2e_pixel map_start 600 380)" ] ||
  e2e_fail "the sights filter hid the panorama marker"
e2e_click 200 20
away
e2e_shot_until map_unfiltered marker_shown "the sights filter to show the marker again"

# Dragging moves the picture with the pointer.
xdotool mousemove --window "$E2E_WIN" 500 450; sleep 0.1
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$E2E_WIN" $((500 - 20 * step)) $((450 - 10 * step)); sleep 0.05
done
xdotool mouseup 1; sleep 0.2
away
e2e_shot_until map_dragged "changed_from map_unfiltered 100000" "dragging to scroll the map"
[ "$(e2e_pixel map_dragged 300 380)" != "$marker" ] || e2e_fail "the sight's marker did not move with the drag"

# The arrow key held scrolls further.
xdotool keydown Right; sleep 0.5; xdotool keyup Right
e2e_shot_until map_keys "changed_from map_dragged 100000" "the Right key to scroll the map"

e2e_key Escape  # the main menu
e2e_shot_until map_left e2e_main_menu_drawn "the main menu after Escape from the map"
e2e_quit clean
echo "map e2e passed"
