#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" test
"$root/scripts/build.sh"
cd "$root/build"
# As many tests at once as cores: twice as many ran faster on a quiet machine, but beside
# other work the end-to-end tests then starved one another (memory_e2e misread a card,
# coins_e2e's Escape took over 15 s).
ctest --output-on-failure -j"$(nproc)" "$@"
