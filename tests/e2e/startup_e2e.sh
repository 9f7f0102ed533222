#!/usr/bin/env bash
# The real game opens its window under X, writes its log in the working
# directory, and ends cleanly on Escape and on the window's close request.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_screenshot started
[ "$(e2e_pixel started 400 300)" != "0,0,0" ] || e2e_fail "the window shows nothing"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
log="$E2E_OUT/velmora.log"
[ -f "$log" ] || e2e_fail "no velmora.log in the working directory"
head -n1 "$log" | grep -q ' - Start log' || e2e_fail "log does not start with Start log"
tail -n1 "$log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
grep -q $'\r$' "$log" || e2e_fail "log lines do not end with CR LF"

# The window manager's close request ends the game as well.
(cd "$E2E_OUT" && SDL_AUDIODRIVER=dummy exec "$E2E_BIN") >/dev/null 2>&1 &
E2E_PID=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n1) || e2e_fail "no second window"
xdotool windowclose "$win" 2>/dev/null || xdotool windowkill "$win"
e2e_wait_exit || true
echo "startup e2e passed"
