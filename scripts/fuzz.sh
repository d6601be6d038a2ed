#!/usr/bin/env bash
# Runs a fuzzing campaign on each fuzz target of the sanitized build, then
# minimizes what it found into the committed corpus (fuzz/corpus/TARGET) and
# prints, for each target, its executions, its coverage and its findings.
#
#   scripts/fuzz.sh [--runs N | --seconds S] [TARGET ...]
#
# --runs N runs each target for N executions (default 1000000); --seconds S
# for S seconds instead. Without TARGET, all four run, two at a time. A
# finding (a crash, a leak, a time-out) ends that target's run, is kept as
# build-sanitize/fuzz/findings/TARGET/*, and makes the script exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh

limit=(-runs=1000000)
targets=()
while (($#)); do
  case $1 in
    --runs) limit=(-runs="$2"); shift 2 ;;
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=(listing_fuzzer regexp_fuzzer text_fuzzer notation_fuzzer)

bash scripts/setup.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1
work=build-sanitize/fuzz/campaign
campaign() {
  local target=$1
  local found=$work/$target/found findings=build-sanitize/fuzz/findings/$target
  rm -rf "$work/$target"
  mkdir -p "$found" "$findings"
  # A finding ends the run; it is kept and reported below.
  "build-sanitize/fuzz/$target" "${limit[@]}" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$found" "fuzz/corpus/$target" \
    >"$work/$target/log" 2>&1 || true
  # The smallest set of inputs that keeps all the coverage, old and new; the
  # hand-written seeds (the files not named by a hash) are always kept.
  local merged=$work/$target/merged
  mkdir -p "$merged"
  find "fuzz/corpus/$target" -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' \
    -exec cp {} "$merged/" \;
  "build-sanitize/fuzz/$target" -merge=1 -timeout=20 -rss_limit_mb=4096 \
    "$merged" "fuzz/corpus/$target" "$found" >"$work/$target/merge.log" 2>&1
  rm -rf "fuzz/corpus/$target"
  mv "$merged" "fuzz/corpus/$target"
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  for target in "${targets[@]:i:2}"; do
    echo "fuzz: $target (${limit[*]})" >&2
    campaign "$target" &
  done
  wait
done

status=0
printf '%-16s %12s %10s %10s %8s %9s\n' target executions coverage features corpus findings
for target in "${targets[@]}"; do
  log=$work/$target/log
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' <<<"$last" | awk '{print $2}')
  features=$(grep -o 'ft: [0-9]*' <<<"$last" | awk '{print $2}')
  corpus=$(find "fuzz/corpus/$target" -type f | wc -l)
  findings=$(find "build-sanitize/fuzz/findings/$target" -type f | wc -l)
  ((findings == 0)) || status=1
  printf '%-16s %12s %10s %10s %8s %9s\n' "$target" "$executions" "${coverage:-?}" \
    "${features:-?}" "$corpus" "$findings"
done
exit $status
