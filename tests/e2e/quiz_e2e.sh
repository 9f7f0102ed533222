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

# The answer buttons (322 x 52 from (50, 360), (425, 360), (50, 435), (425, 435)):
# their middles for clicks and the caption strip inside each for reading.
slot_x=(210 585 210 585)
slot_y=(386 386 461 461)
caption_geometry() { echo "270x24+$((${slot_x[$1]} - 135))+$((${slot_y[$1]} - 12))"; }
# Dark caption pixels of answer button $2 in screenshot $1.
ink() {
  convert "$E2E_OUT/$1.png" -crop "$(caption_geometry "$2")" +repage -colorspace Gray -threshold 30% \
    -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}
# The button with the most caption ink; fails unless it has at least twice the ink
# of every other one (the right answers are several times longer than the others).
right_slot() {
  local best=0 second=0 slot=-1 k n
  for k in 0 1 2 3; do
    n=$(ink "$1" "$k")
    if [ "$n" -gt "$best" ]; then second=$best; best=$n; slot=$k
    elif [ "$n" -gt "$second" ]; then second=$n; fi
  done
  [ "$best" -ge 100 ] && [ "$best" -ge $((2 * second)) ] ||
    e2e_fail "$1: no answer stands out as the long right one (ink $best vs $second)"
  echo "$slot"
}
region() { convert "$E2E_OUT/$1.png" -crop "$2" +repage -format '%#' info:; }
question_text() { region "$1" 690x50+55+274; }
counter() { region "$1" 80x40+10+90; }
picture() { region "$1" 150x170+324+90; }
joker() { region "$1" 72x90+700+500; }
# Everything a question shows above the tries caption and left of the joker.
question_area() { region "$1" 700x420+0+80; }
mean() { convert "$E2E_OUT/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:int(1000*mean)]' info:; }
away() { xdotool mousemove --window "$E2E_WIN" 790 590; }

# Takes screenshot $1 until the test $2 (a command, its words split) holds on it:
# the game answers input within a frame or two, a loaded machine a little later.
shot_until() {
  local i
  for i in $(seq 60); do
    e2e_screenshot "$1"
    $2 "$1" && return 0
    sleep 0.2
  done
  e2e_fail "$3"
}
changes() { compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1 || true; }

# Tests on a screenshot $1, some against earlier screenshots or globals.
shows_quiz() { [ "$(counter "$1")" != "$(counter games_menu)" ] && [ "$(question_text "$1")" != "$(question_text games_menu)" ]; }
shows_new_question() { [ "$(counter "$1")" != "$last_counter" ] && [ "$(question_text "$1")" != "$last_question" ]; }
shows_question_again() { [ "$(question_area "$1")" = "$(question_area quiz_question)" ]; }
shows_map() { [ "$(changes quiz_question "$1")" -gt 100000 ]; }
shows_wrong() { [ "$(question_text "$1")" != "$(question_text quiz_question)" ] && [ "$(ink "$1" 2)$(ink "$1" 3)" = "00" ]; }
shows_result() { [ "$(mean "$1" 480x360+160+120)" -lt "$(( $(mean quiz_question 480x360+160+120) * 6 / 10 ))" ]; }
# The menu below the points label at the top right, which counts the trophies.
shows_games_menu() { [ "$(region "$1" 800x490+0+110)" = "$(region games_menu 800x490+0+110)" ]; }
points_label() { region "$1" 250x28+550+80; }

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
  e2e_click "${slot_x[$right]}" "${slot_y[$right]}"
  away
  if [ "$next" = result ]; then return 0; fi
  shot_until "$next" shows_new_question "$shot: the right answer did not lead to the next question"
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
  shot_until "$2" shows_result "no result panel after the fifth right answer"
}
first_trophies() { e2e_click 400 318; away; sleep 0.3; e2e_screenshot "$1"; e2e_key Escape; }
trophy() { region "$1" "160x200+$((10 + 170 * $2))+90"; }

e2e_start
first_trophies quiz_trophies_before
e2e_click 400 218  # Start: the games menu
away; sleep 0.3
e2e_screenshot games_menu

# The first quiz.
quiz=1
e2e_click 400 268  # Quiz
away
shot_until quiz_question shows_quiz "the Quiz button did not open the quiz"
right=$(right_slot quiz_question)
joker_fresh=$(joker quiz_question)

# The joker: the city map over the quiz, the back button returns to the same
# question, the joker now drawn used up and no longer opening the map.
e2e_click 736 545
away
shot_until quiz_map shows_map "the joker did not open the city map"
[ "$(e2e_pixel quiz_map 675 40)" != "$(e2e_pixel quiz_question 675 40)" ] || e2e_fail "no filter switch on the map look"
[ "$(e2e_pixel quiz_map 765 40)" = "$(e2e_pixel quiz_question 765 40)" ] || e2e_fail "no back button on the map look"
e2e_click 765 40
away
shot_until quiz_back shows_question_again "the back button did not return to the same question"
[ "$(joker quiz_back)" != "$joker_fresh" ] || e2e_fail "the joker does not look used after the map look"
e2e_click 736 545
away; sleep 0.5
e2e_screenshot quiz_joker_again
[ "$(question_area quiz_joker_again)" = "$(question_area quiz_question)" ] || e2e_fail "a second joker click left the question"

# One wrong answer: "Falsch" alone, without joker; the retry shows the same
# question with the same answers on the same buttons and no try left.
wrong=$(( (right + 1) % 4 ))
e2e_click "${slot_x[$wrong]}" "${slot_y[$wrong]}"
away
shot_until quiz_wrong shows_wrong "the wrong answer did not show Falsch"
no_picture=$(picture quiz_wrong)  # the background: "Falsch" shows no picture
[ "$(joker quiz_wrong)" != "$(joker quiz_back)" ] || e2e_fail "the joker is still drawn on the Falsch screen"
e2e_click "${slot_x[$right]}" "${slot_y[$right]}"  # where an answer was: nothing happens
away; sleep 0.3
e2e_screenshot quiz_wrong_click
[ "$(question_text quiz_wrong_click)" = "$(question_text quiz_wrong)" ] || e2e_fail "a click beside the retry left Falsch"
e2e_click 585 525  # Die Frage nochmals versuchen
away
shot_until quiz_retried shows_question_again "the retry did not show the same question again"
[ "$(region quiz_retried 320x50+226+530)" != "$(region quiz_question 320x50+226+530)" ] ||
  e2e_fail "the tries caption did not change after the retry"
answer_rest quiz_retried quiz_result_retry

[ ${#seen_questions[@]} -eq 5 ] || e2e_fail "${#seen_questions[@]} different questions instead of 5"
[ ${#seen_pictures[@]} -eq $picture_questions ] ||
  e2e_fail "${#seen_pictures[@]} different pictures instead of $picture_questions"

# The second quiz: a fresh joker, five right answers without the retry.
e2e_key Escape  # the games menu
away
shot_until games_menu_again shows_games_menu "Escape did not leave the quiz for the games menu"
[ "$(points_label games_menu_again)" != "$(points_label games_menu)" ] ||
  e2e_fail "the points label does not count the finished quiz's trophy"
quiz=2
e2e_click 400 268
away
shot_until quiz2_q1 shows_quiz "the Quiz button did not open a second quiz"
[ "$(joker quiz2_q1)" = "$joker_fresh" ] || e2e_fail "the new quiz's joker is not fresh"
right=$(right_slot quiz2_q1)
answer_rest quiz2_q1 quiz_result
[ -f "$E2E_OUT/quiz_picture.png" ] || e2e_fail "the second quiz showed no picture question"

# Both panels show the same two first lines; the third names the rank, "Quiz-Gewinner"
# after the retry and "Quiz-König(in)" without: the two lines differ.
[ "$(region quiz_result 470x45+165+122)" = "$(region quiz_result_retry 470x45+165+122)" ] ||
  e2e_fail "the result panels' first lines differ"
[ "$(region quiz_result 470x22+165+172)" != "$(region quiz_result_retry 470x22+165+172)" ] ||
  e2e_fail "the result panel names the same rank with and without the retry"
# Answer places under the panel take no clicks: the panel stays.
e2e_click "${slot_x[$right]}" "${slot_y[$right]}"
away; sleep 0.3
e2e_screenshot quiz_result_click
[ "$(region quiz_result_click 800x520+0+80)" = "$(region quiz_result 800x520+0+80)" ] ||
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
third_top() { region "$1" "160x60+$((10 + 170 * 2))+90"; }
[ "$(third_top quiz_trophies_after)" = "$(third_top quiz_trophies_before)" ] || e2e_fail "more than two trophies booked"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
grep -q '^- Error ' "$E2E_OUT/velmora.log" && e2e_fail "errors logged"
echo "quiz e2e passed"
