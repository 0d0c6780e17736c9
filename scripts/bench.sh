#!/usr/bin/env bash
# Builds the benchmarks and runs them: the text primitives on the host, the launcher under Wine. Each table
# gives every figure next to a baseline measured in the same run, and says which goals are met; the
# launcher's processor time is read from the host. The machine's load is printed before and after each
# part, since other work on the machine slows every figure. The Windows build directory is build/windows
# (build/windows64 where this machine runs no 32-bit programs) unless VORNEX_BENCH_BUILD_DIR names another;
# the sizes are always those of the product, build/windows;
# names given to the script (size, startup, click, launch, close-all) choose the launcher's benchmarks, and
# --runs=N runs them N times over (up to 9) and ends with a table of each goal's ratio in every run and how
# many runs met it: `scripts/bench.sh --runs=3` gives the three runs the goals are judged on. The benchmarks
# start and end client processes: run no tests in the same prefix meanwhile.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" wine

load() { echo "Machine load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5 and 15-minute averages, $(nproc) cores)"; }

# The text primitives and the descriptor rewrites, on the host, optimised.
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$(nproc)" --target text_bench >/dev/null
echo "Text primitives and descriptor rewrites (host):"
load
build/native-release/bench/native/text_bench --benchmark_color=false 2>/dev/null | sed -n '/^| measure/,$p'
echo

# The 32-bit build, or the 64-bit one of the same sources where this machine runs no 32-bit programs.
build_dir=${VORNEX_BENCH_BUILD_DIR:-build/$vornex_preset}
cmake --preset "$vornex_preset" -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target vornex_bench >/dev/null
# The size rows are the product's, the 32-bit build's, whichever build the other rows run.
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target Vornex >/dev/null
# Wine's drive Z: is the host's root.
export VORNEX_PRODUCT_DIR="Z:${root//\//\\}\\build\\windows"
echo "The launcher under Wine ($(basename "$build_dir"); the sizes of build/windows, the product):"
load
status=0
scripts/wine-run.sh "$build_dir/bench/vornex_bench.exe" "$@" || status=$?
load
exit "$status"
