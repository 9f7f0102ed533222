#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" test
"$root/scripts/build.sh"
cd "$root/build"
# Twice as many tests as cores: the end-to-end tests mostly wait for the game's frames.
ctest --output-on-failure -j"$(($(nproc) * 2))" "$@"
