#!/usr/bin/env bash
# The immutable_marks ctest fixture's clean-up: a test that sets the immutable bit (ImmutableMark) clears it
# itself, but one that crashed leaves it, and its folder could then never be removed. This clears the bit
# in every test folder of the project's Wine prefix. Without root there is nothing to clear.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
users="$WINEPREFIX/drive_c/users"
[ -d "$users" ] || exit 0
find "$users" -maxdepth 6 -type d -name 'vornex-*' -prune -print0 | xargs -0 -r chattr -R -i 2>/dev/null || true
