#!/usr/bin/env bash
# The README's "Command line" section names every option the help names.
#   readme_options_test.sh SEQSHIFT-CLI README
set -euo pipefail
cli=$1
readme=$2
section=$(sed -n '/^## Command line$/,/^## /p' "$readme")
missing=0
while read -r option; do
  if ! grep -qF -- "\`$option" <<<"$section"; then
    echo "readme: the Command line section does not name $option" >&2
    missing=1
  fi
done < <("$cli" --help | grep -oE '^ +(-h, )?--[a-z-]*' | sed -E 's/^ +(-h, )?//' | sort -u)
exit "$missing"
