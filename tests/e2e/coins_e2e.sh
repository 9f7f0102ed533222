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
e2e_screenshot coins_start
[ "$(e2e_pixel coins_start 400 300)" != "$menu" ] || e2e_fail "the Coins button did not open the game"
# The mascot starts in the middle of the ground; walking right leaves that place.
# The start panel waits for a key.
e2e_key space
before=$(e2e_pixel coins_start 400 530)
xdotool keydown Right; sleep 0.8; xdotool keyup Right; sleep 0.2
e2e_screenshot coins_walked
[ "$(e2e_pixel coins_walked 400 530)" != "$before" ] || e2e_fail "the cursor key did not move the mascot"
# The pointer below the header draws the mascot to the far left.
xdotool mousemove --window "$E2E_WIN" 40 400; sleep 2.5
e2e_screenshot coins_pointer
[ "$(e2e_pixel coins_pointer 40 530)" != "$(e2e_pixel coins_walked 40 530)" ] ||
  e2e_fail "the mascot did not follow the pointer"
# Paused, the picture holds still (coins, clock and mascot).
e2e_key p
e2e_screenshot coins_paused_a
sleep 1.5
e2e_screenshot coins_paused_b
cmp -s <(convert "$E2E_OUT/coins_paused_a.png" rgb:-) <(convert "$E2E_OUT/coins_paused_b.png" rgb:-) ||
  e2e_fail "the paused round still moved"
e2e_key p
e2e_key Escape
e2e_screenshot back_in_menu
[ "$(e2e_pixel back_in_menu 400 300)" = "$menu" ] || e2e_fail "Escape did not return to the games menu"
e2e_key Escape
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape on the main menu"
echo "coins e2e passed"
