#!/usr/bin/env bash
# Builds the whole game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (a build of its own beside build/) and runs every test there, the
# full-length soak included. Any memory error, leak or undefined behaviour fails a test;
# only leaks inside the third-party libraries named in scripts/lsan-third-party.supp
# are let pass.
# Extra arguments go to ctest (e.g. -R settings).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
"$root/scripts/deps.sh" test
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
cd "$build"
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-third-party.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --output-on-failure -j"$(nproc)" "$@"
