#!/usr/bin/env bash
# The command line and the core build where Qt is not installed: configured
# with Qt out of reach, the build names no Qt target, and no source of what
# it builds includes a Qt header. (Compiling it all again would prove no
# more: every target's libraries are checked when the build is generated.)
#   qt_free_build_test.sh SOURCE-DIR WORK-DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
cmake -S "$source_dir" -B "$work" -G Ninja -DSEQSHIFT_BUILD_WINDOW=OFF -DSEQSHIFT_BUILD_TESTS=OFF \
  -DSEQSHIFT_BUILD_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >"$work.log" 2>&1 || {
  cat "$work.log" >&2
  echo "qt-free build: cmake failed without Qt" >&2
  exit 1
}
failures=0
if grep -qi 'qt6' "$work/build.ninja"; then
  echo "qt-free build: the build still names Qt:" >&2
  grep -oi '[^ ]*qt6[^ ]*' "$work/build.ninja" | sort -u | head >&2
  failures=1
fi
for target in seqshift-cli seqshift_sheet seqshift_cube seqshift_calc seqshift_regexp; do
  grep -q "build .*$target" "$work/build.ninja" || {
    echo "qt-free build: no $target" >&2
    failures=1
  }
done
# The PNG module is the command line's one use of Qt, loaded only when asked.
included=$(cd "$source_dir" && grep -lE '^#include <(Q|qt)' -r calc regexp cube sheet cli |
  grep -v '^cli/PngModule.cpp$' || true)
if [[ -n $included ]]; then
  echo "qt-free build: these include Qt: $included" >&2
  failures=1
fi
exit "$failures"
