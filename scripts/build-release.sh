#!/usr/bin/env bash
# A packager's Release build of the program alone (no tests, no benchmarks) into
# build-release/, with warnings as errors as in all our scripts. CI builds it once and
# installs from it (scripts/install-test.sh build-release).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-release}"
LAUNCHER=""
command -v ccache >/dev/null && LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILESTACK_WERROR=ON \
  -DTILESTACK_TESTS=OFF -DTILESTACK_BENCH=OFF $LAUNCHER >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target tilestack
