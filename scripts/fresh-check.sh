#!/usr/bin/env bash
# Runs the README's test command the way a new user meets it: in a brand-new
# minimal Debian 12 root (debootstrap, nothing installed but git and sudo), on
# a fresh clone of this repository's HEAD, through chroot with an empty
# environment (no locale, no DISPLAY, a default PATH).
#
#   sudo scripts/fresh-check.sh [--as-user] [WORK-DIR]
#
# --as-user runs it as an ordinary user who installs through sudo instead of
# as root.
# WORK-DIR (default /var/tmp/seqshift-fresh) holds the root, which is made
# anew on every run, and a package cache that later runs reuse. Needs root and
# Debian's mirror; the first run downloads about 1 GB. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

as_user=false
if [[ ${1:-} == --as-user ]]; then
  as_user=true
  shift
fi
work=${1:-/var/tmp/seqshift-fresh}
mirror=${SEQSHIFT_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if ((EUID != 0)); then
  echo "fresh-check: needs root (debootstrap and chroot)" >&2
  exit 1
fi
command -v debootstrap >/dev/null || bash scripts/setup.sh debootstrap

root=$work/root
cache=$work/cache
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

if [[ -e $root ]]; then
  echo "fresh-check: removing the previous root" >&2
  findmnt -rn -o TARGET | grep -F "$root/" | sort -r | xargs -r umount -l
  rm -rf --one-file-system "$root"
fi
mkdir -p "$root" "$cache/debootstrap" "$cache/apt"

echo "fresh-check: debootstrap bookworm into $root" >&2
debootstrap --variant=minbase --include=git,sudo,ca-certificates \
  --cache-dir="$(realpath "$cache/debootstrap")" bookworm "$root" "$mirror" >"$work/debootstrap.log" ||
  {
    tail -n 20 "$work/debootstrap.log" >&2
    exit 1
  }

mount_in_root -t proc proc "$root/proc"
mount_in_root -t sysfs sysfs "$root/sys"
mount_in_root --rbind /dev "$root/dev"
mount_in_root -t tmpfs tmpfs "$root/dev/shm"
# Downloaded .deb files are kept between runs; the packages installed are the
# same as without the cache.
mount_in_root --bind "$cache/apt" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "fresh-check: cloning HEAD ($(git rev-parse --short HEAD))" >&2
git clone -q --no-local "$PWD" "$root/src/seqshift"

started=$SECONDS
if $as_user; then
  # An ordinary user who may use sudo, as on a desktop machine.
  chroot "$root" /usr/sbin/useradd -m -G sudo cuber
  echo 'cuber ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/cuber"
  mv "$root/src/seqshift" "$root/home/cuber/seqshift"
  chroot "$root" chown -R cuber: /home/cuber/seqshift
  who="a sudo user"
  run=(chroot --userspec=cuber:cuber "$root" /usr/bin/env -i HOME=/home/cuber
    /bin/bash -c 'cd ~/seqshift && scripts/test.sh')
else
  who=root
  run=(chroot "$root" /usr/bin/env -i /bin/bash -c 'cd /src/seqshift && scripts/test.sh')
fi

echo "fresh-check: scripts/test.sh as $who, empty environment" >&2
log=$work/test.log
if ! "${run[@]}" </dev/null >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "fresh-check: FAILED as $who after $((SECONDS - started)) s (log: $log)" >&2
  exit 1
fi
grep -E 'tests passed|tests failed' "$log" >&2 || true
echo "fresh-check: passed as $who in $((SECONDS - started)) s (log: $log)"
