#!/usr/bin/env bash
# Runs a Windows program under the project's own Wine prefix, in the GBK code page (936), on the prefix's own
# display (see wine-env.sh). Used as CMake's cross-compiling emulator: CTest calls it once per test program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
vornex_ensure_prefix
vornex_ensure_display

# Wine starts its desktop and services from whichever program needs them first, and they inherit that
# program's output. Through a pipe they would keep the caller (ctest) waiting long after the program
# ended, so the output goes to a file and is passed on when the program ends.
output=$(mktemp)
# A GoogleTest program also writes its own verdict, after its last test has run.
verdict=$(mktemp --suffix=.xml)
trap 'rm -f "$output" "$verdict"' EXIT
rm -f "$verdict"
status=0
GTEST_OUTPUT="xml:Z:${verdict//\//\\}" wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"

# A status above 128 is a signal that ended the Linux process of the program. Our own faults never end so:
# Wine turns them into Windows exceptions, and the program ends with the exception's code. Wine 8 itself
# now and then takes SIGSEGV while a program is ending. When the program had written its complete verdict
# by then, that verdict is the result, and the signal is shown; otherwise the signal is the result.
if [ "$status" -gt 128 ] && [ -s "$verdict" ] && [ "$(tail -n 1 "$verdict" | tr -d '\r')" = "</testsuites>" ]; then
  echo "wine-run: wine ended by signal $((status - 128)) after the program had written its verdict; judged by the verdict" >&2
  if grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"' "$verdict" || ! grep -q '<testsuites [^>]*failures=' "$verdict"; then
    status=0
  else
    status=1
  fi
fi
exit "$status"
