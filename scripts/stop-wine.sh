#!/usr/bin/env bash
# Ends the prefix's wineserver and the Xvfb that this checkout started for it (by its recorded pid), so that
# nothing outlives a run. Servers that others started are never touched.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
wineserver -k 2>/dev/null || true
vornex_stop_display
exit 0
