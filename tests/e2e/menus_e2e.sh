#!/usr/bin/env bash
# A player's first minute with the real binary: the main menu, the games menu by
# mouse, back with Escape, the footer with f, English by the flag, and Exit.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_screenshot main_menu
# The main menu has no back button: the header shows there; the games menu draws it.
before=$(e2e_pixel main_menu 765 40)
e2e_click 400 218
e2e_screenshot games_menu
after=$(e2e_pixel games_menu 765 40)
[ "$before" != "$after" ] || e2e_fail "the Start button did not open the games menu ($before)"
e2e_key Escape
e2e_key f
e2e_screenshot main_menu_footer
[ "$(e2e_pixel main_menu_footer 765 40)" = "$before" ] || e2e_fail "Escape did not return to the main menu"
e2e_click 102 556
e2e_screenshot main_menu_english
grep -q '<Language>English</Language>' "$E2E_SETTINGS" 2>/dev/null ||
  e2e_fail "the English flag did not save the language"
e2e_click 400 418  # Exit
e2e_wait_exit || e2e_fail "exit status $? after the Exit button"
tail -n1 "$E2E_OUT/velmora.log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
echo "menus e2e passed"
