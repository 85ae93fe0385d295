#!/usr/bin/env bash
# Builds the game (the same build as the tests, -O2) and runs every benchmark program in bench/, each figure
# printed beside its floor or anchor. Extra arguments go to every program
# (e.g. --benchmark_filter=Draw). No display needed: SDL draws under the dummy driver (the
# idle figure starts an Xvfb server of its own).
# Ends with the table of goals (build/perf/summary.md): each figure beside its floor from
# this same run. SURVEY_LEVELS=0 skips the difficulty survey, AUTOPLAY_LEVELS="50 300"
# plays fewer headless runs (AUTOPLAY_LEVELS="" none), AUTOPLAY_TIMEOUT=<s> stops a long one.
# With MUTANTS=1 it then runs tools/mutants/run.sh, which breaks each rule in turn and
# expects the tests to fail (a build per mutant, so it is not on by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
mkdir -p build/perf
rm -f build/perf/bench-*.json build/perf/figures.txt
for src in bench/*.cpp; do
  name=$(basename "$src" .cpp)
  echo "== build/$name"
  "build/$name" --benchmark_out="build/perf/bench-$name.json" --benchmark_out_format=json "$@"
done

# The difficulty survey: SURVEY_LEVELS levels of each block of 60 (0 skips it), every player
# model, seeds fixed; the table, the CSV and the plot land in build/survey/.
# The survey's plot and the plot of the save against stored levels are drawn with
# matplotlib; Debian's belongs to Debian's python, whatever else is first on PATH.
PY=python3
[ -x /usr/bin/python3 ] && PY=/usr/bin/python3
if ! "$PY" -c "import matplotlib" 2>/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends python3-matplotlib ||
    { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends python3-matplotlib; }
fi
SURVEY_LEVELS="${SURVEY_LEVELS:-500}"
if [ "$SURVEY_LEVELS" -gt 0 ]; then
  echo "== difficulty survey ($SURVEY_LEVELS levels a block)"
  mkdir -p build/survey
  build/tilestack --headless --survey "$SURVEY_LEVELS" --seed 1 --data-dir build/survey | tee build/survey/table.md
  "$PY" tools/survey_plot.py build/survey/survey.csv build/survey/difficulty.png
  # A year of daily boards: each proven by the solver before it is dealt, then played by
  # the careful player without props (build/survey/daily/survey.csv, one line a day).
  echo "== daily boards (365 days)"
  mkdir -p build/survey/daily
  build/tilestack --headless --survey-daily 365 --data-dir build/survey/daily | tee build/survey/daily/table.md
fi

# Autoplay, idle CPU in a real window, and the plot of the save against stored levels.
tools/perf/game_figures.sh

echo "== the goals, each figure beside its floor from this run (build/perf/summary.md)"
python3 tools/perf/summary.py build/perf | tee build/perf/summary.md

if [ "${MUTANTS:-0}" = 1 ]; then
  echo "== tools/mutants/run.sh"
  tools/mutants/run.sh
fi
