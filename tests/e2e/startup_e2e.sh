#!/usr/bin/env bash
# The real game opens its window under X, writes its log in the working
# directory (replacing an earlier run's), and ends cleanly on Escape. The close
# request is closerequest_e2e's, under a real window manager.
source "$(dirname "$0")/lib.sh"

printf 'an earlier run\r\n' >"$E2E_OUT/velmora.log"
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
grep -q 'an earlier run' "$log" && e2e_fail "the earlier run's log was not replaced"

echo "startup e2e passed"
