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
  compare -metric AE "$E2E_OUT/crop_$1.png" "$E2E_OUT/crop_$2.png" null: 2>&1 || true
}
expect_changed() {
  local n; n=$(map_changes "$1" "$2")
  [ "$n" -gt "$3" ] || e2e_fail "$4 ($n pixels changed between $1 and $2)"
}
expect_same() {
  local n; n=$(map_changes "$1" "$2")
  [ "$n" -le "$3" ] || e2e_fail "$4 ($n pixels changed between $1 and $2)"
}
away() { xdotool mousemove --window "$E2E_WIN" 700 560; sleep 0.3; }

e2e_start
e2e_click 400 268  # Stadtplan
away
e2e_screenshot map_start
xdotool mousemove --window "$E2E_WIN" 300 380; sleep 0.4
e2e_screenshot map_panel
expect_changed map_start map_panel 2000 "no info panel under the pointer on the sight"

e2e_click 300 380
away
e2e_screenshot map_picture
expect_changed map_start map_picture 100000 "the sight's click did not open the detail picture"
e2e_key Escape
away
e2e_screenshot map_after_picture
expect_same map_start map_after_picture 0 "Escape did not return to the same map view"

e2e_click 600 380
away
e2e_screenshot map_panorama
expect_changed map_start map_panorama 100000 "the panorama marker did not open the panorama"
expect_changed map_picture map_panorama 100000 "the panorama looks like the detail picture"
e2e_key Escape
away
e2e_screenshot map_after_panorama
expect_same map_start map_after_panorama 0 "Escape did not close the panorama"

# The sights filter, the first button of the strip, hides the sight's marker.
marker=$(e2e_pixel map_start 300 380)
e2e_click 200 20
away
e2e_screenshot map_filtered
[ "$(e2e_pixel map_filtered 300 380)" != "$marker" ] || e2e_fail "the sights filter left the marker shown"
[ "$(e2e_pixel map_filtered 600 380)" = "$(e2e_pixel map_start 600 380)" ] ||
  e2e_fail "the sights filter hid the panorama marker"
e2e_click 200 20
away
e2e_screenshot map_unfiltered
[ "$(e2e_pixel map_unfiltered 300 380)" = "$marker" ] || e2e_fail "the sights filter did not show the marker again"

# Dragging moves the picture with the pointer.
xdotool mousemove --window "$E2E_WIN" 500 450; sleep 0.1
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$E2E_WIN" $((500 - 20 * step)) $((450 - 10 * step)); sleep 0.05
done
xdotool mouseup 1; sleep 0.3
away
e2e_screenshot map_dragged
expect_changed map_unfiltered map_dragged 100000 "dragging did not scroll the map"
[ "$(e2e_pixel map_dragged 300 380)" != "$marker" ] || e2e_fail "the sight's marker did not move with the drag"

# The arrow key held scrolls further.
xdotool keydown Right; sleep 0.5; xdotool keyup Right; sleep 0.3
e2e_screenshot map_keys
expect_changed map_dragged map_keys 100000 "the Right key did not scroll the map"

e2e_key Escape  # the main menu
e2e_screenshot map_left
expect_changed map_keys map_left 100000 "Escape did not leave the map"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
grep -q '^- Error ' "$E2E_OUT/velmora.log" && e2e_fail "errors logged"
echo "map e2e passed"
