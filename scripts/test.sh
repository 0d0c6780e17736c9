#!/usr/bin/env bash
# Builds everything and runs every test: the host suite (sanitizers on), a short fuzz run, and the Windows
# suites under Wine (unit, engine and end-to-end tests on the real launcher exe).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
source scripts/wine-env.sh
trap 'scripts/stop-wine.sh' EXIT

jobs=$(nproc)
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"
VORNEX_FUZZ_SEED=1 scripts/fuzz.sh 30

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
ctest --preset windows
