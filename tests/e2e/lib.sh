# Shared helpers for the end-to-end tests: a private Xvfb, the real game binary,
# xdotool input and screenshots. Source it, then call e2e_start.
set -euo pipefail

E2E_BIN=$1
E2E_OUT=$2
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
E2E_PID=""
XVFB_PID=""

e2e_fail() {
  echo "FAIL: $*" >&2
  [ -f "$E2E_OUT/velmora.log" ] && { echo "--- velmora.log"; cat "$E2E_OUT/velmora.log"; } >&2
  exit 1
}

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap e2e_cleanup EXIT

# Starts Xvfb on a free display number, 1024x768x24.
e2e_xserver() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$E2E_OUT/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
  done
  e2e_fail "no Xvfb display could be started"
}

# Starts the game with the working directory $E2E_OUT (where its log lands) and
# waits for its window; sets E2E_WIN.
e2e_start() {
  e2e_xserver
  (cd "$E2E_OUT" && SDL_AUDIODRIVER=dummy exec "$E2E_BIN") >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  E2E_PID=$!
  E2E_WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n1) ||
    e2e_fail "the window titled Velmora did not appear"
  xdotool windowfocus --sync "$E2E_WIN" || true
  sleep 0.3
}

e2e_key() { xdotool key --clearmodifiers "$@"; sleep 0.25; }
e2e_click() { xdotool mousemove --window "$E2E_WIN" "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
e2e_screenshot() { import -display "$DISPLAY" -window root "$E2E_OUT/$1.png"; }

# Colour "r,g,b" of one pixel of a saved screenshot.
e2e_pixel() {
  convert "$E2E_OUT/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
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
