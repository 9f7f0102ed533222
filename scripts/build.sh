#!/usr/bin/env bash
# Configures (once) and builds into build/. Arguments go to cmake --build as they are;
# only bare target names (scripts/build.sh velmora shell_test) become --target options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
args=("$@")
if [ $# -gt 0 ] && [[ "$*" != -* && "$*" != *" -"* ]]; then
  args=(--target "$@")
fi
cmake --build "$build" -j"$(nproc)" "${args[@]}"
