#!/usr/bin/env bash
# Installs what is missing, builds, and runs seqshift-cli with the given
# arguments (with none, on the sample sequence).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
if (($# == 0)); then set -- "R U B' R B R2 U' R' F R F'"; fi
exec build/cli/seqshift-cli "$@"
