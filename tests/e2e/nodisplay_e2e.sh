#!/usr/bin/env bash
# Without a display (none named, or one whose server does not answer) the game
# says why on stderr and exits non-zero instead of falling back to a text-mode
# video driver.
source "$(dirname "$0")/lib.sh"

# A display number with no server behind it.
silent_display() {
  local n
  for n in $(seq 240 299); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
  e2e_fail "no unused display number"
}

for display in unset "$(silent_display)"; do
  if [ "$display" = unset ]; then set_display=(-u DISPLAY); else set_display=(DISPLAY="$display"); fi
  status=0
  (cd "$E2E_OUT" && env -u SDL_VIDEODRIVER "${set_display[@]}" SDL_AUDIODRIVER=dummy timeout 20 "$E2E_BIN") \
    >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" </dev/null || status=$?
  [ "$status" -ne 0 ] || e2e_fail "DISPLAY $display: exit status 0 without a display"
  [ "$status" -ne 124 ] || e2e_fail "DISPLAY $display: the game kept running without a display"
  grep -q 'velmora: ' "$E2E_OUT/stderr.txt" || e2e_fail "DISPLAY $display: no message on stderr"
  [ "$(wc -l <"$E2E_OUT/stderr.txt")" -le 2 ] || e2e_fail "DISPLAY $display: stderr is flooded"
  [ ! -s "$E2E_OUT/stdout.txt" ] || e2e_fail "DISPLAY $display: stdout is not empty"
  grep -q 'Error initializing SDL: .' "$E2E_OUT/velmora.log" || e2e_fail "DISPLAY $display: no line with SDL's reason"
done
echo "no-display e2e passed"
