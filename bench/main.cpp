// Runs the benchmarks (all, or those named on the command line: size, startup, click, launch, close-all)
// under one Wine server and prints one markdown table. Failed checks of the stand-in
// fixture (a client that never showed its window) follow the table. The exit code is 1 when a measurement
// or such a check failed; a missed goal is reported in the table, never as a failure.
#include <algorithm>
#include <cstdio>

#include "bench/bench_kit.h"

namespace {

std::string Ratio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ratio);
    return std::isnan(ratio) ? "failed" : text;
}

std::string Verdict(const BenchRow& row) {
    if (!row.maxRatio) return "-";
    if (std::isnan(row.ratio)) return "failed";
    return row.ratio <= *row.maxRatio ? "met" : "missed";
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, std::vector<BenchRow> (*)()> benches[] = {
        {"size", SizeBench},     {"startup", StartupBench},    {"click", ClickBench},
        {"launch", LaunchBench}, {"close-all", CloseAllBench},
    };
    // Names given on the command line choose benchmarks; none runs them all.
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    std::vector<BenchRow> rows;
    for (const auto& [name, bench] : benches) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end()) continue;
        for (BenchRow& row : bench()) rows.push_back(std::move(row));
    }

    std::printf("| Benchmark | Measured | Baseline (same run) | Ratio | Goal | Goal met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    bool failed = false;
    for (const BenchRow& row : rows) {
        failed |= std::isnan(row.ratio);
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.what.c_str(), row.measured.c_str(),
                    row.baseline.c_str(), Ratio(row.ratio).c_str(), row.goal.empty() ? "-" : row.goal.c_str(),
                    Verdict(row).c_str());
    }

    const testing::TestResult& checks = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    for (int i = 0; i < checks.total_part_count(); ++i) {
        const testing::TestPartResult& part = checks.GetTestPartResult(i);
        if (part.failed()) std::printf("\nfixture check failed: %s\n", part.message());
    }
    return failed || checks.Failed() ? 1 : 0;
}
