#!/usr/bin/env bash
# Runs a Windows program under the project's own Wine prefix, in the GBK code page (936), on a display:
# the one in DISPLAY, or a private Xvfb started on demand. Used as CMake's cross-compiling emulator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
vornex_ensure_prefix
vornex_ensure_display

# Wine starts its desktop and services from whichever program needs them first, and they inherit that
# program's output. Through a pipe they would keep the caller (ctest) waiting long after the program
# ended, so the output goes to a file and is passed on when the program ends.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
