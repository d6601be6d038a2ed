#!/usr/bin/env bash
# Runs the README's test command the way a new user meets it: in a brand-new
# minimal Debian 12 root (debootstrap, nothing installed but git and sudo), on
# a fresh clone of this repository's HEAD, through chroot with an empty
# environment (no locale, no DISPLAY, a default PATH).
#
#   sudo scripts/fresh-check.sh [--as-user] [--package] [WORK-DIR]
#
# --as-user  runs it as an ordinary user who installs through sudo, not as root.
# --package  then builds the Debian package there with scripts/package.sh and
#            installs it with apt into a second brand-new root, where the
#            programs, the menu entry and the manual pages must work.
# WORK-DIR (default /var/tmp/seqshift-fresh) holds the roots, made anew on
# every run, and a package cache that later runs reuse. Needs root and
# Debian's mirror; the first run downloads about 1 GB. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

as_user=false
package=false
while [[ ${1:-} == --* ]]; do
  case $1 in
    --as-user) as_user=true ;;
    --package) package=true ;;
    *)
      echo "fresh-check: unknown option $1" >&2
      exit 2
      ;;
  esac
  shift
done
work=${1:-/var/tmp/seqshift-fresh}
mirror=${SEQSHIFT_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if ((EUID != 0)); then
  echo "fresh-check: needs root (debootstrap and chroot)" >&2
  exit 1
fi
command -v debootstrap >/dev/null || bash scripts/setup.sh debootstrap
cache=$work/cache
mkdir -p "$cache/debootstrap" "$cache/apt"

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap unmount_all EXIT
mount_in_root() { # mount-arguments... target
  mount "$@"
  mounted+=("${!#}")
}

# make_root DIR: a minimal Debian 12 with git and sudo, ready for chroot.
make_root() {
  local root=$1
  if [[ -e $root ]]; then
    findmnt -rn -o TARGET | { grep -F "$root/" || true; } | sort -r | xargs -r umount -l
    rm -rf --one-file-system "$root"
  fi
  mkdir -p "$root"
  echo "fresh-check: debootstrap bookworm into $root" >&2
  debootstrap --variant=minbase --include=git,sudo,ca-certificates \
    --cache-dir="$(realpath "$cache/debootstrap")" bookworm "$root" "$mirror" \
    >"$root.debootstrap.log" || {
    tail -n 20 "$root.debootstrap.log" >&2
    exit 1
  }
  mount_in_root -t proc proc "$root/proc"
  mount_in_root -t sysfs sysfs "$root/sys"
  mount_in_root --rbind /dev "$root/dev"
  mount_in_root -t tmpfs tmpfs "$root/dev/shm"
  # Downloaded .deb files are kept between runs; what is installed is the
  # same as without the cache.
  mount_in_root --bind "$cache/apt" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# in_root ROOT LOG COMMAND [USER]: runs COMMAND with bash in ROOT with an
# empty environment, its output in LOG; shows the end of LOG if it fails.
in_root() {
  local root=$1 log=$2 command=$3 user=${4:-}
  local run=(chroot "$root" /usr/bin/env -i /bin/bash -c "$command")
  [[ -n $user ]] && run=(chroot --userspec="$user:$user" "$root" /usr/bin/env -i
    "HOME=/home/$user" /bin/bash -c "$command")
  if ! "${run[@]}" </dev/null >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fresh-check: FAILED: $command (log: $log)" >&2
    exit 1
  fi
}

root=$work/root
make_root "$root"
source_dir=/src/seqshift
user=""
if $as_user; then
  # An ordinary user who may use sudo, as on a desktop machine.
  user=cuber
  source_dir=/home/cuber/seqshift
  chroot "$root" /usr/sbin/useradd -m -G sudo cuber
  echo 'cuber ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/cuber"
fi
echo "fresh-check: cloning HEAD ($(git rev-parse --short HEAD))" >&2
git clone -q --no-local "$PWD" "$root$source_dir"
[[ -n $user ]] && chroot "$root" chown -R "$user:" "$source_dir"

started=$SECONDS
echo "fresh-check: scripts/test.sh as ${user:-root}, empty environment" >&2
in_root "$root" "$work/test.log" "cd $source_dir && scripts/test.sh" "$user"
grep -E 'tests passed' "$work/test.log" >&2 || true
echo "fresh-check: scripts/test.sh passed in $((SECONDS - started)) s" >&2

if $package; then
  echo "fresh-check: scripts/package.sh" >&2
  in_root "$root" "$work/package.log" "cd $source_dir && scripts/package.sh" "$user"
  deb=$(ls "$root$source_dir"/build-package/seqshift_*.deb)

  target=$work/install-root
  make_root "$target"
  cp "$deb" "$target/tmp/"
  echo "fresh-check: apt install $(basename "$deb") into a new root" >&2
  # A desktop has the manual page reader and an X server; the virtual one
  # stands in for it here.
  # A user's shell has a PATH; the rest of the environment stays empty.
  local_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  in_root "$target" "$work/install.log" "export PATH=$local_path && apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q man-db xvfb xauth /tmp/$(basename "$deb")"
  in_root "$target" "$work/installed.log" "export PATH=$local_path"'
    set -e
    seqshift-cli --version
    seqshift --version
    seqshift-cli "R U R'"'"' U'"'"'"
    man -w seqshift-cli
    MANWIDTH=80 man seqshift-cli | grep -q "list cube move sequences"
    grep -q "^Exec=seqshift$" /usr/share/applications/io.github.seqshift.Seqshift.desktop
    test -f /usr/share/icons/hicolor/48x48/apps/io.github.seqshift.Seqshift.png
    # The window opens and stays open until it is stopped.
    status=0
    timeout 10 xvfb-run -a seqshift || status=$?
    test "$status" = 124'
  cat "$work/installed.log" >&2
  echo "fresh-check: the package installs, runs and has its manual pages" >&2
fi
echo "fresh-check: passed"
