#!/usr/bin/env bash
# Builds the benchmarks and runs them: the text primitives on the host, the launcher under Wine. Each table
# gives every figure next to a baseline measured in the same run. The Windows build directory is
# build/windows unless VORNEX_BENCH_BUILD_DIR names another. The benchmarks start and end client
# processes: run no tests in the same prefix meanwhile.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" wine

# The text primitives and the descriptor rewrites, on the host, optimised.
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$(nproc)" --target text_bench >/dev/null
echo "Text primitives and descriptor rewrites (host):"
build/native-release/bench/native/text_bench --benchmark_color=false 2>/dev/null | sed -n '/^| measure/,$p'
echo

build_dir=${VORNEX_BENCH_BUILD_DIR:-build/windows}
cmake --preset windows -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target vornex_bench >/dev/null
echo "The launcher under Wine:"
scripts/wine-run.sh "$build_dir/bench/vornex_bench.exe"
