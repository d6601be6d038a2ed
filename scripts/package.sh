#!/usr/bin/env bash
# Builds the Debian package in Release with Debian's hardening flags and writes
# it to build-package/seqshift_<version>_<arch>.deb. Install it with
#   sudo apt install ./build-package/seqshift_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
bash scripts/setup.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package
(cd build-package && cpack -G DEB)
ls build-package/seqshift_*.deb
