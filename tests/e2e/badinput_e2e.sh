#!/usr/bin/env bash
# Damaged and hostile input files on the real binary, one private install per
# case: the game starts, the main menu's screens that read the damaged file open
# (all four where the file is everywhere: the font, the data folder), Escape ends
# it with status 0, and the log names the file in one line (no line longer than
# the logger allows). The icon is read once at the start, before any screen.
source "$(dirname "$0")/lib.sh"

xpm() { echo "$E2E_INSTALL/resources/velmora.xpm"; }
data() { echo "$E2E_INSTALL/resources/data"; }
settings() { printf '<?xml version="1.0"?><Settings>%s</Settings>' "$1" >"$E2E_SETTINGS"; }
huge_width() { settings "<Width>$(head -c 10000000 /dev/zero | tr '\0' 9)</Width>"; }
# Best results in the case's own data folder (XDG_DATA_HOME of its run).
records() { mkdir -p "$E2E_RUN/data/velmora" && printf '%s' "$1" >"$E2E_RUN/data/velmora/records.xml"; }
huge_records() { records "$(head -c 10000000 /dev/zero | tr '\0' x)"; }

# name | set-up (run in the case's install) | extended regex the log must hold | flag
# | the main-menu buttons (y) whose screens are visited
# "save" in the last column clicks the English flag on the main menu, which saves;
# "clean" asks for a log without any Error or Warning line.
cases=(
  "icon_first_56_bytes|head -c 56 \"\$(xpm)\" >x && mv x \"\$(xpm)\"|Error .*Invalid icon file .*velmora\.xpm||"
  "icon_cut_in_pixel_rows|head -c 1100 \"\$(xpm)\" >x && mv x \"\$(xpm)\"|Error .*Invalid icon file .*velmora\.xpm: the file ends||"
  "icon_not_an_image|echo 'not an image' >\"\$(xpm)\"|Error .*Invalid icon file .*velmora\.xpm||"
  "settings_huge_negative_odd_depth|settings '<Width>100000</Width><Height>-5</Height><Bits>7</Bits>'|Error .*settings\.xml: Width x Height 100000x-5 .*using 800x600||368"
  "settings_bad_depth|settings '<Bits>7</Bits>'|Error .*settings\.xml: Bits 7 .*using 32||368"
  "settings_zero_size|settings '<Width>0</Width><Height>0</Height>'|Error .*settings\.xml: Width x Height 0x0||368"
  "settings_one_pixel|settings '<Width>1</Width><Height>1</Height>'|Error .*settings\.xml: Width x Height 1x1||368"
  "settings_larger_than_screen|settings '<Width>1600</Width><Height>1200</Height>'|Error .*settings\.xml: Width x Height 1600x1200 is larger than the screen \(1024x768\)||368"
  "settings_ten_megabyte_width|huge_width|Error .*settings\.xml: Width \"9{100}.*cut, 1000[0-9]* characters in all||368"
  "settings_not_well_formed|printf '<Settings><Width>1024' >\"\$E2E_SETTINGS\"|Error .*Malformed XML in .*settings\.xml||368"
  "settings_is_a_folder|mkdir -p \"\$E2E_SETTINGS/inside\"|Warning .*Cannot save settings to .*settings\.xml: |save|368"
  "data_folder_is_a_file|rm -rf \"\$(data)\" && echo x >\"\$(data)\"| - Start log|save|218 268 318 368"
  "font_missing|rm \"\$E2E_INSTALL/resources/fonts\" && mkdir \"\$E2E_INSTALL/resources/fonts\"|line above repeated [0-9]+ more times||218 268 318 368"
  "desktop_depth_allowed|settings '<Bits>0</Bits>'|Note .*Using [a-z]+ surface\.|clean|368"
  "records_not_well_formed|records '<Records><Quiz Retry=\"0\"'|Error .*Malformed XML in .*/velmora/records\.xml||318"
  "records_ten_megabytes|huge_records|Error .*Damaged records file .*/velmora/records\.xml: 10000000 bytes||318"
)

e2e_xserver
# Opens the screen behind the main-menu button at y and goes back: the screen is
# there once its back button shows.
visit() {
  local name=$1 y=$2 shot="$3"
  e2e_click 400 "$y"
  e2e_away
  e2e_shot_until "$shot" e2e_back_button_shown "$name: the screen of the button at y $y"
  e2e_key Escape
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name setup pattern flag screens <<<"$entry"
  e2e_install "$E2E_OUT/$name/install"
  E2E_RUN="$E2E_OUT/$name/run"
  mkdir -p "$E2E_RUN"
  (cd "$E2E_INSTALL" && eval "$setup") || e2e_fail "$name: set-up failed"
  e2e_start
  e2e_away
  e2e_shot_until "$name-main" e2e_main_menu_drawn "$name: the main menu"
  for y in $screens; do
    e2e_shot_until "$name-menu-$y" e2e_main_menu_drawn "$name: the main menu again"
    visit "$name" "$y" "$name-$y"
  done
  [ "$flag" = save ] && e2e_click 102 556
  e2e_key Escape
  status=0
  e2e_wait_exit || status=$?
  [ "$status" -eq 0 ] || e2e_fail "$name: exit status $status"
  log="$E2E_RUN/velmora.log"
  grep -Eq -- "$pattern" "$log" || e2e_fail "$name: no log line matching /$pattern/"
  tail -n1 "$log" | grep -q ' - End log' || e2e_fail "$name: the log does not end with End log"
  if [ "$flag" = clean ] && grep -Eq -- '- (Error|Warning) ' "$log"; then e2e_fail "$name: the log has errors"; fi
  # A tree whose data folder cannot be written keeps the settings in the
  # player's configuration folder.
  if [ "$name" = data_folder_is_a_file ]; then
    grep -q '<Language>English</Language>' "$E2E_RUN/config/velmora/settings.xml" 2>/dev/null ||
      e2e_fail "$name: the language was not saved in the configuration folder"
  fi
  # A damaged records file is named once and left as it is (no game set a best).
  if [[ $name == records_* ]]; then
    [ "$(grep -c '^- Error .*records\.xml' "$log")" -eq 1 ] || e2e_fail "$name: not one Error line for records.xml"
    [ -f "$E2E_RUN/data/velmora/records.xml" ] && [ ! -e "$E2E_RUN/data/velmora/records.xml.bad" ] ||
      e2e_fail "$name: the damaged records file was not left as it is"
  fi
  if [ "$name" = font_missing ]; then
    [ "$(grep -c 'File not found: .*DejaVuSans.ttf' "$log")" -le 2 ] || e2e_fail "$name: the missing font floods the log"
  fi
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n }' "$log")
  [ "$longest" -le 500 ] || e2e_fail "$name: a log line of $longest characters"
  echo "case $name passed"
done
echo "bad-input e2e passed"
