#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, the check that every library is loaded by full
# path, the check that includes point down the layers, the host suite (sanitizers on), a short fuzz run of each
# target, the Windows suites under Wine (unit, engine and end-to-end tests on the real launcher exe) on a
# display of this run's own, and the check that two release builds give the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" wine

scripts/check-format.sh
scripts/check-library-loads.sh
# No cycle between folders, and no include that reaches a layer above its own: the graph is shown when not.
graph=$(scripts/include-graph.sh) || { echo "$graph" >&2; exit 1; }

jobs=$(nproc)
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"
VORNEX_FUZZ_SEED=1 scripts/fuzz.sh 30

# The product is the 32-bit build: it is always built. Its Windows suites run where 32-bit programs run;
# elsewhere the same suites run on the 64-bit build of the same sources (see wine/prefix.sh).
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
# Every function the product imports exists in Windows 7 SP1, the oldest Windows it supports.
tests/imports/check_imports.sh i686-w64-mingw32-objdump tests/imports/windows7-sp1.txt build/windows/Vornex.exe \
  build/windows/SkinH_EL.dll
# The 32-bit engine draws the pixels the 64-bit one draws: no floating point in it, whose rounding would differ.
scripts/check-no-x87.sh i686-w64-mingw32-objdump build/windows/SkinH_EL.dll
# Each build's manifest names the processor it was built for.
check_manifest() {
  local named
  named=$(grep -aoP '<assemblyIdentity [^>]*processorArchitecture="\K[^"]*' "$1" || true)
  [ "$named" = "$2" ] || { echo "test: the manifest of $1 names '$named', not $2" >&2; exit 1; }
}
check_manifest build/windows/Vornex.exe x86
if [ "$vornex_preset" != windows ]; then
  echo "test: this machine runs no 32-bit programs; the Windows suites run on the 64-bit build ($vornex_preset)"
  cmake --preset "$vornex_preset" >/dev/null
  cmake --build --preset "$vornex_preset" -j "$jobs"
  check_manifest "build/$vornex_preset/Vornex.exe" amd64
fi
ctest --preset "$vornex_preset"

scripts/release.sh --check
