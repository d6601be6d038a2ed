#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test: once in the normal build, then again with AddressSanitizer and
# UndefinedBehaviorSanitizer, with a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
bash scripts/setup.sh
cmake --workflow --preset default
cmake --workflow --preset sanitize
