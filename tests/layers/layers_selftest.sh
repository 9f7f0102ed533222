#!/usr/bin/env bash
# The layering check must catch what it promises: each planted file below breaks
# one rule and must be reported; a clean file must pass.
set -uo pipefail
check=$(dirname "$0")/layers_check.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp"/{framework,appdata,map,games/quiz,app}
bad=(
  'framework/A.h|#include "appdata/Settings.h"'
  'appdata/B.cpp|#include "app/Program.h"'
  'map/C.cpp|#include "games/quiz/Quiz.h"'
  'games/quiz/D.cpp|#include "app/ShellState.h"'
  'games/quiz/E.cpp|#include "map/Map.h"'
  'games/quiz/F.cpp|#include <SDL/SDL.h>'
  'app/G.cpp|bool k = held[SDLK_w];'
  'map/H.cpp|void f() { SDL_Delay(1); }'
)
failed=0
for case in "${bad[@]}"; do
  file=${case%%|*}
  printf '%s\n' "${case#*|}" >"$tmp/$file"
  if bash "$check" "$tmp" "$tmp/$file" >/dev/null; then
    echo "not caught: $file: ${case#*|}"
    failed=1
  fi
done
printf '#include "framework/TovSprite.h"\n#include "appdata/Settings.h"\n// SDL_Flip is not called here\n' >"$tmp/games/quiz/Ok.cpp"
if ! bash "$check" "$tmp" "$tmp/games/quiz/Ok.cpp" >/dev/null; then
  echo "a clean file was reported"
  failed=1
fi
# The same files checked as one tree, as the real check runs: each is named.
all=$(bash "$check" "$tmp")
for case in "${bad[@]}"; do
  file=${case%%|*}
  grep -q "^$file " <<<"$all" || { echo "not named in a whole-tree run: $file"; failed=1; }
done
if grep -q 'Ok.cpp' <<<"$all"; then
  echo "a clean file was reported in a whole-tree run"
  failed=1
fi
[ $failed -eq 0 ] && echo "layers self-test: every planted violation caught"
exit $failed
