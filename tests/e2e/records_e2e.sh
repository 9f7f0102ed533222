#!/usr/bin/env bash
# Best results last across runs: a quiz finished without the retry says "Neue
# Bestleistung!" in gold on its result panel and is written to records.xml in the
# test's own data folder (XDG_DATA_HOME, never the home of whoever runs it); after
# a restart the trophies screen lists it, and the other games still have none.
# The quiz reads its answers off the screen as quiz_e2e does: every right answer
# is by far the longest text, so the button with the most caption ink holds it.
source "$(dirname "$0")/lib.sh"

records="$XDG_DATA_HOME/velmora/records.xml"
cat >"$E2E_INSTALL/resources/data/quiz.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <item type="Text" question="Was zeigt das Stadtwappen?" solution="Einen grünen Zirbelzapfen auf rotem Grund" picturename="">
    <answer>Einen grünen Zirbelzapfen auf rotem Grund</answer><answer>Bär</answer><answer>Löwe</answer><answer>Adler</answer>
  </item>
  <item type="Text" question="Wohin fließt der Stadtbach?" solution="Durch die ganze Altstadt bis zum Fluss" picturename="">
    <answer>Durch die ganze Altstadt bis zum Fluss</answer><answer>Bahnhof</answer><answer>Park</answer><answer>Markt</answer>
  </item>
  <item type="Text" question="Wo steht der Dom?" solution="Am nördlichen Rand der Altstadt" picturename="">
    <answer>Am nördlichen Rand der Altstadt</answer><answer>Hafen</answer><answer>Wald</answer><answer>Berg</answer>
  </item>
  <item type="Text" question="Was feiert die Stadt im Sommer?" solution="Das große Friedensfest mit Tafeln" picturename="">
    <answer>Das große Friedensfest mit Tafeln</answer><answer>Nichts</answer><answer>Ostern</answer><answer>Advent</answer>
  </item>
  <item type="Text" question="Was trägt das Maskottchen?" solution="Einen kleinen grünen Wanderhut" picturename="">
    <answer>Einen kleinen grünen Wanderhut</answer><answer>Helm</answer><answer>Krone</answer><answer>Mütze</answer>
  </item>
</quiz>
XML

# Gold pixels (the "new best" line) in a region.
gold() {
  convert "$E2E_OUT/$1.png" -crop "$2" +repage -fx '(r>0.75 && g>0.55 && g<0.95 && b<0.45) ? 1 : 0' \
    -format '%[fx:int(w*h*mean+0.5)]' info:
}
counter() { e2e_region "$1" 80x40+10+90; }
shows_question() { e2e_right_slot "$1" >/dev/null && [ "$(counter "$1")" != "$last_counter" ]; }
shows_result() { e2e_panel_over "$1" games_menu; }
# The box of best results: its title and the quiz's line, and the other three lines.
quiz_line() { e2e_region "$1" 510x22+12+330; }
other_lines() { e2e_region "$1" 510x66+12+352; }
# The dark box over the light map.
has_box() { [ "$(e2e_mean "$1" 500x120+20+305)" -lt 400 ]; }

e2e_start
e2e_trophies records_trophies_before
has_box records_trophies_before || e2e_fail "the trophies screen shows no box of best results"
[ -e "$records" ] && e2e_fail "records.xml exists before any game"
e2e_key Escape
e2e_click 400 218  # Start: the games menu
e2e_away
e2e_shot_until games_menu e2e_games_menu_drawn "the games menu after Start"

e2e_click 400 268  # Quiz
e2e_away
last_counter=$(counter games_menu)
e2e_shot_until records_q1 shows_question "the quiz after the Quiz button"
for n in 1 2 3 4 5; do
  shot=records_q$n
  right=$(e2e_right_slot "$shot") || e2e_fail "$shot: no answer stands out as the long right one"
  last_counter=$(counter "$shot")
  e2e_click_slot "$right"
  e2e_away
  [ "$n" = 5 ] || e2e_shot_until "records_q$((n + 1))" shows_question "the next question after answer $n"
done
e2e_shot_until records_quiz_result shows_result "the result panel after the fifth right answer"
[ "$(gold records_quiz_result 300x22+163+198)" -gt 150 ] || e2e_fail "the result panel does not say Neue Bestleistung in gold"
[ "$(gold records_quiz_result 470x70+163+122)" -lt 20 ] || e2e_fail "gold pixels in the panel's other lines"

# The file is written at once, in the test's own data folder.
e2e_wait_until 30 "records.xml to be written" test -s "$records"
grep -q '<Quiz Retry="0" Date="[0-9-]*"' "$records" || e2e_fail "records.xml holds no quiz record: $(cat "$records" 2>/dev/null)"
e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
e2e_quit clean

# The next start reads it: the quiz's line changed, the others did not.
e2e_start
e2e_trophies records_trophies_after
has_box records_trophies_after || e2e_fail "the trophies screen of the second run shows no box of best results"
[ "$(quiz_line records_trophies_after)" != "$(quiz_line records_trophies_before)" ] ||
  e2e_fail "the quiz's best result is not shown after the restart"
[ "$(other_lines records_trophies_after)" = "$(other_lines records_trophies_before)" ] ||
  e2e_fail "the other games' lines changed"
e2e_key Escape
e2e_quit
grep -qE '^- (Error|Warning) ' "$E2E_OUT/velmora.log" && e2e_fail "errors or warnings logged in the second run"
echo "records e2e passed"
