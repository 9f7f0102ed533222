#!/usr/bin/env bash
# The layering rule of the code, checked on the sources: each folder may include
# only the folders below it, and SDL and pugixml stay inside framework/.
#   framework/                 -> framework/
#   appdata/                   -> framework/, appdata/
#   map/                       -> framework/, appdata/, map/
#   games/                     -> framework/, appdata/, games/
#   app/, main.cpp, bench/     -> any of the above (never tests/)
# app/, appdata/, map/ and games/ name no SDL function, type or constant.
# No two units (a header with its source) include each other in a circle, within
# a folder or across folders (include_circles.py names each circle).
# Usage: layers_check.sh SOURCE_DIR [FILE...]; with files, only those are checked
# (the test of this check feeds it planted violations).
# One pass: one grep reads every file's includes, one more the SDL names of the
# folders that must not use SDL; awk judges the layering and include_circles.py
# the same include lines for circles.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$1
shift
cd "$src" || exit 2
files=()
if [ $# -gt 0 ]; then
  for f in "$@"; do files+=("${f#"$src"/}"); done
else
  mapfile -t files < <(find framework appdata map games app bench main.cpp \
                         \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "layers: no sources under $src"; exit 2; }
sdl_free=()
for f in "${files[@]}"; do
  case $f in app/*|appdata/*|map/*|games/*) sdl_free+=("$f") ;; esac
done

includes=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -- "${files[@]}")
{
  [ -n "$includes" ] && sed 's/^/I:/' <<<"$includes"
  if [ ${#sdl_free[@]} -gt 0 ]; then
    grep -HnE '#[[:space:]]*include[[:space:]]*<(SDL|pugixml)|\bSDL[A-Za-z]*_[A-Za-z]|\bSDLK_|\bboxRGBA\b' \
      -- "${sdl_free[@]}" | sed 's/^/S:/'
  fi
  true  # a tree without a single SDL name is no failure of the reading
} | awk '
  function allowed(file) {
    if (file ~ /^framework\//) return " framework "
    if (file ~ /^appdata\//) return " framework appdata "
    if (file ~ /^map\//) return " framework appdata map "
    if (file ~ /^games\//) return " framework appdata games "
    return " framework appdata map games app "
  }
  {
    kind = substr($0, 1, 1)
    rest = substr($0, 3)
    file = rest; sub(/:.*/, "", file)
    text = rest; sub(/^[^:]*:/, "", text)          # "line:content"
    content = text; sub(/^[0-9]+:/, "", content)
  }
  kind == "I" {
    inc = content
    sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    top = inc; sub(/\/.*/, "", top)
    if (index(" framework appdata map games app tests bench tools ", " " top " ") == 0) next
    if (index(allowed(file), " " top " ") == 0) {
      printf "%s includes \"%s\": %s/ lies above or beside it\n", file, inc, top
      failures++
    }
    next
  }
  kind == "S" {
    if (content ~ /^[[:space:]]*\/\//) next           # a comment may name SDL
    if (!(file in sdl)) { order[++n] = file; failures++ }
    sdl[file] = sdl[file] "    " text "\n"
  }
  END {
    for (i = 1; i <= n; i++) printf "%s uses SDL or pugixml directly:\n%s", order[i], sdl[order[i]]
    if (failures > 0) { printf "layers: %d violation(s)\n", failures; exit 1 }
    print "layers: every include follows the layering"
  }'
layering=$?
python3 "$here/include_circles.py" <<<"$includes"
circles=$?
[ $layering -eq 0 ] && [ $circles -eq 0 ]
