#!/usr/bin/env bash
# Installs what is missing, builds the window program (not the tests), and
# opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target seqshift
exec build/app/seqshift
