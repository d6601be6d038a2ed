#!/usr/bin/env bash
# Builds the Debian package with the command the README gives,
# scripts/package.sh, and checks it as a distribution would: its contents,
# its dependencies, lintian, the desktop entry and the AppStream data, the
# manual pages, and that both programs run from it.
#   package_test.sh SOURCE-DIR WORK-DIR
set -euo pipefail
source_dir=$1
work=$2
export LC_ALL=C.UTF-8

failures=0
fail() {
  echo "package test: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
# The package is built as a user builds it, in the source tree's
# build-package/, from nothing left by an earlier build.
rm -rf "$source_dir/build-package"
"$source_dir/scripts/package.sh" >"$work/package.log" 2>&1 || {
  tail -n 40 "$work/package.log" >&2
  echo "package test: scripts/package.sh failed" >&2
  exit 1
}
if grep -q 'warning:' "$work/package.log"; then
  fail "the package build warned:
$(grep -A3 'warning:' "$work/package.log" | head -n 40)"
fi
cp "$source_dir"/build-package/seqshift_*_*.deb "$work/"
debs=("$work"/seqshift_*_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || {
  echo "package test: expected one seqshift_<version>_<arch>.deb in $work" >&2
  exit 1
}
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[[ $(basename "$deb") == "seqshift_${version}_$(dpkg --print-architecture).deb" ]] ||
  fail "file name $(basename "$deb") does not follow seqshift_<version>_<arch>.deb"
[[ $version == 0.6.4.21 ]] || fail "version $version"

# Contents: exactly these files.
id=io.github.seqshift.Seqshift
expected=(
  ./usr/bin/seqshift
  ./usr/bin/seqshift-cli
  ./usr/lib/x86_64-linux-gnu/seqshift/seqshift-png.so
  ./usr/share/applications/$id.desktop
  ./usr/share/doc/seqshift/changelog.gz
  ./usr/share/doc/seqshift/copyright
  ./usr/share/icons/hicolor/scalable/apps/$id.svg
  ./usr/share/man/man1/seqshift-cli.1.gz
  ./usr/share/man/man1/seqshift.1.gz
  ./usr/share/metainfo/$id.metainfo.xml
  ./usr/share/seqshift/names/cmll.names
  ./usr/share/seqshift/names/coll.names
  ./usr/share/seqshift/names/f2l.names
  ./usr/share/seqshift/names/oll.names
  ./usr/share/seqshift/names/pll.names
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $actual == "$wanted" ]] || fail "contents differ from the expected list:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libpcre2-16-0 qt6-qpa-plugins fonts-liberation fonts-ipafont-gothic; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

# Lintian: no error and no warning.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true)
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
  fail "lintian:
$lintian_out"
fi

# The installed files, from a throwaway root.
root=$work/root
dpkg-deb -x "$deb" "$root"
for program in seqshift seqshift-cli; do
  binary=$root/usr/bin/$program
  out=$(env -u DISPLAY "$binary" --version 2>&1) || fail "$program --version failed: $out"
  [[ $out == "seqshift $version" ]] || fail "$program --version printed '$out'"
  file -b "$binary" | grep -q ', stripped' || fail "$program is not stripped"
  if readelf -d "$binary" | grep -qE 'RPATH|RUNPATH'; then fail "$program has an RPATH"; fi
done
# The command line finds its PNG module where the package puts it.
out=$(env -u DISPLAY "$root/usr/bin/seqshift-cli" --export="$work/png" --export-format=png --set=pll \
  </dev/null 2>&1) || fail "seqshift-cli --export-format=png failed: $out"
file -b "$work/png/PLL-T.png" | grep -q "PNG image data, 260 x 260" || fail "no PNG picture: $out"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
for size in 16 22 24 32 48 64 128 256; do
  file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" |
    grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is not ${size}x${size}"
done

# Manual pages: render without a groff warning and name every option of --help.
for program in seqshift seqshift-cli; do
  page=$root/usr/share/man/man1/$program.1.gz
  rendered=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$work/$program.man.err" |
    col -b) || fail "man $program failed"
  [[ -s $work/$program.man.err ]] && fail "man $program warned: $(cat "$work/$program.man.err")"
  options=$(env -u DISPLAY "$root/usr/bin/$program" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' |
    tr -d ' ,' | sort -u)
  [[ -n $options ]] || fail "$program --help lists no option"
  for option in $options; do
    grep -qF -- "$option" <<<"$rendered" || fail "man $program does not mention $option"
  done
done

if ((failures > 0)); then
  echo "package test: $failures failures" >&2
  exit 1
fi
echo "package test: $(basename "$deb"): contents, dependencies, lintian, desktop entry, AppStream, icons, manual pages and both programs"
