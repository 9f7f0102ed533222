#!/usr/bin/env bash
# Ending from outside the window: SIGHUP (the terminal or session closed) and
# SIGQUIT end the game as SIGTERM does, with status 0 and a log that ends with
# "End log"; the X server going away leaves one Error line naming the display
# before the game exits.
source "$(dirname "$0")/lib.sh"

for signal in TERM HUP QUIT; do
  E2E_RUN="$E2E_OUT/$signal"
  mkdir -p "$E2E_RUN"
  e2e_start
  kill -s "$signal" "$E2E_PID"
  status=0
  e2e_wait_exit || status=$?
  [ "$status" -eq 0 ] || e2e_fail "SIG$signal: exit status $status"
  tail -n1 "$E2E_RUN/velmora.log" | grep -q ' - End log' || e2e_fail "SIG$signal: the log does not end with End log"
  ! grep -q -- '- Error' "$E2E_RUN/velmora.log" || e2e_fail "SIG$signal: an Error line"
done

# The X server dies under the running game.
E2E_RUN="$E2E_OUT/xloss"
mkdir -p "$E2E_RUN"
e2e_start
display=$DISPLAY
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
status=0
e2e_wait_exit || status=$?
[ "$status" -ne 0 ] || e2e_fail "the game reported success after losing its display"
errors=$(grep -c -- '- Error' "$E2E_RUN/velmora.log" || true)
[ "$errors" -eq 1 ] || e2e_fail "$errors Error lines after the X server went away"
grep -q "Lost the connection to the X server (display $display" "$E2E_RUN/velmora.log" ||
  e2e_fail "no line naming the display $display"
echo "end-signals e2e passed"
