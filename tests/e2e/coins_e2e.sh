#!/usr/bin/env bash
# The coin-collecting game with the real binary: the games menu's Coins button
# opens it, the mascot walks on the cursor keys and after the pointer, P holds the
# round still, and Escape returns to the games menu.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_click 400 218   # Start
e2e_screenshot games_menu
menu=$(e2e_pixel games_menu 400 300)
e2e_click 400 368   # Coins
opened() { e2e_screenshot coins_start; [ "$(e2e_pixel coins_start 400 300)" != "$menu" ]; }
e2e_wait_until 30 "the Coins button to open the game" opened
# The mascot starts in the middle of the ground; walking right leaves that place.
# The start panel waits for a key.
e2e_key space
before=$(e2e_pixel coins_start 400 530)
walked() { e2e_screenshot coins_walked; [ "$(e2e_pixel coins_walked 400 530)" != "$before" ]; }
xdotool keydown Right
e2e_wait_until 30 "the cursor key to move the mascot" walked
xdotool keyup Right
# The pointer below the header draws the mascot to the far left.
xdotool mousemove --window "$E2E_WIN" 40 400
followed() {
  e2e_screenshot coins_pointer
  [ "$(e2e_pixel coins_pointer 40 530)" != "$(e2e_pixel coins_walked 40 530)" ]
}
e2e_wait_until 20 "the mascot to follow the pointer" followed
# Paused, the picture holds still (coins, clock and mascot): three shots half a
# second apart are alike, once the pause has shown (two shots in a row alike).
e2e_key p
same() { [ "$(e2e_changes "$1" "$2")" = 0 ]; }
e2e_screenshot coins_paused_a
settled() { sleep 0.2; e2e_screenshot coins_paused_b; same coins_paused_a coins_paused_b || { mv "$E2E_OUT/coins_paused_b.png" "$E2E_OUT/coins_paused_a.png"; false; }; }
e2e_wait_until 30 "the round to pause" settled
for _ in 1 2 3; do
  sleep 0.5
  e2e_screenshot coins_paused_b
  same coins_paused_a coins_paused_b || e2e_fail "the paused round still moved"
done
e2e_key p
e2e_key Escape
in_menu() { e2e_screenshot back_in_menu; [ "$(e2e_pixel back_in_menu 400 300)" = "$menu" ]; }
e2e_wait_until 30 "Escape to return to the games menu" in_menu
e2e_key Escape
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape on the main menu"
echo "coins e2e passed"
