#!/usr/bin/env bash
# Fuzzes the descriptor rewriting and the text primitives on the host with sanitizers on.
# Usage: scripts/fuzz.sh [seconds]   (default 600; the test command runs a short pass with a fixed seed,
# VORNEX_FUZZ_SEED=1)
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The corpus grows in the build folder; the seeds in the tree stay as they are.
corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/artifacts
build/fuzz/tests/fuzz/descriptor_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 -dict=tests/fuzz/descriptor.dict -seed="${VORNEX_FUZZ_SEED:-0}" \
  -artifact_prefix=build/fuzz/artifacts/ "$corpus" tests/fuzz/seeds 2>&1 | grep -E '^(stat::number_of_executed_units|Done|==)|ERROR|SUMMARY' || true
# A finding leaves its input in the artifacts folder.
if compgen -G 'build/fuzz/artifacts/*' >/dev/null; then
  echo "fuzz: inputs that fail are in build/fuzz/artifacts" >&2
  exit 1
fi
