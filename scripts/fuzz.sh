#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, ASan + UBSan) and runs each for SECONDS (default 60),
# as many side by side as there are cores, starting from the seeds in fuzz/corpus/<target>/.
# A crash, a hang (an input over 10 s), a leak or running out of memory fails the run; the
# input that did it is kept as build-fuzz/artifacts/<target>-crash-... for a regression test.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Needs clang and libclang-rt-14-dev (Debian 12: apt-get install clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift || true
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${FUZZ_JOBS:-$(nproc)}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILESTACK_FUZZ=ON -DTILESTACK_BENCH=OFF -DTILESTACK_WERROR=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p "$BUILD_DIR/artifacts" "$BUILD_DIR/logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_one() {
  local target="$1" work="$BUILD_DIR/corpus/$1"
  mkdir -p "$work"
  # Found inputs go to the build tree; the committed seeds stay as they are.
  if "$BUILD_DIR/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
      -dict=fuzz/json.dict -print_final_stats=1 -artifact_prefix="$BUILD_DIR/artifacts/$target-" \
      "$work" "fuzz/corpus/$target" >"$BUILD_DIR/logs/$target.log" 2>&1; then
    echo "fuzz $target: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD_DIR/logs/$target.log" | grep -o '[0-9]*$') inputs)"
  else
    echo "fuzz $target: FAILED, see $BUILD_DIR/logs/$target.log"
    grep -E "ERROR: |SUMMARY: |Test unit written" "$BUILD_DIR/logs/$target.log" | head -5
    return 1
  fi
}

failed=0
running=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] && echo "fuzz: all ${#targets[@]} targets ran ${SECONDS_EACH}s without a finding"
exit "$failed"
