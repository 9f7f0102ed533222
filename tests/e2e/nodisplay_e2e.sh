#!/usr/bin/env bash
# Without a display the game says why on stderr and exits non-zero instead of
# falling back to a text-mode video driver.
source "$(dirname "$0")/lib.sh"

status=0
(cd "$E2E_OUT" && env -u DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$E2E_BIN") \
  >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" || status=$?
[ "$status" -ne 0 ] || e2e_fail "exit status 0 without a display"
[ "$status" -ne 124 ] || e2e_fail "the game kept running without a display"
grep -q 'velmora: ' "$E2E_OUT/stderr.txt" || e2e_fail "no message on stderr"
[ "$(wc -l <"$E2E_OUT/stderr.txt")" -le 2 ] || e2e_fail "stderr is flooded"
[ ! -s "$E2E_OUT/stdout.txt" ] || e2e_fail "stdout is not empty"
grep -q 'Error initializing SDL: .' "$E2E_OUT/velmora.log" || e2e_fail "no line with SDL's reason"
echo "no-display e2e passed"
