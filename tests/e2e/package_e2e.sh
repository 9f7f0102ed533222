#!/usr/bin/env bash
# The game as a player installs it. cpack builds the Debian package from the build
# tree; lintian checks it as Debian checks its own packages (no error, no warning
# it does not override), appstreamcli its metainfo. dpkg -x unpacks it into a
# private root, and the launcher in usr/games starts the game from another working
# directory. Then the package is laid over the system's /usr in a private mount
# namespace, read-only as an installed package is for a player, and played from
# /usr/games/velmora with the font of fonts-dejavu-core: the language chosen there
# is kept in the player's configuration folder and survives the next start.
# Where no private mount namespace can be made, root installs the package with
# dpkg -i for one game instead and purges it afterwards.
source "$(dirname "$0")/lib.sh"

build=$(cd "$(dirname "$E2E_BUILT")/.." && pwd)
pkg="$E2E_OUT/package"
(cd "$E2E_OUT" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$pkg") >"$E2E_OUT/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -n 20 "$E2E_OUT/cpack.log")"
deb=$(ls "$pkg"/velmora_*.deb 2>/dev/null | head -n1)
[ -f "$deb" ] || e2e_fail "no velmora_*.deb in $pkg"

depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libsdl1.2debian libsdl-image1.2 libsdl-ttf2.0-0 libsdl-mixer1.2 libsdl-gfx1.2-5 \
               libpugixml1v5 libc6 libstdc++6 fonts-dejavu-core; do
  grep -q "\b$runtime\b" <<<"$depends" || e2e_fail "Depends lacks $runtime: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || e2e_fail "package name is not velmora"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || e2e_fail "the package's section is not games"

# Debian's own check. Info, pedantic and experimental tags are listed, not fatal; lintian exits
# non-zero on an error or a warning that no override in the package explains.
command -v lintian >/dev/null || e2e_fail "lintian is not installed (scripts/deps.sh test)"
lintian --fail-on error,warning --display-info --pedantic --display-experimental --show-overrides "$deb" >"$E2E_OUT/lintian.txt" 2>&1 ||
  e2e_fail "lintian: $(grep -v '^N:' "$E2E_OUT/lintian.txt")"
grep -E '^(I|O|P|X):' "$E2E_OUT/lintian.txt" || true

root="$E2E_OUT/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
data=share/games/velmora
for file in games/velmora lib/games/velmora/bin/velmora $data/velmora.xpm $data/images/logo.png \
            $data/data/map.xml $data/data/level.xml $data/data/version.xml \
            share/applications/velmora.desktop share/icons/hicolor/48x48/apps/velmora.png \
            share/icons/hicolor/128x128/apps/velmora.png share/man/man6/velmora.6.gz \
            share/doc/velmora/copyright share/doc/velmora/changelog.gz; do
  [ -s "$usr/$file" ] || e2e_fail "the package lacks usr/$file"
done
[ -x "$usr/games/velmora" ] && [ -x "$usr/lib/games/velmora/bin/velmora" ] || e2e_fail "launcher or game not executable"
[ ! -e "$usr/bin" ] || e2e_fail "the package installs into usr/bin: $(ls "$usr/bin")"
[ "$(readlink "$usr/lib/games/velmora/resources")" = ../../../$data ] ||
  e2e_fail "the game's resources link to '$(readlink "$usr/lib/games/velmora/resources")'"
[ "$(readlink -m "$usr/$data/fonts/DejaVuSans.ttf")" = "$usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" ] ||
  e2e_fail "the font is not a link to fonts-dejavu-core's: $(ls -l "$usr/$data/fonts")"
[ ! -e "$usr/$data/data/settings.xml" ] || e2e_fail "the package ships a settings.xml"
[ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/128x128/apps/velmora.png")" = 128x128 ] ||
  e2e_fail "the 128x128 icon is not 128x128"
desktop="$usr/share/applications/velmora.desktop"
grep -qx 'Exec=velmora' "$desktop" && grep -qx 'Icon=velmora' "$desktop" && grep -qx 'Type=Application' "$desktop" ||
  e2e_fail "the desktop entry does not start velmora with its icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || e2e_fail "desktop-file-validate rejects the desktop entry"
fi

# The metainfo as software centres read it, naming the desktop entry the package has.
command -v appstreamcli >/dev/null || e2e_fail "appstreamcli is not installed (scripts/deps.sh test)"
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
[ -f "$metainfo" ] || e2e_fail "the package has no AppStream metainfo"
appstreamcli validate --no-net --strict "$metainfo" >"$E2E_OUT/appstream.txt" 2>&1 ||
  e2e_fail "appstreamcli rejects $(basename "$metainfo"): $(cat "$E2E_OUT/appstream.txt")"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$usr/share/applications/$launchable" ] || e2e_fail "the metainfo launches '$launchable', which the package lacks"

# The unpacked root has the font package as dpkg would have it there, for the
# first start only: laid over the system's /usr, this link would point to itself.
mkdir -p "$usr/share/fonts/truetype/dejavu"
ln -s /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$usr/share/fonts/truetype/dejavu/"

# The player's own folders; the log lands in the state folder the launcher picks.
home="$E2E_OUT/home"
mkdir -p "$home" "$E2E_OUT/elsewhere"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
E2E_CONFIG="$XDG_CONFIG_HOME"
unset XDG_STATE_HOME
log="$home/.local/state/velmora/velmora.log"
E2E_BIN="$usr/games/velmora"
log_clean() {
  [ -f "$log" ] || e2e_fail "$1: no log in $log"
  head -n1 "$log" | grep -q ' - Start log' || e2e_fail "$1: the log does not start with Start log"
  tail -n1 "$log" | grep -q ' - End log' || e2e_fail "$1: the log does not end with End log"
  ! grep -q '^- Error ' "$log" || e2e_fail "$1: the game logged errors: $(grep '^- Error ' "$log")"
}

# A start as from the desktop's menu, in a writable unpacked copy: window, Escape, exit 0.
e2e_start
[ "$(xwininfo -id "$E2E_WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')" = 800x600 ] ||
  e2e_fail "the window is not 800x600"
e2e_screenshot package_main_menu
[ "$(e2e_pixel package_main_menu 400 300)" != "0,0,0" ] || e2e_fail "the installed game shows nothing"
e2e_key Escape
e2e_wait_exit || e2e_fail "exit status $? after Escape"
log_clean "the unpacked copy"
rm -r "$usr/share/fonts"

# One quiz: the games menu, the quiz's first question drawn with the font, back
# twice and quit. Its screenshots are named after $1.
play_quiz() {
  e2e_click 400 218  # Start: the games menu
  e2e_screenshot "$1_games_menu"
  e2e_click 400 268  # Quiz
  local shot=0
  for _ in $(seq 40); do
    e2e_screenshot "$1_quiz"
    [ "$(e2e_pixel "$1_quiz" 400 268)" != "$(e2e_pixel "$1_games_menu" 400 268)" ] && { shot=1; break; }
    sleep 0.25
  done
  [ "$shot" = 1 ] || e2e_fail "$1: the Quiz button did not open the quiz"
  e2e_key Escape
  e2e_key Escape
  e2e_key Escape
  e2e_wait_exit || e2e_fail "$1: exit status $? after leaving the quiz"
}

# The package over the system's /usr, in a private mount namespace: an overlay of
# the two, read-only as for a player, so /usr/games/velmora is the installed
# launcher and the font link reaches the system's fonts-dejavu-core.
installed='mount -t overlay velmora-package -o "lowerdir=$0:/usr" /usr'
if unshare -rm sh -c "$installed && test -x /usr/games/velmora" "$usr" 2>/dev/null; then
  installed_start() {
    rm -f "$log"
    unshare -rm sh -c "$installed && cd '$E2E_OUT/elsewhere' && SDL_AUDIODRIVER=dummy exec /usr/games/velmora" \
      "$usr" >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
    E2E_PID=$!
    e2e_find_window || e2e_fail "the installed game opened no window: $(cat "$E2E_OUT/stderr.txt")"
    xdotool windowfocus --sync "$E2E_WIN" || true
    sleep 0.3
  }
  # The settings button's caption tells the language ("Einstellungen", "Settings");
  # the pointer rests where no widget is, so the keyboard's focus, which starts on
  # the first button, is all that may light up.
  settings_caption() { e2e_region "$1" 160x30+320+353; }
  pointer_aside() { xdotool mousemove --window "$E2E_WIN" 700 520; }
  # A caption is drawn once its box holds more than a few colours.
  menu_drawn() { e2e_screenshot "$1" &&
    [ "$(convert "$E2E_OUT/$1.png" -crop 160x30+320+353 +repage -format '%k' info:)" -gt 8 ]; }
  installed_start
  pointer_aside
  e2e_wait_until 30 "the installed game's menu" menu_drawn package_installed_german
  german=$(settings_caption package_installed_german)
  e2e_click 102 556  # the English flag saves the language
  pointer_aside
  english_shown() { e2e_screenshot package_installed_english &&
    [ "$(settings_caption package_installed_english)" != "$german" ]; }
  e2e_wait_until 30 "the English menu" english_shown
  play_quiz package_installed
  user_settings="$home/config/velmora/settings.xml"
  grep -q '<Language>English</Language>' "$user_settings" 2>/dev/null ||
    e2e_fail "the language was not kept in $user_settings"
  [ ! -e "$usr/$data/data/settings.xml" ] || e2e_fail "settings were written into the install"
  log_clean "the installed game"

  # The next start reads the player's file: the menu is drawn in English again.
  installed_start
  pointer_aside
  english=$(settings_caption package_installed_english)
  restart_english() { e2e_screenshot package_installed_restart &&
    [ "$(settings_caption package_installed_restart)" = "$english" ]; }
  e2e_wait_until 30 "the language to survive the restart" restart_english
  e2e_key Escape
  e2e_wait_exit || e2e_fail "exit status $? after the restart"
  log_clean "the restart"
elif [ "$(id -u)" -eq 0 ] && ! dpkg-query -W velmora >/dev/null 2>&1; then
  # A machine without mount namespaces (a container): root installs the package for
  # one game and purges it on the way out, whatever happens in between.
  echo "no private mount namespace here: installing the package with dpkg -i for one game"
  # Root may write into the installed tree, so the game keeps its settings there.
  purge() {
    e2e_cleanup
    rm -f /usr/$data/data/settings.xml*
    dpkg --purge velmora >>"$E2E_OUT/dpkg.log" 2>&1 || true
  }
  trap purge EXIT
  dpkg -i "$deb" >"$E2E_OUT/dpkg.log" 2>&1 || e2e_fail "dpkg -i failed: $(tail -n 20 "$E2E_OUT/dpkg.log")"
  E2E_BIN=/usr/games/velmora
  E2E_RUN="$E2E_OUT/elsewhere"
  rm -f "$log"
  e2e_start
  play_quiz package_installed
  log_clean "the installed game"
else
  echo "installed part skipped: no private mount namespace (unshare -rm), and dpkg -i needs root" \
       "and no velmora installed"
fi
echo "package e2e passed"
