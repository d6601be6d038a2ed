#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds (default 600), one
# after another, from its seed corpus and what earlier runs found.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
seconds=${1:-600}
bash scripts/setup.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target listing_fuzzer regexp_fuzzer text_fuzzer notation_fuzzer
for fuzzer in listing_fuzzer regexp_fuzzer text_fuzzer notation_fuzzer; do
  corpus=build-sanitize/fuzz/corpus/$fuzzer
  mkdir -p "$corpus"
  echo "fuzz: $fuzzer for $seconds s" >&2
  "build-sanitize/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 "$corpus" "fuzz/corpus/$fuzzer"
done
