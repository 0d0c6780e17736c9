#!/usr/bin/env bash
# Runs a Windows program under the project's own Wine prefix, in the GBK code page (936), on a display:
# the one in DISPLAY, or a private Xvfb started on demand. Used as CMake's cross-compiling emulator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
vornex_ensure_prefix
vornex_ensure_display
exec wine "$@"
