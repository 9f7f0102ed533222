#!/usr/bin/env bash
# Settings across starts: 1024x768 applied on the settings screen resizes the
# window at once and is stored; the next start opens at that size with the menu
# laid out for it; the language chosen by the flag survives the restart; Exit ends
# the game with status 0 and a complete log.
source "$(dirname "$0")/lib.sh"

window_size() { xwininfo -id "$E2E_WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
# The pointer rests on the header, where it highlights nothing.
park() { xdotool mousemove --window "$E2E_WIN" 5 150; sleep 0.3; }
# The inside of the settings button ("Einstellungen" or "Settings") of the menu
# centred in a window of the given width, as a small picture of its own.
buttons() { convert "$E2E_OUT/$1.png" -crop "140x26+$(($2 / 2 - 70))+355" +repage "$E2E_OUT/$3.png"; }
differing() { compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1 || true; }

e2e_start
[ "$(window_size)" = 800x600 ] || e2e_fail "first start is not 800x600"
park
e2e_screenshot settings_german_800
buttons settings_german_800 800 german_800
e2e_click 400 368  # Settings
e2e_click 400 268  # Resolution: 800x600 -> 1024x768
e2e_click 400 418  # Apply
sleep 0.5
# A new video mode may come with a new X window: find it again by its class (the
# caption after a mode change is the window-manager test's concern).
E2E_WIN=$(timeout 10 xdotool search --sync --onlyvisible --classname '^velmora$' | tail -n1) ||
  e2e_fail "no window after Apply"
[ "$(window_size)" = 1024x768 ] || e2e_fail "Apply did not re-open the window at 1024x768 ($(window_size))"
grep -q '<Width>1024</Width>' "$E2E_SETTINGS" && grep -q '<Height>768</Height>' "$E2E_SETTINGS" ||
  e2e_fail "settings.xml does not hold 1024x768: $(cat "$E2E_SETTINGS" 2>/dev/null)"
# Apply returns to the main menu; its widgets keep their places until the next start.
e2e_screenshot settings_applied_1024
e2e_click 102 556   # the English flag
grep -q '<Language>English</Language>' "$E2E_SETTINGS" || e2e_fail "the flag did not save English"
park
e2e_screenshot settings_english_applied
buttons settings_english_applied 800 english_800
[ "$(differing german_800 english_800)" != 0 ] || e2e_fail "the English menu looks like the German one"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"

# The next start: the stored size, the menu centred for it, the menu in English.
e2e_start
[ "$(window_size)" = 1024x768 ] || e2e_fail "the next start is not 1024x768 ($(window_size))"
park
e2e_screenshot settings_restart_1024
buttons settings_restart_1024 1024 restart_1024
[ "$(differing english_800 restart_1024)" = 0 ] ||
  e2e_fail "the centre of 1024 does not show the English menu ($(differing english_800 restart_1024) pixels differ)"
# The Start button sits at the centre of 1024: it opens the games menu, whose
# back button stands at the right edge of the wider header.
before=$(e2e_pixel settings_restart_1024 989 40)
e2e_click 512 218
e2e_screenshot settings_games_1024
[ "$(e2e_pixel settings_games_1024 989 40)" != "$before" ] || e2e_fail "Start at the centre of 1024 did not open the games menu"
e2e_key Escape
e2e_click 512 418  # Exit
e2e_wait_exit || e2e_fail "exit status $? after Exit"
log="$E2E_OUT/velmora.log"
head -n1 "$log" | grep -q ' - Start log' || e2e_fail "log does not start with Start log"
tail -n1 "$log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
echo "settings e2e passed"
