#!/usr/bin/env bash
# On a desktop with a window manager (openbox under Xvfb): the window is framed and
# placed by the manager, the pointer is driven relative to the window, the title
# bar keeps "Velmora" through full screen and back (w twice), and the manager's
# close request ends the game with status 0 and a whole log.
source "$(dirname "$0")/lib.sh"

e2e_xserver
e2e_wm
e2e_start
command -v wmctrl >/dev/null || e2e_fail "wmctrl is not installed (scripts/deps.sh test)"
wmctrl -l | grep -q ' Velmora$' || e2e_fail "the window manager does not list Velmora: $(wmctrl -l)"

# The pointer, relative to the window: Start opens the games menu (back button drawn).
e2e_window_shot main_menu
before=$(e2e_pixel main_menu 765 40)
e2e_click 400 218
e2e_window_shot games_menu
[ "$(e2e_pixel games_menu 765 40)" != "$before" ] || e2e_fail "the click on Start missed the button"
e2e_key Escape

# Full screen and back: the title bar still reads Velmora.
e2e_key w
sleep 0.5
e2e_key w
sleep 0.5
title=$(xdotool getwindowname "$E2E_WIN")
[ "$title" = "Velmora" ] || e2e_fail "title after w twice: \"$title\""
wmctrl -l | grep -q ' Velmora$' || e2e_fail "the window manager lost the title: $(wmctrl -l)"

# The close request as the title bar's close button sends it.
wmctrl -c Velmora
e2e_wait_exit || e2e_fail "exit status $? after the close request"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
grep -q 'X Error\|BadWindow' "$E2E_OUT/stderr.txt" && e2e_fail "X errors: $(cat "$E2E_OUT/stderr.txt")"
echo "close-request e2e passed"
