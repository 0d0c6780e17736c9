#!/usr/bin/env bash
# Ends the wineservers of this checkout's prefixes (one per code page and display scale the tests use) and
# the Xvfb servers that this checkout started for them (by their recorded pids), so that nothing outlives a
# run. Servers that others started are never touched.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers
for prefix in "$root"/build/wineprefix "$root"/build/wineprefix-* ${VORNEX_WINEPREFIX:+"$VORNEX_WINEPREFIX"}; do
  [ -d "$prefix" ] || continue
  (
    export VORNEX_WINEPREFIX=$prefix
    source "$root/scripts/wine-env.sh"
    wineserver -k 2>/dev/null || true
    vornex_stop_display
  )
done
exit 0
