#!/usr/bin/env bash
# Configures (once) and builds into build/. Arguments go to cmake --build as they are;
# only bare target names (scripts/build.sh velmora scenario_tests) become --target options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Ninja where it is installed (scripts/deps.sh brings it): it keeps both cores busy
  # across targets and checks an up-to-date tree at once.
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
args=("$@")
if [ $# -gt 0 ] && [[ "$*" != -* && "$*" != *" -"* ]]; then
  args=(--target "$@")
fi
cmake --build "$build" -j"$(nproc)" "${args[@]}"
