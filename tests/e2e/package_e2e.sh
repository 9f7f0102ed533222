#!/usr/bin/env bash
# The game as a player installs it: cpack builds the Debian package from the build
# tree, dpkg -x unpacks it into a private root, and the launcher in usr/bin starts
# the game from another working directory. A second start runs with usr/ mounted
# read-only (a private mount namespace): the language chosen there is kept in the
# player's configuration folder and survives the next start.
source "$(dirname "$0")/lib.sh"

build=$(cd "$(dirname "$E2E_BUILT")/.." && pwd)
pkg="$E2E_OUT/package"
(cd "$E2E_OUT" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$pkg") >"$E2E_OUT/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -n 20 "$E2E_OUT/cpack.log")"
deb=$(ls "$pkg"/velmora_*.deb 2>/dev/null | head -n1)
[ -f "$deb" ] || e2e_fail "no velmora_*.deb in $pkg"

depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libsdl1.2debian libsdl-image1.2 libsdl-ttf2.0-0 libsdl-mixer1.2 libsdl-gfx1.2-5 \
               libpugixml1v5 libc6 libstdc++6; do
  grep -q "\b$runtime\b" <<<"$depends" || e2e_fail "Depends lacks $runtime: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || e2e_fail "package name is not velmora"

root="$E2E_OUT/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
for file in bin/velmora lib/velmora/bin/velmora lib/velmora/resources/velmora.xpm \
            lib/velmora/resources/fonts/DejaVuSans.ttf lib/velmora/resources/images/logo.png \
            lib/velmora/resources/data/map.xml lib/velmora/resources/data/level.xml \
            lib/velmora/resources/data/version.xml share/applications/velmora.desktop \
            share/icons/hicolor/48x48/apps/velmora.png share/icons/hicolor/128x128/apps/velmora.png; do
  [ -s "$usr/$file" ] || e2e_fail "the package lacks usr/$file"
done
[ -x "$usr/bin/velmora" ] && [ -x "$usr/lib/velmora/bin/velmora" ] || e2e_fail "launcher or game not executable"
[ ! -e "$usr/lib/velmora/resources/data/settings.xml" ] || e2e_fail "the package ships a settings.xml"
[ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/128x128/apps/velmora.png")" = 128x128 ] ||
  e2e_fail "the 128x128 icon is not 128x128"
desktop="$usr/share/applications/velmora.desktop"
grep -qx 'Exec=velmora' "$desktop" && grep -qx 'Icon=velmora' "$desktop" && grep -qx 'Type=Application' "$desktop" ||
  e2e_fail "the desktop entry does not start velmora with its icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || e2e_fail "desktop-file-validate rejects the desktop entry"
fi

# The player's own folders; the log lands in the state folder the launcher picks.
home="$E2E_OUT/home"
mkdir -p "$home" "$E2E_OUT/elsewhere"
export HOME="$home" XDG_CONFIG_HOME="$home/config"
E2E_CONFIG="$XDG_CONFIG_HOME"
unset XDG_STATE_HOME
log="$home/.local/state/velmora/velmora.log"
E2E_BIN="$usr/bin/velmora"

# A start as from the desktop's menu, in a writable install: window, Escape, exit 0.
e2e_start
[ "$(xwininfo -id "$E2E_WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')" = 800x600 ] ||
  e2e_fail "the window is not 800x600"
e2e_screenshot package_main_menu
[ "$(e2e_pixel package_main_menu 400 300)" != "0,0,0" ] || e2e_fail "the installed game shows nothing"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
[ -f "$log" ] || e2e_fail "no log in $log"
head -n1 "$log" | grep -q ' - Start log' || e2e_fail "log does not start with Start log"
tail -n1 "$log" | grep -q ' - End log' || e2e_fail "log does not end with End log"
grep -q ' - Error ' "$log" && e2e_fail "the installed game logged errors: $(grep ' - Error ' "$log")"

# The same install read-only. Root writes through file modes, so the prefix is
# mounted read-only in a private mount namespace, where nobody can write.
if ! unshare -rm sh -c "mount --bind '$usr' '$usr' && mount -o remount,bind,ro '$usr'" 2>/dev/null; then
  echo "read-only part skipped: no private mount namespace here (unshare -rm)"
  echo "package e2e passed"
  exit 0
fi
readonly_start() {
  rm -f "$log"
  unshare -rm sh -c "mount --bind '$usr' '$usr' && mount -o remount,bind,ro '$usr' &&
    cd '$E2E_OUT/elsewhere' && SDL_AUDIODRIVER=dummy exec '$usr/bin/velmora'" \
    >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  E2E_PID=$!
  E2E_WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n1) ||
    e2e_fail "the read-only install opened no window: $(cat "$E2E_OUT/stderr.txt")"
  xdotool windowfocus --sync "$E2E_WIN" || true
  sleep 0.3
}
readonly_start
e2e_click 102 556  # the English flag saves the language
e2e_screenshot package_readonly_english
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape on the read-only install"
user_settings="$home/config/velmora/settings.xml"
grep -q '<Language>English</Language>' "$user_settings" 2>/dev/null ||
  e2e_fail "the language was not kept in $user_settings"
[ ! -e "$usr/lib/velmora/resources/data/settings.xml" ] || e2e_fail "settings were written into the install"
tail -n1 "$log" | grep -q ' - End log' || e2e_fail "the read-only run's log does not end with End log"

# The next start reads the player's file: the menu is drawn in English again.
readonly_start
e2e_screenshot package_readonly_restart
english=$(e2e_pixel package_readonly_english 400 218)
[ "$(e2e_pixel package_readonly_restart 400 218)" = "$english" ] ||
  e2e_fail "the language did not survive the restart"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after the restart"
echo "package e2e passed"
