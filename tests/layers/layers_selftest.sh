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

# Include circles, in a tree of their own: a unit is a header with its source, so
# A.cpp -> B.h and B.cpp -> A.h close a circle; so do three headers in a ring
# across folders (within the layering). A chain and a source including its own header close none.
ring=$tmp/ring
mkdir -p "$ring"/{framework,games/quiz,games/memory}
plant() { printf '#include "%s"\n' "${@:2}" >"$ring/$1"; }
plant framework/A.h framework/Types.h
plant framework/A.cpp framework/A.h framework/B.h
plant framework/B.h framework/Types.h
plant framework/B.cpp framework/B.h framework/A.h
plant framework/Types.h
plant games/quiz/P.h games/memory/Q.h
plant games/memory/Q.h games/R.h
plant games/R.h games/quiz/P.h
plant framework/C.h framework/D.h
plant framework/C.cpp framework/C.h
plant framework/D.h framework/Types.h
circles=$(bash "$check" "$ring")
status=$?
[ $status -ne 0 ] || { echo "include circles passed the check"; failed=1; }
for want in 'include circle between framework/A, framework/B:' \
            'framework/A.cpp:2 includes "framework/B.h"' \
            'framework/B.cpp:2 includes "framework/A.h"' \
            'include circle between games/R, games/memory/Q, games/quiz/P:'; do
  grep -qF "$want" <<<"$circles" || { echo "not reported: $want"; failed=1; }
done
if grep -qE 'framework/(C|D|Types)\b' <<<"$(grep -A20 'include circle' <<<"$circles")"; then
  echo "a unit outside every circle was reported in one"
  failed=1
fi
[ "$(grep -c '^include circle' <<<"$circles")" -eq 2 ] || { echo "expected exactly two circles"; failed=1; }
rm "$ring"/games/R.h "$ring"/framework/B.cpp
bash "$check" "$ring" >/dev/null || { echo "a tree without circles was reported"; failed=1; }

[ $failed -eq 0 ] && echo "layers self-test: every planted violation caught"
exit $failed
