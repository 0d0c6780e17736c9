#!/usr/bin/env bash
# Runs a Windows program under the project's own Wine prefix, in the GBK code page (936), on the prefix's own
# display (see wine-env.sh). Used as CMake's cross-compiling emulator: CTest calls it once per test program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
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
GTEST_OUTPUT="xml:Z:${verdict//\//\\}" "$vornex_wine" "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"

# How a run is judged. Our own faults never end the Linux process by a signal: Wine turns them into Windows
# exceptions, says "wine: Unhandled ..." and has its debugger write a backtrace; the program then ends with
# the exception's code, or now and then with 0 (Wine's debugger ends it so), so that line alone tells. Wine 8
# itself now and then takes SIGSEGV while a program is ending, which gives a status above 128: when a
# GoogleTest program had written its complete verdict by then, that verdict is the result and the signal is
# only shown. And a GoogleTest program that ended without its verdict did not run to its end.
gtest_run=false
for argument in "$@"; do [[ $argument == --gtest_* ]] && gtest_run=true; done
verdict_complete=false
[ -s "$verdict" ] && [ "$(tail -n 1 "$verdict" | tr -d '\r')" = "</testsuites>" ] && verdict_complete=true

if grep -q '^wine: Unhandled' "$output"; then
  echo "wine-run: a program faulted (see the backtrace above)" >&2
  [ "$status" = 0 ] && status=1
elif $gtest_run && [ "$status" -gt 128 ] && $verdict_complete; then
  echo "wine-run: wine ended by signal $((status - 128)) after the program had written its verdict; judged by the verdict" >&2
  if grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"' "$verdict" || ! grep -q '<testsuites [^>]*failures=' "$verdict"; then
    status=0
  else
    status=1
  fi
elif $gtest_run && [ "$status" = 0 ] && ! $verdict_complete; then
  echo "wine-run: the program ended without GoogleTest's verdict: it did not run to its end" >&2
  status=1
fi
exit "$status"
