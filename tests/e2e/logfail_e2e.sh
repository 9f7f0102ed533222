#!/usr/bin/env bash
# A log that cannot be created ends the program at once with a clear message
# and a non-zero status (here the working directory no longer exists).
source "$(dirname "$0")/lib.sh"

gone="$E2E_OUT/gone"
mkdir -p "$gone"
status=0
(cd "$gone" && rmdir "$gone" && env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 "$E2E_BIN") \
  2>"$E2E_OUT/stderr.txt" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || e2e_fail "status $status"
grep -q 'velmora: cannot create log file velmora.log' "$E2E_OUT/stderr.txt" || e2e_fail "message: $(cat "$E2E_OUT/stderr.txt")"
echo "log-failure e2e passed"
