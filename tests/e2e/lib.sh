# Shared helpers for the end-to-end tests: a private Xvfb, the real game binary,
# xdotool input and screenshots. Source it, then call e2e_start.
set -euo pipefail

E2E_BUILT=$1
E2E_OUT=$2
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
# Best results go to a data folder of the test's own (e2e_start gives each run
# its own); the game never writes the home of whoever runs the tests.
export XDG_DATA_HOME="$E2E_OUT/data"

# A private install of the game: its own copy of the binary beside a resource tree
# whose pictures and font are the build's and whose data files and icon are
# copies, so a test may write or damage them without touching the build's.
# e2e_install DIR makes one in DIR and points E2E_INSTALL, E2E_BIN and
# E2E_SETTINGS at it; sourcing this file makes the first in $E2E_OUT/install.
built_res="$(dirname "$E2E_BUILT")/../resources"
e2e_install() {
  E2E_INSTALL="$1"
  rm -rf "$E2E_INSTALL"
  mkdir -p "$E2E_INSTALL/bin" "$E2E_INSTALL/resources/data"
  cp "$E2E_BUILT" "$E2E_INSTALL/bin/velmora"
  ln -s "$(cd "$built_res/images" && pwd)" "$E2E_INSTALL/resources/images"
  ln -s "$(cd "$built_res/fonts" && pwd)" "$E2E_INSTALL/resources/fonts"
  cp "$built_res"/velmora.xpm "$E2E_INSTALL/resources/" 2>/dev/null || true
  find "$built_res/data" -maxdepth 1 -type f ! -name settings.xml -exec cp -t "$E2E_INSTALL/resources/data/" {} +
  [ -d "$built_res/data" ] && find "$built_res/data" -mindepth 1 -maxdepth 1 -type d -exec cp -r -t "$E2E_INSTALL/resources/data/" {} +
  E2E_BIN="$E2E_INSTALL/bin/velmora"
  E2E_SETTINGS="$E2E_INSTALL/resources/data/settings.xml"
}
e2e_install "$E2E_OUT/install"
E2E_PID=""
XVFB_PID=""

e2e_fail() {
  echo "FAIL: $*" >&2
  local log="${E2E_RUN:-$E2E_OUT}/velmora.log"
  [ -f "$log" ] && { echo "--- $log"; cat "$log"; } >&2
  exit 1
}

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
WM_PID=""
trap e2e_cleanup EXIT

# Starts Xvfb, 1024x768x24, on a free display number of its own. Numbers from
# 160 up: low ones may be answered by another server through the abstract socket
# namespace. A server counts as ours only once the display answers, our process
# is alive and the display's lock file holds our process id: two tests starting
# at the same moment may both try one number, and the loser must not talk to the
# winner's server (which goes away when the winner's test ends). A number that
# does not come up is left for the next one. Parallel callers start at different
# numbers, so they seldom meet. -noreset: by default the server resets when its
# last client leaves, here the xdpyinfo that saw it answer; a game connecting
# during that reset was refused ("Couldn't open X11 display") or dropped right
# after opening its window.
e2e_xserver() {
  local n i owner first=$((160 + $$ % 64))
  for i in $(seq 0 70); do
    n=$((160 + (first - 160 + i) % 71))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$E2E_OUT/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      owner=$( { tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null || true)
      if [ "$owner" = "$XVFB_PID" ] && xdpyinfo >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null; then
        return 0
      fi
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  e2e_fail "no Xvfb display could be started: $(cat "$E2E_OUT/xvfb.log")"
}

# Runs a real window manager (openbox) on the X server, as on a player's desktop:
# windows get a frame and a place of their own, and close requests come from it.
e2e_wm() {
  command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/deps.sh test)"
  local attempt
  # On a loaded machine openbox now and then fails to connect at its first try.
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$E2E_OUT/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
      kill -0 "$WM_PID" 2>/dev/null || break
      wmctrl -m >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$WM_PID" 2>/dev/null || true
    WM_PID=""
    echo "openbox attempt $attempt failed; X server $(xdpyinfo >/dev/null 2>&1 && echo answers || echo silent)" >&2
  done
  e2e_fail "openbox did not start: $(cat "$E2E_OUT/openbox.log")"
}

# Starts the game with the working directory E2E_RUN (default $E2E_OUT, where its
# log lands) on the X server (started on first use) and waits for its window;
# sets E2E_WIN.
e2e_start() {
  [ -n "$XVFB_PID" ] || e2e_xserver
  local run=${E2E_RUN:-$E2E_OUT} attempt
  # A tree the game cannot write keeps its settings in the player's configuration
  # folder, and best results go to the player's data folder: private ones, never
  # the home of whoever runs the tests.
  export XDG_CONFIG_HOME="${E2E_CONFIG:-$run/config}"
  export XDG_DATA_HOME="${E2E_DATA:-$run/data}"
  for attempt in 1 2; do
    (cd "$run" && SDL_AUDIODRIVER=dummy exec "$E2E_BIN") >"$run/stdout.txt" 2>"$run/stderr.txt" &
    E2E_PID=$!
    e2e_find_window && break
    # A server that stopped answering under load: once more on a fresh display.
    if [ "$attempt" = 1 ] && ! xdpyinfo >/dev/null 2>&1; then
      echo "the X server on $DISPLAY stopped answering; starting the game on a fresh one" >&2
      kill "$E2E_PID" 2>/dev/null || true
      wait "$E2E_PID" 2>/dev/null || true
      E2E_PID=""
      kill "$XVFB_PID" 2>/dev/null || true
      XVFB_PID=""
      e2e_xserver
      continue
    fi
    e2e_fail "the window titled Velmora did not appear (game $(kill -0 "$E2E_PID" 2>/dev/null &&
      echo running || echo gone); windows: $(xdotool search --name . getwindowname %@ 2>/dev/null |
      tr '\n' ';'); stderr: $(cat "$run/stderr.txt"))"
  done
  xdotool windowfocus --sync "$E2E_WIN" || true
  sleep 0.3
}

# Waits up to 45 s for the game's window and sets E2E_WIN. Polls rather than
# waiting in one xdotool call, so that a connection refused for a moment on a
# loaded machine is tried again; gives up early when the game has gone.
e2e_find_window() {
  local deadline=$((SECONDS + 45))
  while [ "$SECONDS" -lt "$deadline" ]; do
    E2E_WIN=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1 || true)
    [ -n "$E2E_WIN" ] && return 0
    kill -0 "$E2E_PID" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

e2e_key() { xdotool key --clearmodifiers "$@"; sleep 0.25; }
e2e_click() { xdotool mousemove --window "$E2E_WIN" "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
# Screenshots and pixel reads go through bin/e2e_shot (tests/e2e/shot): one small
# process a read, a third to a half of what ImageMagick's import and convert cost, as the
# waits look at the screen up to ten times a second.
E2E_SHOT="$(dirname "$E2E_BUILT")/e2e_shot"
[ -x "$E2E_SHOT" ] || e2e_fail "$E2E_SHOT is not built"
e2e_shot() { "$E2E_SHOT" "$@"; }
e2e_screenshot() { e2e_shot grab root "$E2E_OUT/$1.png"; }
# The game window alone, wherever the window manager put it: pixels are window
# coordinates.
e2e_window_shot() { e2e_shot grab "$E2E_WIN" "$E2E_OUT/$1.png"; }

# e2e_wait_until SECONDS WHAT COMMAND...: runs COMMAND (typically: take a screenshot
# and compare its pixels) until it succeeds, and fails the test naming WHAT once
# SECONDS have passed. The limit is generous: a loaded machine draws slowly, and
# a quiet one passes at the first or second try.
e2e_wait_until() {
  local limit=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "waited ${limit} s for $what"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended while waiting for $what"
    sleep 0.1
  done
}

# e2e_shot_until SHOT TEST WHAT [SECONDS]: takes screenshot SHOT until the command
# TEST (its words split, SHOT appended) holds on it, at most SECONDS (default 30):
# the game answers input within a frame or two, a loaded machine (load 10 on two
# cores) a few seconds later where a screen first decodes its pictures.
e2e_shot_until() {
  e2e_wait_until "${4:-30}" "$3" e2e_shot_holds "$1" "$2"
}
e2e_shot_holds() { e2e_screenshot "$1"; $2 "$1"; }

# Reading screenshots: SHOT names a screenshot in $E2E_OUT, GEOMETRY is a crop WxH+X+Y
# (without it, the whole picture).
# A fingerprint of the pixels in GEOMETRY: equal pictures, equal fingerprints.
e2e_region() { e2e_shot region "$E2E_OUT/$1.png" ${2:+"$2"}; }
# The mean grey in GEOMETRY, from 0 (black) to 1000 (white).
e2e_mean() { e2e_shot mean "$E2E_OUT/$1.png" ${2:+"$2"}; }
# How many pixels differ between two screenshots.
e2e_changes() { e2e_shot changes "$E2E_OUT/$1.png" "$E2E_OUT/$2.png"; }
# e2e_panel_over SHOT BEFORE: a result panel (480 x 360 in the middle of the
# window, dark and half see-through) shows on SHOT over what BEFORE showed there:
# the place is at most 6/10 as light as before.
e2e_panel_over() {
  [ "$(e2e_mean "$1" 480x360+160+120)" -lt "$(( $(e2e_mean "$2" 480x360+160+120) * 6 / 10 ))" ]
}

# The pointer out of the way, so that no hover hint changes what a screenshot
# shows: by default the window's bottom right corner, where no screen has a widget.
e2e_away() { xdotool mousemove --window "$E2E_WIN" "${1:-790}" "${2:-590}"; }

# The back button at the top right, a red disc on every screen but the main menu,
# where the header's dark skyline shows: the place's mean red tells them apart.
e2e_back_button_shown() {
  [ "$(e2e_shot red "$E2E_OUT/$1.png" 40x40+745+20)" -gt 100 ]
}
# A menu is drawn once its first button (Start on the main menu) is light.
e2e_menu_drawn() { [ "$(e2e_mean "$1" 100x20+350+208)" -gt 500 ]; }
e2e_main_menu_drawn() { e2e_menu_drawn "$1" && ! e2e_back_button_shown "$1"; }
e2e_games_menu_drawn() { e2e_menu_drawn "$1" && e2e_back_button_shown "$1"; }
# After e2e_start: waits until the main menu is drawn; a click sent before the
# first frame is lost on a loaded machine.
e2e_main_menu_wait() {
  e2e_away
  e2e_shot_until e2e_main_menu e2e_main_menu_drawn "the main menu" 45
}
# e2e_trophies SHOT: from the main menu (waiting until it is drawn), opens the
# trophies screen and takes SHOT once it shows; stays there.
e2e_trophies() {
  e2e_main_menu_wait
  e2e_click 400 318
  e2e_away
  e2e_shot_until "$1" e2e_back_button_shown "the trophies screen"
}

# The quiz's four answer buttons (322 x 52 from (50, 360), (425, 360), (50, 435),
# (425, 435)): their middles for clicks, and the caption strip inside each for
# reading. Fixture quizzes give every question's right answer by far the longest
# text, so the button with the most caption ink holds it.
E2E_SLOT_X=(210 585 210 585)
E2E_SLOT_Y=(386 386 461 461)
e2e_caption_geometry() { echo "270x24+$((E2E_SLOT_X[$1] - 135))+$((E2E_SLOT_Y[$1] - 12))"; }
# Dark caption pixels of answer button SLOT in SHOT: e2e_ink SHOT SLOT.
e2e_ink() { e2e_shot ink "$E2E_OUT/$1.png" "$(e2e_caption_geometry "$2")"; }
# Prints the button with the most caption ink in SHOT; fails, printing nothing,
# unless it has at least twice the ink of every other one.
e2e_right_slot() {
  local best=0 second=0 slot=-1 k n
  for k in 0 1 2 3; do
    n=$(e2e_ink "$1" "$k")
    if [ "$n" -gt "$best" ]; then second=$best; best=$n; slot=$k
    elif [ "$n" -gt "$second" ]; then second=$n; fi
  done
  [ "$best" -ge 100 ] && [ "$best" -ge $((2 * second)) ] || return 1
  echo "$slot"
}
e2e_click_slot() { e2e_click "${E2E_SLOT_X[$1]}" "${E2E_SLOT_Y[$1]}"; }

# Colour "r,g,b" of one pixel of a saved screenshot.
e2e_pixel() { e2e_shot pixel "$E2E_OUT/$1.png" "$2" "$3"; }

# Escape on the main menu ends the game: exit status 0 and the log's last line
# "End log". e2e_quit clean: no Error line in the log either.
e2e_quit() {
  local log="${E2E_RUN:-$E2E_OUT}/velmora.log"
  e2e_key Escape
  e2e_wait_exit || e2e_fail "exit status $? after Escape"
  tail -n1 "$log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
  if [ "${1:-}" = clean ] && grep -q '^- Error ' "$log"; then e2e_fail "errors logged"; fi
  return 0
}

# Waits for the game to exit and returns its status.
e2e_wait_exit() {
  local status=0
  for _ in $(seq 100); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the game did not exit"
  wait "$E2E_PID" || status=$?
  E2E_PID=""
  return $status
}
