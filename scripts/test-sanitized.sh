#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer: the
# test program and the program it runs (no tools, no benchmarks), and every test but the
# Python and shell ones, which run no sanitized code (scripts/test.sh runs them).
# Debug keeps the assertions; CMakeLists.txt adds -O1 to a sanitized GCC build.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan BUILD_TYPE=Debug CMAKE_EXTRA="-DTILESTACK_SANITIZE=ON -DTILESTACK_BENCH=OFF" \
  BUILD_TARGETS=tilestack_tests scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest --output-on-failure -j"${JOBS:-$(nproc)}" -E '^(layout_tool|house|house_check|survey_table_tool|record_survey_tool)$' "$@"
