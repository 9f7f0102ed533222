#!/usr/bin/env bash
# The jump'n'run on a short fixture level (the first 2400 px of the real level
# with its first three coins, a run of about twelve seconds: time enough for the
# jump and the pause on a loaded machine). The level scrolls; with space held the
# figure is seen well above the ground, then landed again; p pauses (the picture
# stands still) and resumes; the end panel comes at the level's end, Escape
# leaves; a second run left early with Escape.
source "$(dirname "$0")/lib.sh"

data="$E2E_INSTALL/resources/data"
convert "$data/level.png" -crop 2400x600+0+0 +repage "$data/level_short.png"
mv "$data/level_short.png" "$data/level.png"
{
  sed -n '1,2p' "$data/level.xml"
  grep '<object' "$data/level.xml" | head -n 3
  echo '</level>'
} >"$data/level_short.xml"
mv "$data/level_short.xml" "$data/level.xml"
grep -c '<object' "$data/level.xml" | grep -qx 3 || e2e_fail "the fixture level was not made: $(cat "$data/level.xml")"

# The top row of the figure in a screenshot, or "none": its dark-brown outline
# colour is the figure's alone in the level.
figure_top() {
  e2e_shot top "$E2E_OUT/$1.png" 800x520+0+80 67,35,31
}
# Takes screenshot $1 until the figure's top row satisfies the test "$2" (an
# arithmetic test on $top); a few seconds at most.
figure_until() {
  local i
  for i in $(seq 40); do
    e2e_screenshot "$1"
    top=$(figure_top "$1")
    [ "$top" != none ] && (($2)) && return 0
    sleep 0.1
  done
  return 1
}

e2e_start
e2e_main_menu_wait
e2e_click 400 218  # Start: the games menu
e2e_away
e2e_shot_until jnr_games_menu e2e_games_menu_drawn "the games menu after Start"
e2e_click 400 218  # Erkunde Dererozi
e2e_away
running() { [ "$(e2e_changes jnr_games_menu "$1")" -gt 5000 ]; }
e2e_shot_until jnr_run_a running "the run to start"
scrolled() { [ "$(e2e_changes jnr_run_a "$1")" -gt 5000 ]; }
e2e_shot_until jnr_run_b scrolled "the level to scroll"

ground=$(figure_top jnr_run_b)
[ "$ground" != none ] || e2e_fail "no figure on screen"
[ "$(figure_top jnr_run_a)" = "$ground" ] || e2e_fail "the figure moved up or down without input"
# Held, space starts a jump again at every landing: one of the shots taken meanwhile
# shows the figure well up (a jump peaks 180 px above the ground).
xdotool keydown space
figure_until jnr_jump 'top <= ground - 60' || jumped=no
xdotool keyup space
[ "${jumped:-yes}" = yes ] || e2e_fail "the figure did not leave the ground with space held (top row $top, standing $ground)"
# p at once: the level stands still, and a jump in progress still lands, 3 px
# lower than the figure first stood. Paused, the run waits for a slow machine:
# shots are taken until the figure is down and two shots in a row are alike.
e2e_key p
for _ in $(seq 40); do
  e2e_screenshot jnr_paused_b
  top=$(figure_top jnr_paused_b)
  [ "$top" != none ] && ((top >= ground && top <= ground + 3)) && [ -f "$E2E_OUT/jnr_paused_a.png" ] &&
    [ "$(e2e_changes jnr_paused_a jnr_paused_b)" -lt 200 ] && break
  mv "$E2E_OUT/jnr_paused_b.png" "$E2E_OUT/jnr_paused_a.png"
  sleep 0.1
done
((top >= ground && top <= ground + 3)) ||
  e2e_fail "the figure did not land after the jump (top row $top, standing $ground)"
[ "$(e2e_changes jnr_paused_a jnr_paused_b)" -lt 200 ] || e2e_fail "p did not stop the level"
for _ in 1 2; do
  sleep 0.3
  e2e_screenshot jnr_paused_c
  [ "$(e2e_changes jnr_paused_b jnr_paused_c)" -lt 200 ] ||
    e2e_fail "the picture moved while paused ($(e2e_changes jnr_paused_b jnr_paused_c) pixels)"
done
e2e_key p
resumed() { [ "$(e2e_changes jnr_paused_c "$1")" -gt 5000 ]; }
e2e_shot_until jnr_resumed resumed "p to resume the run"

# The rest of the level: about twelve seconds of scrolling in all.
ended() { e2e_panel_over "$1" jnr_run_b; }
e2e_shot_until jnr_end ended "the end panel" 30
# Shot $1 shows the games menu (a few pixels may differ: the hover hint).
games_menu_shown() { e2e_away; e2e_screenshot "$1"; [ "$(e2e_changes jnr_games_menu "$1")" -lt 2000 ]; }
e2e_key Escape
e2e_wait_until 30 "Escape after the end panel to show the games menu" games_menu_shown jnr_left

# A run left early, once it scrolls.
e2e_click 400 218
e2e_shot_until jnr_early running "the second run to start" 15
e2e_key Escape
e2e_wait_until 30 "Escape during the run to show the games menu" games_menu_shown jnr_left_early
e2e_key Escape
e2e_quit clean
echo "jump'n'run e2e passed"
