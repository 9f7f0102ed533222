#!/usr/bin/env bash
# The memory game played to its result by reading the cards from the screen, as a
# player with a perfect memory would: every pair of cards is turned once and its
# faces remembered, then each known pair is taken. The result panel darkens the
# board, and the trophies screen shows the booked trophy. A game left early after
# one turn books nothing.
source "$(dirname "$0")/lib.sh"

# Card (column, row) of the 6 x 5 board: 80 px squares every 100 px from (20, 100).
card_x() { echo $((60 + 100 * ($1 % 6))); }
card_y() { echo $((140 + 100 * ($1 / 6))); }
turn() { e2e_click "$(card_x "$1")" "$(card_y "$1")"; }
away() { xdotool mousemove --window "$E2E_WIN" 790 590; }
# A fingerprint of the middle of a card's face in a screenshot.
face() {
  convert "$E2E_OUT/$1.png" -crop "60x60+$(($(card_x "$2") - 30))+$(($(card_y "$2") - 30))" +repage -format '%#' info:
}
mean() { convert "$E2E_OUT/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:int(1000*mean)]' info:; }
# The place of the first trophy on the trophies screen.
first_trophy() { convert "$E2E_OUT/$1.png" -crop 160x200+10+90 +repage -format '%#' info:; }
# The trophies screen, once it shows: from a drawn main menu (its Start button
# light), the click is seen when the back button's place changes.
trophies() {
  e2e_wait_until 20 "the main menu" menu_drawn
  e2e_click 400 318; away
  e2e_wait_until 20 "the trophies screen" back_button_differs "$1"
  e2e_key Escape
}
menu_drawn() { away; e2e_screenshot menu_drawn; [ "$(mean menu_drawn 100x20+350+208)" -gt 500 ]; }
back_button_differs() {
  e2e_screenshot "$1"
  [ "$(mean "$1" 40x40+745+20)" != "$(mean menu_drawn 40x40+745+20)" ]
}
# Cards read off the screen: a face is shown once it is neither the covered back
# nor the empty place of a solved pair.
look() { away; e2e_screenshot memory_look; }
face_up() {
  local card
  look
  for card in "$@"; do
    [ "$(face memory_look "$card")" != "$BACK" ] || return 1
  done
}
# The board is up once three cards far apart show the same picture, the back;
# BACK keeps its fingerprint and memory_board.png the board.
shows_back() {
  look
  BACK=$(face memory_look 0)
  [ "$BACK" = "$(face memory_look 29)" ] && [ "$BACK" = "$(face memory_look 14)" ] &&
    cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_board.png"
}
# Waits until CARD no longer shows FACE (turned back or taken off the board).
face_gone() { look; [ "$(face memory_look "$1")" != "$2" ]; }
shows_face() { look; [ "$(face memory_look "$1")" = "$2" ]; }

e2e_start
trophies memory_trophies_before
e2e_click 400 218  # Start: the games menu

# A game left early: one turn, then Escape to the games menu; nothing is booked.
e2e_click 400 318  # Memory
e2e_wait_until 20 "the memory board" shows_back
turn 0; turn 1
e2e_wait_until 20 "cards 0 and 1 face up" face_up 0 1
cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_early.png"
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_early
[ "$(first_trophy memory_trophies_early)" = "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "leaving early booked a trophy"
e2e_click 400 218

# The whole game. Every wait is for what the screen shows: both cards face up,
# then both turned back or taken (they stay open 45 frames).
e2e_click 400 318
e2e_wait_until 20 "the memory board" shows_back
declare -A seen=()   # face fingerprint -> card
declare -a solved=()
for first in $(seq 0 2 28); do
  second=$((first + 1))
  turn "$first"; turn "$second"
  e2e_wait_until 20 "cards $first and $second face up" face_up "$first" "$second"
  a=$(face memory_look "$first"); b=$(face memory_look "$second")
  e2e_wait_until 20 "card $first to close" face_gone "$first" "$a"
  if [ "$a" = "$b" ]; then
    solved[$first]=1; solved[$second]=1
    continue
  fi
  for pair in "$first:$a" "$second:$b"; do
    c=${pair%%:*}; f=${pair#*:}
    if [ -n "${seen[$f]:-}" ]; then
      turn "${seen[$f]}"; turn "$c"
      e2e_wait_until 20 "card $c to show its pair's face" shows_face "$c" "$f"
      e2e_wait_until 20 "the pair of card $c to leave the board" face_gone "$c" "$f"
      solved[${seen[$f]}]=1; solved[$c]=1
      unset "seen[$f]"
    else
      seen[$f]=$c
    fi
  done
done
[ ${#seen[@]} -eq 0 ] || e2e_fail "${#seen[@]} faces were seen only once: the cards were not read right"
result_shown() {
  look; cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_result.png"
  [ "$(mean memory_result 480x360+160+120)" -lt "$(( $(mean memory_board 480x360+160+120) * 6 / 10 ))" ]
}
e2e_wait_until 20 "the result panel over the board" result_shown
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_after
[ "$(first_trophy memory_trophies_after)" != "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "the finished game booked no trophy"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
echo "memory e2e passed"
