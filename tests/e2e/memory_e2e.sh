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
trophies() { e2e_click 400 318; away; sleep 0.3; e2e_screenshot "$1"; e2e_key Escape; }

e2e_start
trophies memory_trophies_before
e2e_click 400 218  # Start: the games menu

# A game left early: one turn, then Escape to the games menu; nothing is booked.
e2e_click 400 318  # Memory
turn 0; turn 1
e2e_screenshot memory_early
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_early
[ "$(first_trophy memory_trophies_early)" = "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "leaving early booked a trophy"
e2e_click 400 218

# The whole game.
e2e_click 400 318
declare -A seen=()   # face fingerprint -> card
declare -a solved=()
for first in $(seq 0 2 28); do
  second=$((first + 1))
  turn "$first"; turn "$second"
  away
  e2e_screenshot memory_look
  a=$(face memory_look "$first"); b=$(face memory_look "$second")
  sleep 0.8  # the two cards stay open 45 frames
  if [ "$a" = "$b" ]; then
    solved[$first]=1; solved[$second]=1
    continue
  fi
  for pair in "$first:$a" "$second:$b"; do
    c=${pair%%:*}; f=${pair#*:}
    if [ -n "${seen[$f]:-}" ]; then
      turn "${seen[$f]}"; turn "$c"; sleep 0.8
      solved[${seen[$f]}]=1; solved[$c]=1
      unset "seen[$f]"
    else
      seen[$f]=$c
    fi
  done
done
[ ${#seen[@]} -eq 0 ] || e2e_fail "${#seen[@]} faces were seen only once: the cards were not read right"
away; sleep 0.3
e2e_screenshot memory_result
# The result panel: a translucent black box of 480 x 360 in the middle of the board.
[ "$(mean memory_result 480x360+160+120)" -lt "$(( $(mean memory_look 480x360+160+120) * 6 / 10 ))" ] ||
  e2e_fail "no result panel over the board"
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
trophies memory_trophies_after
[ "$(first_trophy memory_trophies_after)" != "$(first_trophy memory_trophies_before)" ] ||
  e2e_fail "the finished game booked no trophy"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
echo "memory e2e passed"
