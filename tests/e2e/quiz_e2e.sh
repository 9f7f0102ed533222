#!/usr/bin/env bash
# The landmark quiz played to its result twice on a fixture quiz.xml of exactly
# five questions, reading the answers from the screen. Every question's right
# answer is its first answer element and by far its longest text, so the button
# with the most caption ink holds it; the answer placement is drawn once per quiz,
# so that button stays the same for all five questions.
# First quiz: the joker's look at the city map and back to the same question, a
# second joker click that does nothing, one wrong answer ("Falsch" alone), the
# retry showing the same question again, then right answers to the result panel.
# Second quiz: a fresh joker and five right answers; its result names another rank.
# The trophies screen then shows the two booked trophies.
source "$(dirname "$0")/lib.sh"

# Three picture questions (one picture each of Dom, Zeughaus and St. Ulrich) and
# two text questions naming a picture that they must not show ("bilder" in lower
# case is not a picture question).
cat >"$E2E_INSTALL/resources/data/quiz.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <item type="Bilder" question="Welches Bauwerk zeigt das Bild?" solution="Der Hohe Dom Unserer Lieben Frau" picturename="Dom">
    <answer>Der Hohe Dom Unserer Lieben Frau</answer>
    <answer>Das Rathaus</answer>
    <answer>Der Perlach</answer>
    <answer>St. Moritz</answer>
  </item>
  <item picturename="Zeughaus" solution="Das alte Zeughaus am Zeugplatz" type="Bilder" question="Wie heißt dieses Gebäude?">
    <answer>Das alte Zeughaus am Zeugplatz</answer>
    <answer>Das Theater</answer>
    <answer>Die Börse</answer>
    <answer>Das Kino</answer>
  </item>
  <item type="Bilder" question="Welche Kirche ist hier zu sehen?" solution="Die Basilika St. Ulrich und Afra" picturename="St. Ulrich">
    <answer>Die Basilika St. Ulrich und Afra</answer>
    <answer>St. Anna</answer>
    <answer>Der Dom</answer>
    <answer>St. Peter</answer>
  </item>
  <item type="Text" question="Was zeigt das Stadtwappen von Dererozi?" solution="Einen grünen Zirbelzapfen auf Rot" picturename="Annakirche">
    <answer>Einen grünen Zirbelzapfen auf Rot</answer>
    <answer>Einen Bären</answer>
    <answer>Einen Löwen</answer>
    <answer>Einen Adler</answer>
  </item>
  <item type="bilder" question="Wohin fließt der Stadtbach?" solution="Durch die Altstadt bis zum Fluss" picturename="Zeughaus">
    <answer>Durch die Altstadt bis zum Fluss</answer>
    <answer>Zum Bahnhof</answer>
    <answer>In den Park</answer>
    <answer>Zum Markt</answer>
  </item>
</quiz>
XML
picture_questions=3

question_text() { e2e_region "$1" 690x50+55+274; }
counter() { e2e_region "$1" 80x40+10+90; }
picture() { e2e_region "$1" 150x170+324+90; }
joker() { e2e_region "$1" 72x90+700+500; }
# Everything a question shows above the tries caption and left of the joker.
question_area() { e2e_region "$1" 700x420+0+80; }
right_slot() { e2e_right_slot "$1" || e2e_fail "$1: no answer stands out as the long right one"; }

# Tests on a screenshot $1, some against earlier screenshots or globals.
shows_quiz() { [ "$(counter "$1")" != "$(counter games_menu)" ] && [ "$(question_text "$1")" != "$(question_text games_menu)" ]; }
shows_new_question() { [ "$(counter "$1")" != "$last_counter" ] && [ "$(question_text "$1")" != "$last_question" ]; }
shows_question_again() { [ "$(question_area "$1")" = "$(question_area quiz_question)" ]; }
shows_map() { [ "$(e2e_changes quiz_question "$1")" -gt 100000 ]; }
shows_wrong() { [ "$(question_text "$1")" != "$(question_text quiz_question)" ] && [ "$(e2e_ink "$1" 2)$(e2e_ink "$1" 3)" = "00" ]; }
shows_result() { e2e_panel_over "$1" quiz_question; }
# The menu below the points label at the top right, which counts the trophies.
shows_games_menu() { [ "$(e2e_region "$1" 800x490+0+110)" = "$(e2e_region games_menu 800x490+0+110)" ]; }
points_label() { e2e_region "$1" 250x28+550+80; }

declare -A seen_questions=() seen_pictures=()
# Answers the question on screen (screenshot $1) with the right answer on button
# $right and waits for the next question or, after the fifth, the result panel.
answer_right() {
  local shot=$1 next=$2
  [ "$(right_slot "$shot")" = "$right" ] || e2e_fail "$shot: the right answer moved to another button"
  seen_questions[$(question_text "$shot")]=1
  if [ "$(picture "$shot")" != "$no_picture" ]; then
    seen_pictures[$(picture "$shot")]=1
    # The first picture question of the second quiz (fresh joker and tries) for the README.
    [ "$quiz" = 2 ] && [ ! -f "$E2E_OUT/quiz_picture.png" ] && cp "$E2E_OUT/$shot.png" "$E2E_OUT/quiz_picture.png"
  fi
  last_counter=$(counter "$shot") last_question=$(question_text "$shot")
  e2e_click_slot "$right"
  e2e_away
  if [ "$next" = result ]; then return 0; fi
  e2e_shot_until "$next" shows_new_question "the next question after the right answer on $shot"
}
# Plays a quiz from its first question on screen (screenshot $1) to the result
# panel, saved as $2.
answer_rest() {
  local shot=$1 n
  for n in 2 3 4 5; do
    answer_right "$shot" "${2}_q$n"
    shot=${2}_q$n
  done
  answer_right "$shot" result
  e2e_shot_until "$2" shows_result "the result panel after the fifth right answer"
}
first_trophies() { e2e_trophies "$1"; e2e_key Escape; }
trophy() { e2e_region "$1" "160x200+$((10 + 170 * $2))+90"; }

e2e_start
first_trophies quiz_trophies_before
e2e_click 400 218  # Start: the games menu
e2e_away
e2e_shot_until games_menu e2e_games_menu_drawn "the games menu after Start"

# The first quiz.
quiz=1
e2e_click 400 268  # Quiz
e2e_away
e2e_shot_until quiz_question shows_quiz "the quiz after the Quiz button"
right=$(right_slot quiz_question)
joker_fresh=$(joker quiz_question)

# The joker: the city map over the quiz, the back button returns to the same
# question, the joker now drawn used up and no longer opening the map.
e2e_click 736 545
e2e_away
e2e_shot_until quiz_map shows_map "the city map after the joker"
[ "$(e2e_pixel quiz_map 675 40)" != "$(e2e_pixel quiz_question 675 40)" ] || e2e_fail "no filter switch on the map look"
[ "$(e2e_pixel quiz_map 765 40)" = "$(e2e_pixel quiz_question 765 40)" ] || e2e_fail "no back button on the map look"
e2e_click 765 40
e2e_away
e2e_shot_until quiz_back shows_question_again "the same question after the back button"
[ "$(joker quiz_back)" != "$joker_fresh" ] || e2e_fail "the joker does not look used after the map look"
e2e_click 736 545
e2e_away; sleep 0.5
e2e_screenshot quiz_joker_again
[ "$(question_area quiz_joker_again)" = "$(question_area quiz_question)" ] || e2e_fail "a second joker click left the question"

# One wrong answer: "Falsch" alone, without joker; the retry shows the same
# question with the same answers on the same buttons and no try left.
wrong=$(( (right + 1) % 4 ))
e2e_click_slot "$wrong"
e2e_away
e2e_shot_until quiz_wrong shows_wrong "Falsch after the wrong answer"
no_picture=$(picture quiz_wrong)  # the background: "Falsch" shows no picture
[ "$(joker quiz_wrong)" != "$(joker quiz_back)" ] || e2e_fail "the joker is still drawn on the Falsch screen"
e2e_click_slot "$right"  # where an answer was: nothing happens
e2e_away; sleep 0.3
e2e_screenshot quiz_wrong_click
[ "$(question_text quiz_wrong_click)" = "$(question_text quiz_wrong)" ] || e2e_fail "a click beside the retry left Falsch"
e2e_click 585 525  # Die Frage nochmals versuchen
e2e_away
e2e_shot_until quiz_retried shows_question_again "the same question again after the retry"
[ "$(e2e_region quiz_retried 320x50+226+530)" != "$(e2e_region quiz_question 320x50+226+530)" ] ||
  e2e_fail "the tries caption did not change after the retry"
answer_rest quiz_retried quiz_result_retry

[ ${#seen_questions[@]} -eq 5 ] || e2e_fail "${#seen_questions[@]} different questions instead of 5"
[ ${#seen_pictures[@]} -eq $picture_questions ] ||
  e2e_fail "${#seen_pictures[@]} different pictures instead of $picture_questions"

# The second quiz: a fresh joker, five right answers without the retry.
e2e_key Escape  # the games menu
e2e_away
e2e_shot_until games_menu_again shows_games_menu "the games menu after Escape from the quiz"
[ "$(points_label games_menu_again)" != "$(points_label games_menu)" ] ||
  e2e_fail "the points label does not count the finished quiz's trophy"
quiz=2
e2e_click 400 268
e2e_away
e2e_shot_until quiz2_q1 shows_quiz "a second quiz after the Quiz button"
[ "$(joker quiz2_q1)" = "$joker_fresh" ] || e2e_fail "the new quiz's joker is not fresh"
right=$(right_slot quiz2_q1)
answer_rest quiz2_q1 quiz_result
[ -f "$E2E_OUT/quiz_picture.png" ] || e2e_fail "the second quiz showed no picture question"

# Both panels show the same two first lines; the third names the rank, "Quiz-Gewinner"
# after the retry and "Quiz-König(in)" without: the two lines differ.
[ "$(e2e_region quiz_result 470x45+165+122)" = "$(e2e_region quiz_result_retry 470x45+165+122)" ] ||
  e2e_fail "the result panels' first lines differ"
[ "$(e2e_region quiz_result 470x22+165+172)" != "$(e2e_region quiz_result_retry 470x22+165+172)" ] ||
  e2e_fail "the result panel names the same rank with and without the retry"
# Answer places under the panel take no clicks: the panel stays.
e2e_click_slot "$right"
e2e_away; sleep 0.3
e2e_screenshot quiz_result_click
[ "$(e2e_region quiz_result_click 800x520+0+80)" = "$(e2e_region quiz_result 800x520+0+80)" ] ||
  e2e_fail "a click on the result panel changed the screen"

e2e_key Escape  # the games menu
e2e_key Escape  # the main menu
first_trophies quiz_trophies_after
for i in 0 1; do
  [ "$(trophy quiz_trophies_after $i)" != "$(trophy quiz_trophies_before $i)" ] ||
    e2e_fail "trophy $((i + 1)) of the two finished quizzes is not shown"
done
# The third place above the hint that an empty screen shows (from y 150): background
# before and after, unless a third trophy was booked.
third_top() { e2e_region "$1" "160x60+$((10 + 170 * 2))+90"; }
[ "$(third_top quiz_trophies_after)" = "$(third_top quiz_trophies_before)" ] || e2e_fail "more than two trophies booked"
e2e_quit clean
echo "quiz e2e passed"
