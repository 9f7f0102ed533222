#!/usr/bin/env bash
# Builds the loaders' fuzz targets in build-fuzz/ (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and gives each SECONDS (default 60) of one core: all targets run
# at once, each for SECONDS when there are as many cores as targets, and for SECONDS x targets
# / cores when there are fewer (FUZZ_JOBS sets the cores; each target is one process), so that
# no core waits while a last round runs alone. Any crash,
# leak, undefined behaviour, failed check, time-out (10 s per input) or memory blow-up
# fails the script; the input that caused it lands in build-fuzz/findings/<target>/.
# The corpus of each target is kept in build-fuzz/corpus/<target>/ and seeded from
# tests/fuzz/seeds/<target>/ and the matching file in resources/data. The level and map
# targets load small stand-ins for the game's pictures and the font of build-fuzz/, so
# they need no other build.
# Usage: tests/fuzz/run_fuzzers.sh [SECONDS] [TARGET...]   (TARGET e.g. settings_fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
build="$root/build-fuzz"
jobs_max=${FUZZ_JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DVELMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

# The data file each target reads, used as a seed beside its own seeds.
declare -A datafile=([settings_fuzz]="" [version_fuzz]=version.xml [level_fuzz]=level.xml
                     [map_fuzz]=map.xml [quiz_fuzz]=quiz.xml [xmltext_fuzz]="*.xml" [records_fuzz]="")
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Each target rewrites its file for every input; in memory the settings' fsync costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# Fills the target's seed folder afresh from its seeds and its data file.
prepare() {
  local target=$1 name=${1%_fuzz} seeds="$build/seeds/$1"
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  rm -rf "$seeds" && mkdir -p "$seeds"
  if [ -d "$root/tests/fuzz/seeds/$name" ]; then cp -r "$root/tests/fuzz/seeds/$name/." "$seeds/"; fi
  local pattern=${datafile[$target]-} file
  for file in ${pattern:+$root/resources/data/$pattern}; do
    [ -f "$file" ] && cp "$file" "$seeds/"
  done
}

# Runs one target for WALL seconds; its output goes to findings/<target>.log, its exit status to
# findings/<target>.status.
fuzz() {
  local target=$1 wall=$2 findings="$build/findings/$1" rc=0
  "$build/bin/$target" -max_total_time="$wall" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$root/tests/fuzz/xml.dict" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$build/corpus/$target" "$build/seeds/$target" </dev/null >"$findings.log" 2>&1 || rc=$?
  echo "$rc" >"$findings.status"
}

# The wall time that gives each target its SECONDS of one core (rounded up).
wall=$seconds
if [ "${#targets[@]}" -gt "$jobs_max" ]; then
  wall=$(( (seconds * ${#targets[@]} + jobs_max - 1) / jobs_max ))
fi
echo "Fuzzing ${#targets[@]} targets at once for $wall s on $jobs_max cores ($seconds s of a core each)"
for target in "${targets[@]}"; do
  prepare "$target"
  rm -f "$build/findings/$target.status"
  fuzz "$target" "$wall" &
done
wait

failed=()
for target in "${targets[@]}"; do
  log="$build/findings/$target.log" findings="$build/findings/$target"
  rc=$(cat "$findings.status" 2>/dev/null || echo "no status")
  echo "== $target: $wall s beside the others"
  grep -aE '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true
  grep -aE '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
  if [ "$rc" != 0 ]; then
    echo "FAILED: $target (exit $rc); log $log, inputs in $findings"
    grep -aE 'ERROR|SUMMARY|runtime error|deadly signal|Test unit written' "$log" | head -n 20 || true
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: no finding in ${#targets[@]} targets"
