#!/usr/bin/env bash
# Builds in Release, runs the benchmarks and the command line on large inputs,
# and prints one table. Takes a few minutes.
#
# Usage: scripts/bench.sh [BASELINE_COMMIT]
# With a commit, its seqshift-cli is built too and both list the same million
# short lines in turn, three times, so the table compares them in one run.
set -euo pipefail
baseline=${1:-}
cd "$(dirname "$0")/.."
source scripts/environment.sh
bash scripts/setup.sh python3 time
build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEQSHIFT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target calc_bench window_bench make_input seqshift-cli

out=$build/bench-results
mkdir -p "$out"
echo "bench: calculator benchmarks" >&2
# Repetitions in random order, so that a passing load on a shared machine
# spreads over every function instead of skewing one; the report takes the
# fastest repetition of each.
"$build/bench/calc_bench" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.2 --benchmark_out="$out/calc.json" --benchmark_out_format=json >/dev/null
echo "bench: window refresh and painting, on a virtual X display" >&2
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  "$build/bench/window_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_filter=-BM_Edit1PastesResidentGrowth \
  --benchmark_out="$out/window.json" --benchmark_out_format=json >/dev/null 2>&1
# Memory in a process of its own, where no earlier benchmark's freed blocks
# hide it.
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  "$build/bench/window_bench" --benchmark_filter=BM_Edit1PastesResidentGrowth \
  --benchmark_out="$out/window-memory.json" --benchmark_out_format=json >/dev/null 2>&1

echo "bench: command line on large inputs" >&2
"$build/bench/make_input" line 1000000 >"$out/one-line.txt"
"$build/bench/make_input" lines 1000000 >"$out/million-lines.txt"
"$build/bench/make_input" lines 10000 >"$out/ten-thousand-lines.txt"
for input in one-line million-lines ten-thousand-lines; do
  /usr/bin/time -v -o "$out/$input.time" "$build/cli/seqshift-cli" <"$out/$input.txt" >/dev/null
done
"$build/bench/make_input" notation 100000 >"$out/notation-100k.txt"
"$build/bench/make_input" notation 1000000 >"$out/notation-1m.txt"
for input in notation-100k notation-1m; do
  /usr/bin/time -v -o "$out/$input.time" "$build/cli/seqshift-cli" --notation=full \
    <"$out/$input.txt" >/dev/null
done

# An algorithm sheet: pictures and a page against the same full listing, each
# in turn five times, to the millisecond (the whole run takes tens of them).
"$build/bench/make_input" algorithms 10000 >"$out/algorithms.txt"
rm -f "$out"/algorithms-*.seconds "$out"/held-*.time
rm -rf "$out/export"
TIMEFORMAT=%3R
for run in 1 2 3 4 5; do
  { time "$build/cli/seqshift-cli" --notation=full <"$out/algorithms.txt" >/dev/null; } \
    2>>"$out/algorithms-full.seconds"
  { time "$build/cli/seqshift-cli" --diagrams --page <"$out/algorithms.txt" >/dev/null; } \
    2>>"$out/algorithms-sheet.seconds"
  { time "$build/cli/seqshift-cli" --diagrams --page --stage=oll <"$out/algorithms.txt" \
    >/dev/null; } 2>>"$out/algorithms-staged-sheet.seconds"
  { time "$build/cli/seqshift-cli" --diagrams --page --layout=cases <"$out/algorithms.txt" \
    >/dev/null; } 2>>"$out/algorithms-cases-sheet.seconds"
done
# The layouts that hold their sequences to the end, on 100,000 algorithms:
# their peak memory.
"$build/bench/make_input" algorithms 100000 >"$out/algorithms-100k.txt"
for layout in grouped cases; do
  /usr/bin/time -v -o "$out/held-$layout.time" "$build/cli/seqshift-cli" --page \
    --layout=$layout <"$out/algorithms-100k.txt" >/dev/null
done
/usr/bin/time -v -o "$out/held-export.time" "$build/cli/seqshift-cli" \
  --export="$out/export" <"$out/algorithms-100k.txt" >/dev/null

# Cases told and named: --identify against the full listing on a million
# short lines, and a names file of 10,000 cases read before one sequence.
rm -f "$out"/identify-*.seconds "$out"/names-*.seconds "$out"/simplify-*.seconds
"$build/bench/make_input" names 10000 >"$out/names.txt"
for run in 1 2 3; do
  { time "$build/cli/seqshift-cli" --notation=full <"$out/million-lines.txt" >/dev/null \
    2>/dev/null; } 2>>"$out/identify-full.seconds"
  { time "$build/cli/seqshift-cli" --identify <"$out/million-lines.txt" >/dev/null \
    2>/dev/null; } 2>>"$out/identify-identify.seconds"
  { time "$build/cli/seqshift-cli" --simplify <"$out/million-lines.txt" >/dev/null \
    2>/dev/null; } 2>>"$out/simplify-moves.seconds"
  { time "$build/cli/seqshift-cli" --simplify=rotations <"$out/million-lines.txt" >/dev/null \
    2>/dev/null; } 2>>"$out/simplify-rotations.seconds"
done
for run in 1 2 3 4 5 6 7; do
  { time "$build/cli/seqshift-cli" --identify R >/dev/null; } 2>>"$out/names-none.seconds"
  { time "$build/cli/seqshift-cli" --identify --names="$out/names.txt" R >/dev/null; } \
    2>>"$out/names-read.seconds"
done
"$build/cli/seqshift-cli" --diagrams <"$out/algorithms.txt" >"$out/algorithms-pictures.html"

# Algorithms found, timed with their peak memory: the 20 shortest T perms in
# R,U,F and the first alone, on one core; every T perm of up to 14 moves
# and 5 algorithms for each of the 57 OLLs, on one core and on two.
rm -f "$out"/search-*.time
sed -n 's/^oll: OLL [0-9]* *= //p' cube/names/oll.names >"$out/olls.txt"
for run in 1 2 3 4 5; do
  /usr/bin/time -v -o "$out/search-t20-$run.time" taskset -c 0 "$build/cli/seqshift-cli" \
    --search --case="PLL T" --moves=R,U,F >/dev/null
  /usr/bin/time -v -o "$out/search-t1-$run.time" taskset -c 0 "$build/cli/seqshift-cli" \
    --search --case="PLL T" --moves=R,U,F --count=1 >/dev/null
done
for cores in 0 0,1; do
  for run in 1 2 3; do
    /usr/bin/time -v -o "$out/search-t14-$cores-$run.time" taskset -c $cores \
      "$build/cli/seqshift-cli" --search --case="PLL T" --moves=R,U,F --max-length=14 \
      --count=1000000 >"$out/search-t14.txt"
    /usr/bin/time -v -o "$out/search-oll-$cores-$run.time" taskset -c $cores \
      "$build/cli/seqshift-cli" --search --stage=oll --moves=R,U,F --count=5 \
      <"$out/olls.txt" >"$out/search-oll.txt"
  done
done

# A run without a baseline leaves none of an earlier run's behind.
rm -f "$out"/baseline-*.time "$out"/current-*.time "$out/baseline-commit" \
  "$out"/baseline-sheet.seconds "$out"/current-staged-sheet.seconds
if [[ -n $baseline ]]; then
  echo "bench: the command line at $baseline, against this one" >&2
  base_dir=$build/baseline-$(git rev-parse --short "$baseline")
  if [[ ! -x $base_dir/build/cli/seqshift-cli ]]; then
    rm -rf "$base_dir"
    mkdir -p "$base_dir/src"
    git archive "$baseline" | tar -x -C "$base_dir/src"
    cmake -S "$base_dir/src" -B "$base_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSEQSHIFT_BUILD_TESTS=OFF >/dev/null
    cmake --build "$base_dir/build" --target seqshift-cli >/dev/null
  fi
  for run in 1 2 3; do
    /usr/bin/time -v -o "$out/baseline-$run.time" "$base_dir/build/cli/seqshift-cli" \
      <"$out/million-lines.txt" >/dev/null
    /usr/bin/time -v -o "$out/current-$run.time" "$build/cli/seqshift-cli" \
      <"$out/million-lines.txt" >/dev/null
  done
  # Its sheet against today's staged one, in turn.
  for run in 1 2 3 4 5; do
    { time "$base_dir/build/cli/seqshift-cli" --diagrams --page <"$out/algorithms.txt" \
      >/dev/null; } 2>>"$out/baseline-sheet.seconds"
    { time "$build/cli/seqshift-cli" --diagrams --page --stage=oll <"$out/algorithms.txt" \
      >/dev/null; } 2>>"$out/current-staged-sheet.seconds"
  done
  echo "$baseline" >"$out/baseline-commit"
fi

python3 bench/report.py "$out"
