#!/usr/bin/env bash
# Ends the project's wineserver and the private Xvfb, so that nothing outlives a run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
wineserver -k 2>/dev/null || true
pkill -f "^Xvfb :$vornex_display_number " 2>/dev/null || true
exit 0
