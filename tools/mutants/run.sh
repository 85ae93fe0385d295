#!/usr/bin/env bash
# Breaks the game's rules one at a time and expects the test suite to notice. Each *.patch
# here (a `git diff` that changes one rule, with a line saying which at its top) is applied to
# a scratch copy of the working tree under /tmp, the tests are built and run, and the patch is
# taken off again. A mutant the suite passes with is a survivor: some rule has no test that
# fails when it breaks.
#
#   tools/mutants/run.sh [name ...]      every patch, or only the named ones (without .patch)
#
# MUTANTS_EXCLUDE is a ctest -E pattern for tests to leave out (one failing for reasons of
# its own would stop every mutant at the same place).
# JOBS sets the build and test parallelism as in the other scripts; a compiler cache is used
# where one is installed, and the scratch folder keeps one path so reruns hit it. Exit status
# 0 when every mutant was killed; 1 when one survived, no longer applies, or does not build
# (a patch that went stale is reported as such, never as killed). Not part of CI: it builds
# the tests once per mutant. scripts/bench.sh runs it with MUTANTS=1.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
jobs=${JOBS:-$(nproc)}
scratch=${MUTANTS_SCRATCH:-/tmp/tilestack-mutants}
case "$scratch" in
  /tmp/*) ;;
  *) echo "MUTANTS_SCRATCH must lie under /tmp" >&2; exit 1 ;;
esac
src=$scratch/src
build=$scratch/build
logs=$scratch/logs
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

patches=()
if [ $# -gt 0 ]; then
  for name in "$@"; do patches+=("$here/${name%.patch}.patch"); done
else
  patches=("$here"/*.patch)
fi

# A fresh copy of what git tracks (and new files not yet added), so uncommitted work counts
# and nothing of the repository's own build is reused.
rm -rf "$src" "$build" "$logs"
mkdir -p "$src" "$logs"
(cd "$repo" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$src"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >"$logs/configure.log"

# Builds the tests and runs the suite: 0 passed, 1 a test failed, 2 the build failed.
suite() {
  local log=$1
  cmake --build "$build" -j"$jobs" --target tilestack_tests >"$log" 2>&1 || return 2
  (cd "$build" && ctest -j"$jobs" --timeout 300 --output-on-failure --stop-on-failure \
    ${MUTANTS_EXCLUDE:+-E "$MUTANTS_EXCLUDE"} >>"$log" 2>&1) || return 1
  return 0
}

# The tests the suite reported failing, from its log (it stops soon after the first).
failures() {
  local names
  names=$(sed -n '/The following tests FAILED:/,$p' "$1" | sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*/\1/p')
  printf '%s test(s): %s' "$(printf '%s\n' "$names" | grep -c .)" "$(printf '%s\n' "$names" | head -n 4 | paste -sd ' ')"
}

echo "== the suite as it stands"
if ! suite "$logs/baseline.log"; then
  echo "the suite fails without any mutant; see $logs/baseline.log" >&2
  exit 1
fi

bad=0
for patch in "${patches[@]}"; do
  name=$(basename "$patch" .patch)
  what=$(head -n 1 "$patch" 2>/dev/null || true)
  if [ ! -f "$patch" ] || ! (cd "$src" && git apply --check "$patch" 2>/dev/null); then
    printf 'STALE     %s: no longer applies to this tree; write it again with git diff\n' "$name"
    bad=1
    continue
  fi
  (cd "$src" && git apply "$patch")
  status=0
  suite "$logs/$name.log" || status=$?
  (cd "$src" && git apply -R "$patch")
  case $status in
    0) printf 'SURVIVED  %s: %s\n' "$name" "$what"; bad=1 ;;
    1) printf 'killed    %s  by %s\n' "$name" "$(failures "$logs/$name.log")" ;;
    2) printf 'NO BUILD  %s: see %s\n' "$name" "$logs/$name.log"; bad=1 ;;
  esac
done
exit $bad
