#!/usr/bin/env bash
# Fuzzes, on the host with sanitizers on, the descriptor rewriting with the text primitives, and the skin
# engine's parser, each for half the time.
# Usage: scripts/fuzz.sh [seconds]   (default 600 in all; the test command runs a short pass with a fixed seed,
# VORNEX_FUZZ_SEED=1)
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/artifacts

# target, longest input, seed folder: each corpus grows in the build folder; the seeds stay as they are.
run() {
  local target=$1 max_len=$2 seeds=$3
  mkdir -p "build/fuzz/corpus-$target"
  echo "fuzz: $target"
  "build/fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$((seconds / 2))" -max_len="$max_len" -print_final_stats=1 \
    -dict="tests/fuzz/$target.dict" -seed="${VORNEX_FUZZ_SEED:-0}" -artifact_prefix="build/fuzz/artifacts/$target-" \
    "build/fuzz/corpus-$target" "$seeds" 2>&1 | grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|==)|INFO: seed corpus|ERROR|SUMMARY' || true
}
run descriptor 4096 tests/fuzz/seeds
# Skins up to the parser's limit of 64 KiB and a little over it; the 33 skins the launcher carries as seeds.
run skin 66000 resources/skins

# A finding leaves its input in the artifacts folder.
if compgen -G 'build/fuzz/artifacts/*' >/dev/null; then
  echo "fuzz: inputs that fail are in build/fuzz/artifacts" >&2
  exit 1
fi
