#!/usr/bin/env bash
# The layering rule of the code, checked on the sources: each folder may include
# only the folders below it, and SDL and pugixml stay inside framework/.
#   framework/                 -> framework/
#   appdata/                   -> framework/, appdata/
#   map/                       -> framework/, appdata/, map/
#   games/                     -> framework/, appdata/, games/
#   app/, main.cpp, bench/     -> any of the above (never tests/)
# app/, appdata/, map/ and games/ name no SDL function, type or constant.
# Usage: layers_check.sh SOURCE_DIR [FILE...]; with files, only those are checked
# (the test of this check feeds it planted violations).
set -uo pipefail
src=$1
shift
failures=0

allowed_for() {
  case $1 in
    framework/*) echo "framework" ;;
    appdata/*) echo "framework appdata" ;;
    map/*) echo "framework appdata map" ;;
    games/*) echo "framework appdata games" ;;
    *) echo "framework appdata map games app" ;;
  esac
}

check_file() {
  local rel=$1 file=$2 allowed inc top
  allowed=$(allowed_for "$rel")
  while IFS= read -r inc; do
    top=${inc%%/*}
    case " framework appdata map games app tests bench tools " in
      *" $top "*) ;;
      *) continue ;;
    esac
    if [[ " $allowed " != *" $top "* ]]; then
      echo "$rel includes \"$inc\": $top/ lies above or beside it"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  # The graphics benchmark compares the framework with bare SDL on purpose.
  case $rel in
    app/*|appdata/*|map/*|games/*) ;;
    *) return ;;
  esac
  local sdl
  sdl=$(grep -nE '#[[:space:]]*include[[:space:]]*<(SDL|pugixml)|\bSDL[A-Za-z]*_[A-Za-z]|\bSDLK_|\bboxRGBA\b' "$file" |
        grep -v '^\s*[0-9]*:\s*//' || true)
  if [ -n "$sdl" ]; then
    echo "$rel uses SDL or pugixml directly:"
    echo "$sdl" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

if [ $# -gt 0 ]; then
  for f in "$@"; do check_file "${f#"$src"/}" "$f"; done
else
  while IFS= read -r f; do
    check_file "${f#"$src"/}" "$f"
  done < <(cd "$src" && find framework appdata map games app bench main.cpp -name '*.h' -o -name '*.cpp' 2>/dev/null |
           sed "s#^#$src/#")
fi
if [ $failures -gt 0 ]; then
  echo "layers: $failures violation(s)"
  exit 1
fi
echo "layers: every include follows the layering"
