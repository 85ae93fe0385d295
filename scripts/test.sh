#!/usr/bin/env bash
# Sets everything up and runs the whole test suite (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
