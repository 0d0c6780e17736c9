#!/usr/bin/env bash
# The short_read ctest fixture: a folder mapped as a drive of the Wine prefix in $WINEPREFIX that holds
# backing\install\META-INF\AIR\application.xml (a descriptor with the client's own id) and, at disk\, a file
# system of its own over backing\ (short_read_fs.py) whose reads of application.xml fail past their first 96
# bytes, while writes, new files and renames go through. Mounting it needs root and /dev/fuse; without them
# the set-up maps no drive and the test skips itself. The clean-up unmounts it and ends the file system's
# process, also after a run that was cut short.
# Usage: short_read_fixture.sh setup|cleanup FOLDER DRIVE_LETTER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
action=$1 folder=$2 drive=${3,,}
link="$WINEPREFIX/dosdevices/$drive:"
disk=$folder/disk backing=$folder/backing pid_file=$folder.pid
readable_bytes=96

# Also a mount whose process has gone, which no longer answers a look at the folder.
mounted() { awk -v disk="$disk" '$2 == disk { found = 1 } END { exit !found }' /proc/mounts; }

cleanup() {
  rm -f "$link"
  # The file system's process ends when it is unmounted; one that hangs, or whose disk is held, is ended
  # all the same.
  if mounted; then umount "$disk" 2>/dev/null || umount -l "$disk"; fi
  if [ -f "$pid_file" ]; then
    local pid
    pid=$(cat "$pid_file")
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    rm -f "$pid_file"
  fi
  rm -rf "$folder" "$folder.log"
}

setup() {
  cleanup  # left over from a run that was cut short
  vornex_ensure_prefix
  if [ "$(id -u)" != 0 ] || [ ! -c /dev/fuse ]; then
    echo "short_read_fixture: mounting a file system needs root and /dev/fuse; the short-read test will skip"
    return 0
  fi
  mkdir -p "$disk" "$backing/install/META-INF/AIR"
  # 96 bytes take the reader past the id: a read cut there still holds a descriptor that can be rewritten.
  printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<application>' '  <id>com.example.chat</id>' \
    '  <filename>Tavrik</filename>' '  <versionNumber>1.0.0</versionNumber>' '</application>' \
    >"$backing/install/META-INF/AIR/application.xml"
  # Started apart from the test run's pipes and lock, which it would otherwise hold open while it runs.
  setsid /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/short_read_fs.py" "$backing" "$disk" "$readable_bytes" \
    </dev/null >"$folder.log" 2>&1 9>&- &
  echo $! >"$pid_file"
  for _ in $(seq 100); do mounted && break; sleep 0.1; done
  if ! mounted; then
    echo "short_read_fixture: the file system did not mount:" >&2
    cat "$folder.log" >&2
    cleanup
    return 1
  fi
  ln -sfn "$folder" "$link"
}

case $action in
  setup) setup ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup FOLDER DRIVE_LETTER" >&2; exit 2 ;;
esac
