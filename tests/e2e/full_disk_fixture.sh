#!/usr/bin/env bash
# The full_disk ctest fixture: a 1 MiB tmpfs holding a client descriptor with the id 5, filled until no block
# is left and mapped as a drive of the Wine prefix in $WINEPREFIX. Mounting needs root; without it the set-up
# maps no drive and the test skips itself.
# Usage: full_disk_fixture.sh setup|cleanup MOUNT_DIR DRIVE_LETTER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
action=$1 mount_dir=$2 drive=${3,,}
link="$WINEPREFIX/dosdevices/$drive:"

cleanup() {
  rm -f "$link"
  # A process still holding a file there would keep the disk busy: detach it all the same.
  if mountpoint -q "$mount_dir"; then umount "$mount_dir" || umount -l "$mount_dir"; fi
  if [ -d "$mount_dir" ]; then rmdir "$mount_dir"; fi
}

setup() {
  cleanup  # left over from a run that was cut short
  vornex_ensure_prefix
  mkdir -p "$mount_dir"
  if ! mount -t tmpfs -o size=1m vornex-full-disk "$mount_dir"; then
    rmdir "$mount_dir"
    echo "full_disk_fixture: could not mount a tmpfs (needs root); the full-disk test will skip"
    return 0
  fi
  mkdir -p "$mount_dir/install/META-INF/AIR"
  printf '<?xml version="1.0" encoding="utf-8"?>\r\n<application>\r\n  <id>5</id>\r\n</application>\r\n' \
    >"$mount_dir/install/META-INF/AIR/application.xml"
  # tmpfs hands out whole pages: once dd meets "no space left", no new file can hold a single byte.
  if dd if=/dev/zero of="$mount_dir/filler" bs=4096 2>/dev/null; then
    echo "full_disk_fixture: the disk never filled" >&2
    return 1
  fi
  local available
  available=$(df --output=avail -B1 "$mount_dir" | tail -n 1 | tr -d ' ')
  if [ "$available" != 0 ]; then
    echo "full_disk_fixture: $available bytes still free" >&2
    return 1
  fi
  ln -sfn "$mount_dir" "$link"
}

case $action in
  setup) setup ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup MOUNT_DIR DRIVE_LETTER" >&2; exit 2 ;;
esac
