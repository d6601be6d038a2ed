#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test: once in the normal build, then again with AddressSanitizer and
# UndefinedBehaviorSanitizer, with a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
# cmake finds itself through PATH to run each step of a workflow. Started with
# an empty environment, bash has a default PATH but does not export it.
[[ $(declare -p PATH) == "declare -x"* ]] ||
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
bash scripts/setup.sh
cmake --workflow --preset default
cmake --workflow --preset sanitize
