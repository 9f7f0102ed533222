#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" test
"$root/scripts/build.sh"
cd "$root/build"
# Half as many tests again as cores: the end-to-end tests spend part of their time
# waiting for the game's frames, so one more test keeps the cores busy (two at a time
# on two cores left a third of the CPU idle). Twice as many as cores starved the
# end-to-end tests beside other work.
ctest --output-on-failure -j"$(( $(nproc) * 3 / 2 ))" "$@"
