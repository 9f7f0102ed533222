#!/usr/bin/env bash
# The game played with the keyboard alone on the real binary: the main menu's
# focus starts on Start, Return opens the games menu, Down walks to Memory,
# Return starts it; the cursor keys move memory's frame and Return turns the
# card in it; Escape leads back, Tab reaches the trophies, Return leaves them,
# and Shift+Tab then space press Exit. Every step waits for its pixels.
source "$(dirname "$0")/lib.sh"

# A large button's hover look (the focus), sampled 18 px into the button.
hover="233,189,134"
button_pixel() { e2e_pixel kb_now 340 $(($1 + 18)); }
# The ochre band of memory's frame left of the card in column c, row 0.
frame_pixel() { e2e_pixel kb_now $((14 + 100 * $1)) 140; }
ochre="224,164,88"
card_print() { e2e_region kb_now "60x60+$((30 + 100 * $1))+$((110 + 100 * $2))"; }

# One key at a time, each followed by a wait for its effect: two presses of one
# key between two frames count once, as for a player no faster than a frame.
press() { xdotool key --clearmodifiers "$1"; }
# wait_for WHAT COMMAND...: screenshots until COMMAND succeeds, for at most 30 s.
wait_for() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  while :; do
    e2e_screenshot kb_now
    "$@" && return 0
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "waited in vain for $what"
  done
}
focus_on() { [ "$(button_pixel "$1")" = "$hover" ] && [ "$(button_pixel "$2")" != "$hover" ]; }
frame_at() { [ "$(frame_pixel "$1")" = "$ochre" ] && [ "$(frame_pixel "$2")" != "$ochre" ]; }
back_button_shows() { [ "$(e2e_pixel kb_now 765 40)" != "$menu_corner" ]; }
main_menu_shows() { [ "$(e2e_pixel kb_now 765 40)" = "$menu_corner" ] && focus_on 200 250; }

e2e_start
wait_for "the focus on Start" focus_on 200 250
menu_corner=$(e2e_pixel kb_now 765 40)  # the header: the main menu has no back button
cp "$E2E_OUT/kb_now.png" "$E2E_OUT/keyboard_main_menu.png"
press Down
wait_for "the focus on the map button" focus_on 250 200
press Up
wait_for "the focus back on Start" focus_on 200 250
press Return
wait_for "the games menu with the focus on its first button" eval 'back_button_shows && focus_on 200 250'
press Down
wait_for "the focus on Quiz" focus_on 250 200
press Down
wait_for "the focus on Memory" focus_on 300 250
cp "$E2E_OUT/kb_now.png" "$E2E_OUT/keyboard_games_menu.png"
press Return
wait_for "memory's frame on the first card" frame_at 0 1
back=$(card_print 1 0)
press Right
wait_for "the frame on the second card" frame_at 1 0
press Return
card_turned() { [ "$(card_print 1 0)" != "$back" ]; }
wait_for "the second card turned" card_turned
cp "$E2E_OUT/kb_now.png" "$E2E_OUT/keyboard_memory_frame.png"
press Escape
wait_for "the games menu again" eval 'back_button_shows && focus_on 200 300'
press Escape
wait_for "the main menu again" main_menu_shows
press Tab
wait_for "the focus on the map button" focus_on 250 200
press Tab
wait_for "the focus on Trophies" focus_on 300 250
press Return
trophies_shown() { back_button_shows && [ "$(button_pixel 200)" != "$hover" ]; }
wait_for "the trophies screen" trophies_shown
press Return
wait_for "the main menu after Return on the trophies" main_menu_shows
press shift+Tab
wait_for "the focus on Exit" focus_on 400 200
press space
e2e_wait_exit || e2e_fail "exit status $? after Exit by keys"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
echo "keyboard e2e passed"
