# Shared by the benchmark scripts that drive the real game: a private install of
# the build, a private Xvfb, the game started in it, xdotool input, and waits for
# the pixels that show a screen has arrived (never blind sleeps for a screen).
# Source it after setting XG_ROOT (the repository); XG_WORK is a scratch folder.
set -euo pipefail
xg_bin="$XG_ROOT/build/bin"
XG_WORK=$(mktemp -d)
XG_PIDS=()
xg_cleanup() {
  local pid
  for pid in "${XG_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$XG_WORK"
}
trap xg_cleanup EXIT

# A private install, so a run never touches the build's settings, and a private
# data folder, so it never touches the player's best results.
mkdir -p "$XG_WORK/bin" "$XG_WORK/resources/data" "$XG_WORK/run"
export XDG_DATA_HOME="$XG_WORK/share"
cp "$xg_bin/velmora" "$XG_WORK/bin/"
ln -s "$XG_ROOT/build/resources/images" "$XG_WORK/resources/images"
ln -s "$XG_ROOT/build/resources/fonts" "$XG_WORK/resources/fonts"
find "$XG_ROOT/build/resources/data" -maxdepth 1 -type f ! -name settings.xml -exec cp {} "$XG_WORK/resources/data/" \;

# A display number nobody uses, from 150 up, and the server answering on it.
xg_xserver() {
  local n
  for n in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XG_PIDS+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "xgame: Xvfb did not start" >&2
  exit 1
}

# Starts the game in a window of the given size (default 800x600); sets XG_GAME
# (its process id) and XG_WIN, and waits for the main menu.
xg_start() {
  local w=${1:-800} h=${2:-600}
  echo "<Settings><Width>$w</Width><Height>$h</Height></Settings>" >"$XG_WORK/resources/data/settings.xml"
  (cd "$XG_WORK/run" && SDL_AUDIODRIVER=dummy exec "$XG_WORK/bin/velmora") &
  XG_GAME=$!
  XG_PIDS+=($XG_GAME)
  XG_WIN=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n1)
  xg_wait main_menu
}

# "r g b" of one pixel of the game's window.
xg_pixel() {
  import -window "$XG_WIN" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Pixels that show each screen of an 800x600 window, "x y r g b" per line; all
# must match within 6 levels a channel (JPEG pictures, blended panels). Picked
# where the pointer's hover and moving pictures do not reach.
xg_marks() {
  case $1 in
    main_menu) printf '%s\n' "400 418 77 73 65" "100 300 211 220 225" ;;
    games_menu) printf '%s\n' "400 268 22 21 19" "400 368 227 215 193" ;;
    trophies) printf '%s\n' "600 160 60 57 50" "300 420 60 58 51" "100 120 228 224 213" ;;  # no trophy yet
    settings) printf '%s\n' "400 368 60 58 51" "400 268 26 25 22" ;;
    city_map) printf '%s\n' "100 120 200 85 61" "60 140 255 255 255" ;;
    detail_picture) printf '%s\n' "300 368 238 211 168" "700 150 200 85 61" ;;
    quiz) printf '%s\n' "300 368 252 248 241" "100 300 248 243 227" ;;
    memory) printf '%s\n' "60 140 116 67 49" "700 150 54 52 45" ;;
    jumpnrun) printf '%s\n' "50 440 150 97 81" "615 115 211 167 103" ;;
    coins) printf '%s\n' "400 560 122 149 118" "50 440 116 149 140" ;;
    *) echo "xgame: no marks for $1" >&2; exit 1 ;;
  esac
}

xg_shows() {
  local x y r g b pr pg pb
  while read -r x y r g b; do
    [ -n "$x" ] || continue
    read -r pr pg pb <<<"$(xg_pixel "$x" "$y")"
    [ -n "$pr" ] || return 1
    (( (pr - r) ** 2 <= 36 && (pg - g) ** 2 <= 36 && (pb - b) ** 2 <= 36 )) || return 1
  done <<<"$(xg_marks "$1")"
  return 0
}

# Waits (at most 20 s) until the window shows the screen; gives up loudly.
xg_wait() {
  local i
  for i in $(seq 200); do
    kill -0 "$XG_GAME" 2>/dev/null || { echo "xgame: the game quit while waiting for $1" >&2; exit 1; }
    xg_shows "$1" && return 0
    sleep 0.1
  done
  import -window "$XG_WIN" "${XG_SHOT:-/tmp}/xgame_not_$1.png" 2>/dev/null || true
  echo "xgame: the screen $1 did not show (window saved as ${XG_SHOT:-/tmp}/xgame_not_$1.png)" >&2
  exit 1
}

# A click, then the wait for the screen it leads to.
xg_click() {
  # The pointer rests a moment before the press, as a player's would.
  xdotool mousemove --window "$XG_WIN" "$1" "$2"
  sleep 0.1
  xdotool click 1
  [ -z "${3:-}" ] || xg_wait "$3"
}
xg_key() {
  xdotool key --window "$XG_WIN" "$1" 2>/dev/null
  [ -z "${2:-}" ] || xg_wait "$2"
}
