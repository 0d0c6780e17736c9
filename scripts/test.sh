#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, the check that every library is loaded by full
# path, the host suite (sanitizers on), a short fuzz run of each target, the Windows suites under Wine (unit,
# engine and end-to-end tests on the real launcher exe) on a display of this run's own, and the check that two
# release builds give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" wine

scripts/check-format.sh
scripts/check-library-loads.sh

jobs=$(nproc)
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"
VORNEX_FUZZ_SEED=1 scripts/fuzz.sh 30

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
ctest --preset windows

scripts/release.sh --check
