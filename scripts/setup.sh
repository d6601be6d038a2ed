#!/usr/bin/env bash
# Installs the Debian packages that seqshift needs to build, run and test,
# and only those that are missing. Safe to run again at any time.
set -euo pipefail

packages=(
  # build: make too, for cmake's default generator in a plain build
  g++ cmake ninja-build make pkgconf
  libpcre2-dev
  # the export's cases.json
  nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev
  # the window's translations: Linguist's tools to build ours, Qt's own
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  # the tests' and fuzzers' parser of the pictures and sheets
  libxml2-dev
  # manual pages from --help, icons from the SVG, the Debian package
  help2man librsvg2-bin dpkg-dev file
  # the window's fonts; and for the tests, fallback fonts most desktops
  # have (Ghostscript's, LibreOffice's), whose taller glyphs the fields'
  # lines must follow as Qt's do
  fonts-liberation fonts-ipafont-gothic fonts-droid-fallback fonts-noto-mono
  # tests: a virtual display and its tools, a browser for the pictures and
  # a reader of the pages it prints, the sanitized build, the package's checks
  xvfb xauth xdotool xclip libxcb1-dev chromium poppler-utils
  # what assistive tools hear: a D-Bus session and the accessibility bus
  dbus-daemon at-spi2-core
  clang libclang-rt-14-dev
  lintian desktop-file-utils appstream man-db
)
# Callers may ask for more, such as the benchmark script's tools.
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || {
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  }
  sudo=(sudo)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
