#!/usr/bin/env bash
# Every resource file damaged in turn, on the real binary. The case list comes
# from the built resource tree (plus settings.xml, which the game writes itself),
# so a new picture or data file is covered without touching this script:
#   every file:        missing | garbage (seeded random bytes)
#   every .xml file:   also empty | huge (the file's own start, then 10 MiB of
#                      unclosed elements: the parser must walk all of it)
#   every other file:  also corrupt (its own first 64 bytes, then random ones)
# Several damaged files per start, each start in its own install, on its own
# Xvfb, in parallel (see pack_starts: files that change the visit's way, or the
# settings check, are damaged alone or apart from their route's other files).
# A start starts the game, waits for its first frame, visits the screens that
# read its damaged files (route_of: a game, the city map with the cathedral's
# detail picture and the panorama, a damaged detail picture found through the
# search field, the trophies; start-up files show on the main menu), then the
# settings, and leaves with Escape. It passes when the game exits with status 0
# within the time limit, its log names every damaged file in an Error line (for
# a missing file "File not found: " and its path, or the loader's own "... not
# found"; a missing data file is silently fine: see missing_data_expectation),
# the log ends with "End log", and the valid settings.xml placed before the run
# holds the same values afterwards (Ok on the settings screen writes back the
# values the game read).
#
# Usage: badinput_matrix_e2e.sh BINARY OUTDIR
# MATRIX_JOBS sets the number of starts run at once (default 6: a start mostly
# waits for the game's frames, so more than the cores), MATRIX_ONLY an
# extended regex that picks cases by their line "path damage" (e.g. "map.xml h")
# before they are packed, MATRIX_PER_START the files per start (1: one each, as
# a check that packing hides nothing), MATRIX_PLAN=1 prints the starts and stops.
set -euo pipefail
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

# The valid settings every case starts from; low graphics and English are not
# the defaults, so a run that loses the file or writes the defaults shows.
readonly SETTINGS_VALUES="Width=800 Height=600 Bits=32 LowGraphicsMode=1 Fullscreen=0 Language=English"
readonly CASE_SECONDS=300
readonly HUGE_BYTES=$((10 * 1024 * 1024))
readonly GARBAGE_LIMIT=$((256 * 1024))
# Kept from the start of a picture or font for "corrupt": its signature and
# header, so that the decoder reads on into the random rest.
readonly HEADER_BYTES=64

# ---------------------------------------------------------------- one case

write_settings() {
  local pair
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<Settings>'
    for pair in $SETTINGS_VALUES; do echo "  <${pair%%=*}>${pair#*=}</${pair%%=*}>"; done
    echo '</Settings>'
  } >"$1"
}

# The value of one element of a settings file, empty when it has none.
settings_value() { sed -n "s:.*<$2>\\([^<]*\\)</$2>.*:\\1:p" "$1" | head -n1; }

# N random bytes from a fixed seed: the same garbage on every run.
garbage() { perl -e 'srand(20091213); print pack("C*", map { int(rand(256)) } 1 .. $ARGV[0])' "$1"; }

# The file's own text up to its last closing tag, then unclosed elements with
# text and entities until the file holds HUGE_BYTES.
huge() {
  local file=$1 start
  start=$(perl -0pe 's{</[^<>]*>\s*\z}{}' "$file")
  {
    printf '%s\n' "$start"
    perl -e 'my $unit = "<junk n=\"1\">Zapfen &amp; Junk "; my $n = int(($ARGV[0] - $ARGV[1]) / length($unit));
             print $unit x $n' "$HUGE_BYTES" "${#start}"
  } >"$file.huge"
  truncate -s "$HUGE_BYTES" "$file.huge"
  mv "$file.huge" "$file"
}

damage() {
  local file=$1 how=$2 size
  case $how in
    missing) rm -f "$file" ;;
    garbage)
      size=$(stat -L -c %s "$file")
      [ "$size" -gt "$GARBAGE_LIMIT" ] && size=$GARBAGE_LIMIT
      [ "$size" -lt 64 ] && size=64
      garbage "$size" >"$file.bad" && rm -f "$file" && mv "$file.bad" "$file" ;;
    corrupt)
      size=$(stat -L -c %s "$file")
      [ "$size" -gt "$GARBAGE_LIMIT" ] && size=$GARBAGE_LIMIT
      { head -c "$HEADER_BYTES" "$file"; garbage "$((size - HEADER_BYTES))"; } >"$file.bad" &&
        rm -f "$file" && mv "$file.bad" "$file" ;;
    empty) rm -f "$file" && : >"$file" ;;
    huge) huge "$file" ;;
  esac
}

# What the log must hold when a data file is missing. Such a file silently
# gives defaults or empty collections, so a missing file gets no Error line of
# its own ("none"), except where what follows from the empty collection is
# reported: a quiz without questions warns when it starts.
missing_data_expectation() {
  case $1 in
    quiz.xml) echo "Warning .*quiz\.xml: 0 usable questions" ;;
    *) echo "none" ;;
  esac
}

# For a damaged detail picture, a text the map's search finds its point by, and
# only it: the title's longest run of plain letters, or the whole title (lower
# case) where that run is in another title too. Detail pictures are read when
# their view first opens, so the visit opens the damaged one. Empty for any
# other file and for the cathedral's picture, which the visit opens anyway.
detail_search_text() {
  local rel=$1 map="$E2E_INSTALL/resources/data/map.xml" title word
  case $rel in data/*.png) ;; *) return 0 ;; esac
  title=$(grep -o "image2=\"$(basename "$rel")\" title=\"[^\"]*\"" "$map" | head -n1 | sed 's/.*title="//; s/"$//')
  [ -n "$title" ] && [ "$rel" != data/bild_dom.png ] || return 0
  word=$(echo "$title" | grep -oE '[A-Za-z]+' | awk '{ if (length($0) > length(w)) w = $0 } END { print tolower(w) }')
  if [ "$(grep -o 'title="[^"]*"' "$map" | tr 'A-Z' 'a-z' | grep -c -- "$word")" -gt 1 ]; then
    word=$(echo "$title" | tr 'A-Z' 'a-z')
  fi
  echo "$word"
}

# Makes the pictures and the font of the install real folders of links, so that
# one link can be replaced by a damaged file without touching the build's tree.
unshare_folders() {
  local folder target
  for folder in images fonts; do
    target=$(readlink -f "$E2E_INSTALL/resources/$folder")
    rm "$E2E_INSTALL/resources/$folder"
    mkdir "$E2E_INSTALL/resources/$folder"
    ln -s "$target"/* "$E2E_INSTALL/resources/$folder/"
  done
}

pause() { sleep "${MATRIX_STEP:-0.25}"; }
gone() { e2e_fail "the game's window went away during the visit (game $(kill -0 "$E2E_PID" 2>/dev/null &&
  echo running || echo gone))"; }
click() { xdotool mousemove --window "$E2E_WIN" "$1" "$2" click 1 || gone; pause; }
key() { xdotool key --clearmodifiers "$@" || gone; pause; }
# With MATRIX_SHOTS set, a picture of the window at each stop, to look at.
shot() { [ -z "${MATRIX_SHOTS:-}" ] || e2e_window_shot "$1"; }

# Back one screen: the back button, which the main menu does not have, so that
# a screen that did not open (its button's picture damaged, a map without the
# point) never turns the next step into the end of the game. Without the back
# button's own picture, Escape.
back() {
  if [ "$BACK_BY_ESCAPE" = 1 ]; then key Escape; else click 765 40; fi
}

# The screens that read a file, by its path; the visit of a start shows only the
# screens its damaged files are read on, besides the main menu and the settings.
# "start" files are read at start-up and shown on the main menu. A file read
# elsewhere than its route says would have no Error line and fail its case.
route_of() {
  case $1 in
    data/settings.xml) echo settings ;;
    data/quiz.xml|images/q*.png|images/jokerFinal.png|images/Annakirche.png|images/Dom.png) echo quiz ;;
    images/Maximilianmuseum.png|images/Ullrichskirche.png|images/Zeughaus.png) echo quiz ;;
    images/memory.png) echo memory ;;
    data/level.*|data/player.png|data/backdrop.jpg|images/sign.png) echo jumpnrun ;;
    data/coin.png|data/coins.png) echo coins ;;
    data/bild_dom.png) echo map ;;
    data/bild_*.png) echo detail ;;
    data/marker_*.png) echo markers ;;
    images/panorama.jpg|data/map.xml|images/stadtplan.png) echo map ;;
    images/arrows.png|images/mapeffect.png|images/button_s.png|images/switch.png|images/search.png) echo map ;;
    images/pokal.png) echo trophies ;;
    *) echo start ;;
  esac
}

# How a file may share a start. "alone": its damage changes the whole visit (the
# menu buttons, the back button) or the check of the others (settings.xml).
# "exclusive": it decides what else its route reads or how the visit finds its
# way there (a game's or the map's data, the search field, the markers clicked),
# so no other file of that route shares its start. "shared": any other file.
share_mode() {
  case $1 in
    images/button.png|images/back.png|data/settings.xml) echo alone ;;
    data/*.xml|data/level.png|images/stadtplan.png|images/search.png) echo exclusive ;;
    data/marker_*.png) echo peer ;;
    *) echo shared ;;
  esac
}

visit_game() {                                  # y of the game's button on the games menu
  click_opens 400 218                           # Start: the games menu
  click_opens 400 "$1"
  pause
  shot "game-$1"
  back                                          # the games menu
  back                                          # the main menu
}

visit_map() {
  click_opens 400 268                           # the city map
  shot map
  if [ "$1" = 1 ]; then
    click 650 516                               # the cathedral's marker: its detail picture
    shot picture
    back
    click 720 40                                # the search field
    key t e r r a s s e
    shot typed
    key Return                                  # the panorama point, to the map's middle
    shot search
    click 400 340                               # its marker: the panorama
    shot panorama
    back
  fi
  local text
  for text in "${DETAIL_TEXTS[@]}"; do          # each damaged detail picture's point
    click 720 40
    xdotool type --delay 40 "$text" || gone
    pause
    key Return
    click 400 340
    shot "damaged-picture-${text// /_}"
    back
  done
  back                                          # the main menu
}

# The screens of the start's routes, then the settings, whose Ok ends the visit
# on the main menu.
visit() {
  local routes=" $* "
  [[ $routes != *" jumpnrun "* ]] || visit_game 218   # Erkunde Dererozi
  [[ $routes != *" quiz "* ]] || visit_game 268
  [[ $routes != *" memory "* ]] || visit_game 318
  [[ $routes != *" coins "* ]] || visit_game 368       # Münzsammler
  if [[ $routes == *" map "* || $routes == *" markers "* ]]; then visit_map 1
  elif [[ $routes == *" detail "* ]]; then visit_map 0
  fi
  if [[ $routes == *" trophies "* ]]; then
    click_opens 400 318
    shot trophies
    back
  fi
  click_hovered 400 368                         # the settings
  shot settings
  # Their back button puts the stored values back (reading the file again) and
  # stays; Ok saves what is in memory, the values read at the start, and returns
  # to the main menu.
  [ "$BACK_BY_ESCAPE" = 1 ] || back
  click_hovered 400 418
}

# A click on a large button once the game shows it under the pointer: a game
# still busy (reading a huge settings file again, on a loaded machine) would
# otherwise get this click in the same frame as the one before, and lose one.
# Reading a 10 MB settings file took half a minute on a loaded machine. Without
# the buttons' picture nothing lights up, and the click goes at once.
click_hovered() {
  local deadline=$((SECONDS + 90)) area="156x36+$(($1 - 78))+$(($2 - 18))" before
  [ "$BUTTONS_DAMAGED" = 0 ] || deadline=0
  before=$(look hover_before "$area")
  xdotool mousemove --window "$E2E_WIN" "$1" "$2" || gone
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(look hover_after "$area")" = "$before" ] || break
    sleep 0.1
  done
  xdotool click 1 || gone
  pause
}
# look SHOT GEOMETRY: a picture of the window now, kept as SHOT; prints the
# fingerprint of GEOMETRY in it.
look() { e2e_shot look "$E2E_WIN" "$E2E_OUT/$1.png" "$2"; }

# A click that opens a screen, then the wait (at most 20 s) until the window shows
# something else. The city map and the jump'n'run decode their big pictures in the
# frame that first shows them: on a loaded machine that frame is long, and clicks
# and keys sent meanwhile would all reach the next frame at once (two clicks in one
# frame count as one), so the visit would go astray. The pointer first rests on the
# button until two pictures of the window in a row agree, so that the button's
# hover is not taken for the new screen.
click_opens() {
  local whole=800x600+0+0 deadline before now
  xdotool mousemove --window "$E2E_WIN" "$1" "$2" || gone
  before=$(look open_before "$whole")
  deadline=$((SECONDS + 5))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    now=$(look open_before "$whole")
    [ "$now" != "$before" ] || break
    before=$now
  done
  xdotool click 1 || gone
  deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    [ "$(look open_after "$whole")" = "$before" ] || break
  done
  pause
}

# The first frame is drawn (the window is not black any more) before the visit's
# first click, also when the start-up reads a huge file on a loaded machine.
drawn() {
  e2e_window_shot first
  [ "$(e2e_mean first)" -gt 20 ]
}

# Whether the game ends within 3 s.
exits_soon() {
  for _ in $(seq 30); do
    kill -0 "$E2E_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# The visit ends on the main menu, where one Escape ends the game; a game gone
# before it went astray (Ok on the settings is Exit on the main menu); one still
# running after it was elsewhere (a step went astray) or hangs. A few more
# Escapes end it either way, so that the log can still be read.
quit_with_escape() {
  local extra
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended during the visit"
  xdotool key --clearmodifiers Escape
  exits_soon && return 0
  for extra in 1 2 3; do
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    exits_soon && e2e_fail "one Escape did not end the game, $((extra + 1)) did: the visit went astray"
  done
  e2e_fail "Escape did not end the game (hang?)"
}

check_log() {
  local log=$1 rel=$2 how=$3 base pattern longest
  base=$(basename "$rel")
  [ -f "$log" ] || e2e_fail "no log"
  if [ "$how" = missing ]; then
    case $rel in
      data/*.xml) pattern=$(missing_data_expectation "$base") ;;
      *) pattern="Error .*(File not found: .*/resources/${rel//./\\.}\$|${base//./\\.} not found)" ;;
    esac
  else
    pattern="Error .*${base//./\\.}"
  fi
  if [ "$pattern" = none ]; then
    if grep -E -- "- Error .*${base//./\\.}" "$log"; then e2e_fail "an Error line for the missing $rel"; fi
  else
    tr -d '\r' <"$log" | grep -Eq -- "$pattern" || e2e_fail "no log line matching /$pattern/"
  fi
  tr -d '\r' <"$log" | tail -n1 | grep -q ' - End log$' || e2e_fail "the log does not end with End log"
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$log")
  [ "$longest" -le 500 ] || e2e_fail "a log line of $longest characters"
}

check_settings() {
  local pair value
  [ -f "$E2E_SETTINGS" ] || e2e_fail "settings.xml is gone"
  for pair in $SETTINGS_VALUES; do
    value=$(settings_value "$E2E_SETTINGS" "${pair%%=*}")
    [ "$value" = "${pair#*=}" ] || e2e_fail "settings.xml: ${pair%%=*} is \"$value\", was \"${pair#*=}\""
  done
}

# One start: BINARY OUTDIR NAME, then "path damage" pairs, all damaged at once.
run_case() {
  local built=$1 out=$2 name=$3 pair rel how routes=()
  shift 3
  local pairs=("$@")
  set -- "$built" "$out/$name"
  source "$(dirname "$script")/lib.sh"
  trap 'exit 143' TERM
  unshare_folders
  write_settings "$E2E_SETTINGS"
  BACK_BY_ESCAPE=0
  BUTTONS_DAMAGED=0
  DETAIL_TEXTS=()
  local keep_settings=1
  for pair in "${pairs[@]}"; do
    rel=${pair% *}; how=${pair##* }
    [ -e "$E2E_INSTALL/resources/$rel" ] || e2e_fail "no $rel in the install"
    damage "$E2E_INSTALL/resources/$rel" "$how"
    [ "$rel" = images/back.png ] && BACK_BY_ESCAPE=1
    [ "$rel" = images/button.png ] && BUTTONS_DAMAGED=1
    [ "$rel" = data/settings.xml ] && keep_settings=0
    routes+=("$(route_of "$rel")")
    local text; text=$(detail_search_text "$rel")
    [ -z "$text" ] || DETAIL_TEXTS+=("$text")
  done
  echo "damaged: ${pairs[*]}"
  E2E_RUN="$E2E_OUT/run"
  mkdir -p "$E2E_RUN"
  e2e_start
  e2e_wait_until 30 "the first frame" drawn
  visit "${routes[@]}"
  quit_with_escape
  local status=0
  e2e_wait_exit || status=$?
  [ "$status" -eq 0 ] || e2e_fail "exit status $status"
  for pair in "${pairs[@]}"; do check_log "$E2E_RUN/velmora.log" "${pair% *}" "${pair##* }"; done
  [ "$keep_settings" = 0 ] || check_settings
  echo "start $name passed: ${pairs[*]}"
}

# ---------------------------------------------------------------- the matrix

# One line "relative-path damage" per case, from the built tree.
case_list() {
  local res=$1 rel
  { (cd "$res" && find -L . -type f ! -name settings.xml | sed 's:^\./::'); echo data/settings.xml; } |
    sort | while read -r rel; do
      echo "$rel missing"
      echo "$rel garbage"
      case $rel in
        *.xml) echo "$rel empty"; echo "$rel huge" ;;
        *) echo "$rel corrupt" ;;
      esac
    done
}

# Packs the cases into starts, one line each: "path damage|path damage|...".
# A start holds up to MATRIX_PER_START files (default 8), at most three of one
# route (four start-up files), never two damages of one file, and never another
# file of the route of an "exclusive" one (the map and the detail pictures count
# as one route there). Each damaged file's own log line tells it apart.
pack_starts() {
  awk -v per_start="${MATRIX_PER_START:-9}" '
    function cap(route) { return route == "markers" ? 8 : route == "detail" ? 7 : route == "start" ? 4 : 3 }
    {
      rel = $1; route = $3; mode = $4
      group = route == "detail" || route == "markers" ? "map" : route
      if (mode == "alone") { line[++n] = rel " " $2; next }
      for (i = 1; i <= m; i++) {
        if (size[i] >= per_start || has[i, rel] || blocked[i, group]) continue
        if (mode == "exclusive" && taken[i, group]) continue
        if (mode == "peer" && taken[i, group] && !peers[i, group]) continue
        if (mode != "peer" && peers[i, group]) continue
        if (used[i, route] >= cap(route)) continue
        break
      }
      if (i > m) { m = i; size[i] = 0; text[i] = "" }
      text[i] = text[i] (size[i] ? "|" : "") rel " " $2
      size[i]++; used[i, route]++; taken[i, group] = 1; has[i, rel] = 1
      if (mode == "exclusive") blocked[i, group] = 1
      if (mode == "peer") peers[i, group] = 1
    }
    END {
      for (i = 1; i <= n; i++) print line[i]
      for (i = 1; i <= m; i++) print text[i]
    }'
}

run_matrix() {
  local built=$1 out=$2 jobs=${MATRIX_JOBS:-6} started failed=0 total starts name rel how
  rm -rf "$out"
  mkdir -p "$out"
  case_list "$(dirname "$built")/../resources" | grep -E -- "${MATRIX_ONLY:-.}" >"$out/cases.txt" || true
  total=$(wc -l <"$out/cases.txt")
  [ "$total" -gt 0 ] || { echo "FAIL: no cases" >&2; exit 1; }
  while read -r rel how; do
    echo "$rel $how $(route_of "$rel") $(share_mode "$rel")"
  done <"$out/cases.txt" | sort -s -k4,4 | pack_starts | awk '{ printf "start%03d|%s\n", NR, $0 }' >"$out/starts.txt"
  starts=$(wc -l <"$out/starts.txt")
  if [ -n "${MATRIX_PLAN:-}" ]; then cat "$out/starts.txt"; echo "$total cases in $starts starts"; return 0; fi
  echo "$total cases in $starts starts, $jobs at a time"
  started=$(date +%s)
  # Each start in a process of its own with a hard time limit; its output lands
  # in its folder and is shown only when it fails.
  tr "|" "\t" <"$out/starts.txt" |
    OUT="$out" SECS="$CASE_SECONDS" SCRIPT="$script" BUILT="$built" xargs -P "$jobs" -d '\n' -n 1 sh -c '
    IFS="	"; set -- $1 ; unset IFS
    name=$1; shift
    mkdir -p "$OUT/logs"
    if timeout -k 10 "$SECS" bash "$SCRIPT" --case "$BUILT" "$OUT" "$name" "$@" >"$OUT/logs/$name.txt" 2>&1; then
      echo "ok   $name: $*"
    else
      echo "FAIL $name (status $?): $*"
      echo "$name" >>"$OUT/failed.txt"
    fi' sh || true
  echo "bad-input matrix: $total cases in $starts starts in $(($(date +%s) - started)) s with $jobs jobs"
  if [ -f "$out/failed.txt" ]; then
    failed=$(wc -l <"$out/failed.txt")
    while read -r name; do
      echo "=== $name"
      cat "$out/logs/$name.txt"
    done <"$out/failed.txt" >&2
    echo "FAIL: $failed of $starts starts failed" >&2
    exit 1
  fi
  echo "bad-input matrix passed"
}

if [ "${1:-}" = --case ]; then
  shift
  run_case "$@"
else
  run_matrix "$@"
fi
