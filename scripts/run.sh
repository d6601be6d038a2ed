#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
# cmake finds itself through PATH to run each step of a workflow. Started with
# an empty environment, bash has a default PATH but does not export it.
[[ $(declare -p PATH) == "declare -x"* ]] ||
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/app/seqshift
