#!/usr/bin/env bash
# The figures of the whole program, beside the benchmark programs: the headless autoplay of
# 50, 300 and 1,200 levels (wall time; linear in the levels is the goal) and the CPU the game
# takes at rest on the home page in a real window (Xvfb, SDL's software GL) over 5 seconds.
# Then the plot of load and save time and memory against stored levels, from the benchmark
# programs' JSON. Run by scripts/bench.sh after the build; the figures land in build/perf/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/perf
mkdir -p "$out"

now() { date +%s.%N; }

for n in ${AUTOPLAY_LEVELS-50 300 1200}; do
  dir=$(mktemp -d)
  start=$(now)
  # AUTOPLAY_TIMEOUT=<seconds> stops a run that takes longer; the figure then reads "more than".
  if ! timeout "${AUTOPLAY_TIMEOUT:-0}" build/tilestack --headless --autoplay "$n" --seed 1 --data-dir "$dir" \
    >"$out/autoplay-$n.txt" 2>/dev/null; then
    echo "autoplay $n levels: stopped after ${AUTOPLAY_TIMEOUT:-0} s"
    echo "autoplay_${n}_stopped_s ${AUTOPLAY_TIMEOUT:-0}" >>"$out/figures.txt"
    rm -rf "$dir"
    continue
  fi
  end=$(now)
  awk -v n="$n" -v s="$start" -v e="$end" 'BEGIN { printf "autoplay %5d levels: %6.1f s (%.1f ms a level)\n", n, e - s, (e - s) * 1000 / n }'
  awk -v n="$n" -v s="$start" -v e="$end" 'BEGIN { printf "autoplay_%d_s %.2f\n", n, e - s }' >>"$out/figures.txt"
  rm -rf "$dir"
done

# CPU ticks (user + system, every thread) of a process so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

if command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  dir=$(mktemp -d)
  DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/tilestack --data-dir "$dir" --window 540x960 \
    >/dev/null 2>&1 &
  game=$!
  sleep 4  # the launch screen's second and the game scene; then the home page rests
  first=$(ticks "$game")
  sleep 5
  last=$(ticks "$game")
  hz=$(getconf CLK_TCK)
  awk -v a="$first" -v b="$last" -v hz="$hz" 'BEGIN { printf "idle home page, real window: %.1f %% of a core over 5 s\n", (b - a) * 100 / hz / 5 }'
  awk -v a="$first" -v b="$last" -v hz="$hz" 'BEGIN { printf "idle_percent %.2f\n", (b - a) * 100 / hz / 5 }' >>"$out/figures.txt"
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
fi

PY=python3
[ -x /usr/bin/python3 ] && PY=/usr/bin/python3
if "$PY" -c "import matplotlib" 2>/dev/null; then
  build/persistence_bench --benchmark_filter='Load|Decipher|FirstSave|PeriodicSaveFrame' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_out="$out/persistence.json" --benchmark_out_format=json >/dev/null 2>&1
  build/load_memory_bench --benchmark_out="$out/load_memory.json" --benchmark_out_format=json >/dev/null 2>&1
  "$PY" tools/perf/plot_save.py "$out/persistence.json" "$out/load_memory.json" "$out/save-and-load.png"
  echo "plot: $out/save-and-load.png"
else
  echo "no plot: python3-matplotlib is not installed (scripts/bench.sh installs it with the survey)"
fi
