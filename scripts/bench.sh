#!/usr/bin/env bash
# Builds the game (the same build as the tests, -O2) and runs every benchmark program in bench/, each figure
# printed beside its floor or anchor. Extra arguments go to every program
# (e.g. --benchmark_filter=Draw). No display needed: SDL draws under the dummy driver.
# With MUTANTS=1 it then runs tools/mutants/run.sh, which breaks each rule in turn and
# expects the tests to fail (a build per mutant, so it is not on by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
for src in bench/*.cpp; do
  program="build/$(basename "$src" .cpp)"
  echo "== $program"
  "$program" "$@"
done
if [ "${MUTANTS:-0}" = 1 ]; then
  echo "== tools/mutants/run.sh"
  tools/mutants/run.sh
fi
