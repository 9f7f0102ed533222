#!/usr/bin/env bash
# The memory game played to its result by reading the cards from the screen, as a
# player with a perfect memory would: a card's face is read as soon as it is
# turned, a face seen before is taken with its pair at once, and every pair of
# the board is found and taken. The result panel darkens the board, and the
# trophies screen shows the booked trophy. A game left early after one turn
# books nothing.
source "$(dirname "$0")/lib.sh"

# Card (column, row) of the 6 x 5 board: 80 px squares every 100 px from (20, 100).
card_x() { echo $((60 + 100 * ($1 % 6))); }
card_y() { echo $((140 + 100 * ($1 / 6))); }
# A card is turned by one click; what it shows is read from the next screenshots.
turn() { xdotool mousemove --window "$E2E_WIN" "$(card_x "$1")" "$(card_y "$1")" click 1; }
# A fingerprint of the middle of a card's face in a screenshot.
face() {
  e2e_region "$1" "60x60+$(($(card_x "$2") - 30))+$(($(card_y "$2") - 30))"
}
# The place of the first trophy on the trophies screen.
first_trophy() { e2e_region "$1" 160x200+10+90; }
trophies() { e2e_trophies "$1"; e2e_key Escape; }
# Cards read off the screen. The pointer stays on a card until the game has
# taken its click (a pointer moved away before that would move the click with
# it); under the pointer a covered card's back is lit (HOVER_BACK).
look() { e2e_away; e2e_screenshot memory_look; }
# The board is up once three cards far apart show the same picture, the back;
# BACK keeps its fingerprint and memory_board.png the board. Then the lit back
# under the pointer.
shows_back() {
  look
  BACK=$(face memory_look 0)
  [ "$BACK" = "$(face memory_look 29)" ] && [ "$BACK" = "$(face memory_look 14)" ] &&
    cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_board.png"
}
shows_lit_back() {
  e2e_screenshot memory_look
  HOVER_BACK=$(face memory_look 0)
  [ "$HOVER_BACK" != "$BACK" ]
}
board_up() {
  e2e_wait_until 20 "the memory board" shows_back
  xdotool mousemove --window "$E2E_WIN" "$(card_x 0)" "$(card_y 0)"
  e2e_wait_until 20 "card 0 lit under the pointer" shows_lit_back
}
# Holds once CARD shows a face, neither back, lit or not (nor the empty place of
# a solved pair, which is never turned), and keeps it in FACE. The face counts once
# two screenshots in a row show it alike: one taken while the window is being
# drawn may show part of the last frame. A click while two cards are still open is
# not taken: until a face shows, the card is clicked again (a turned card takes no
# click, so a second click changes nothing).
face_shown() {
  e2e_screenshot memory_look
  FACE=$(face memory_look "$1")
  if [ "$FACE" != "$BACK" ] && [ "$FACE" != "$HOVER_BACK" ]; then
    [ "$FACE" = "$LAST_FACE" ] && return 0
    LAST_FACE=$FACE
    return 1
  fi
  LAST_FACE=""
  turn "$1"
  return 1
}
# Turns card $1 once the last turn's cards are closed and reads its face into FACE.
turn_and_read() {
  LAST_FACE=""
  turn "$1"
  e2e_wait_until 20 "card $1 face up" face_shown "$1"
}

e2e_start
trophies memory_trophies_before
e2e_click 400 218  # Start: the games menu

# A game left early: one turn, then Escape to the games menu; nothing is booked.
e2e_click 400 318  # Memory
board_up
turn_and_read 0
turn_and_read 1
cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_early.png"
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_early
[ "$(first_trophy memory_trophies_early)" = "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "leaving early booked a trophy"
e2e_click 400 218

# The whole game, as a player with a perfect memory plays it: the first card of a
# turn is a card never turned; a face seen before is taken with its pair at
# once, otherwise the second card is the next never turned. A second card whose
# face was seen before is taken with its pair in the next turn. Every face is
# read off the screen; the game must end after the fifteenth pair.
e2e_click 400 318
board_up
declare -A seen=()   # face fingerprint -> card turned once, its pair not yet
declare -a known=()  # pairs "a b" whose faces are both known
next=0 pairs=0
while [ "$pairs" -lt 15 ]; do
  [ ${#known[@]} -gt 0 ] || [ "$next" -lt 30 ] ||
    e2e_fail "all cards turned and $((15 - pairs)) pairs not found: the cards were not read right"
  if [ ${#known[@]} -gt 0 ]; then
    read -r a b <<<"${known[0]}"
    known=("${known[@]:1}")
    turn_and_read "$a"; fa=$FACE
    turn_and_read "$b"
    [ "$FACE" = "$fa" ] || e2e_fail "cards $a and $b were read as a pair and are none"
    pairs=$((pairs + 1))
    continue
  fi
  a=$next; next=$((next + 1))
  turn_and_read "$a"; fa=$FACE
  if [ -n "${seen[$fa]:-}" ]; then
    b=${seen[$fa]}; unset "seen[$fa]"
    turn_and_read "$b"
    [ "$FACE" = "$fa" ] || e2e_fail "card $b does not show card $a's face again"
    pairs=$((pairs + 1))
    continue
  fi
  b=$next; next=$((next + 1))
  [ "$b" -lt 30 ] || e2e_fail "card $a's face is the last one and was never seen before"
  turn_and_read "$b"; fb=$FACE
  if [ "$fa" = "$fb" ]; then
    pairs=$((pairs + 1))
  elif [ -n "${seen[$fb]:-}" ]; then
    known+=("${seen[$fb]} $b"); unset "seen[$fb]"
    seen[$fa]=$a
  else
    seen[$fa]=$a; seen[$fb]=$b
  fi
done
# The fifteenth pair taken, the board is empty and the result panel shows.
result_shown() {
  look; cp "$E2E_OUT/memory_look.png" "$E2E_OUT/memory_result.png"
  e2e_panel_over memory_result memory_board
}
e2e_wait_until 20 "the result panel over the board" result_shown
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_after
[ "$(first_trophy memory_trophies_after)" != "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "the finished game booked no trophy"
e2e_quit
echo "memory e2e passed"
