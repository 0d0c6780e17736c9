// Runs the benchmarks (all, or those named on the command line: size, startup, click, launch, close-all)
// under one Wine server and prints one markdown table. With --runs=N (N from 1 to 9) they are run N times
// over, each run printing its table, and a last table gives every goal's ratio in each run and in how many
// runs it was met. Failed checks of the stand-in fixture (a client that never showed its window) follow the
// tables. The exit code is 1 when a measurement or such a check failed, or the arguments are not understood;
// a missed goal is reported in the tables, never as a failure.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "bench/bench_kit.h"

namespace {

constexpr std::string_view kRunsOption = "--runs=";

std::string Ratio(double ratio, const char* format = "%.3f") {
    char text[32];
    std::snprintf(text, sizeof text, format, ratio);
    return std::isnan(ratio) ? "failed" : text;
}

bool Met(const BenchRow& row) { return !std::isnan(row.ratio) && row.ratio <= *row.maxRatio; }

std::string Verdict(const BenchRow& row) {
    if (!row.maxRatio) return "-";
    if (std::isnan(row.ratio)) return "failed";
    return Met(row) ? "met" : "missed";
}

void PrintTable(const std::vector<BenchRow>& rows) {
    std::printf("| Benchmark | Measured | Baseline (same run) | Ratio | Goal | Goal met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const BenchRow& row : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.what.c_str(), row.measured.c_str(),
                    row.baseline.c_str(), Ratio(row.ratio).c_str(), row.goal.empty() ? "-" : row.goal.c_str(),
                    Verdict(row).c_str());
    }
}

// The row of that name in a run; null when the run has none (its benchmark failed before measuring it).
const BenchRow* RowNamed(const std::vector<BenchRow>& rows, const std::string& what) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const BenchRow& row) { return row.what == what; });
    return found == rows.end() ? nullptr : &*found;
}

// One line per goal: its ratio in every run, and how many runs met it.
void PrintGoalsMet(const std::vector<std::vector<BenchRow>>& runs) {
    std::vector<const BenchRow*> goals;
    for (const std::vector<BenchRow>& rows : runs) {
        for (const BenchRow& row : rows) {
            const bool listed = std::any_of(goals.begin(), goals.end(),
                                            [&](const BenchRow* goal) { return goal->what == row.what; });
            if (row.maxRatio && !listed) goals.push_back(&row);
        }
    }
    std::printf("| Goal |");
    for (size_t run = 1; run <= runs.size(); ++run) std::printf(" Run %zu |", run);
    std::printf(" Met |\n|---|");
    for (size_t run = 0; run <= runs.size(); ++run) std::printf("---|");
    std::printf("\n");
    for (const BenchRow* goal : goals) {
        std::printf("| %s, %s |", goal->what.c_str(), goal->goal.c_str());
        int met = 0;
        for (const std::vector<BenchRow>& rows : runs) {
            const BenchRow* row = RowNamed(rows, goal->what);
            std::printf(" %s |", row ? Ratio(row->ratio, "%.2f").c_str() : "failed");
            met += row && Met(*row) ? 1 : 0;
        }
        std::printf(" %d of %zu |\n", met, runs.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, std::vector<BenchRow> (*)()> benches[] = {
        {"size", SizeBench},     {"startup", StartupBench},    {"click", ClickBench},
        {"launch", LaunchBench}, {"close-all", CloseAllBench},
    };
    int runCount = 1;
    // Names given on the command line choose benchmarks; none runs them all.
    std::vector<std::string> chosen;
    for (std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (!argument.starts_with(kRunsOption)) {
            chosen.emplace_back(argument);
            continue;
        }
        const std::string_view count = argument.substr(kRunsOption.size());
        if (count.size() != 1 || count[0] < '1' || count[0] > '9') {
            std::fprintf(stderr, "%s wants a number of runs from 1 to 9\n", std::string(kRunsOption).c_str());
            return 1;
        }
        runCount = count[0] - '0';
    }

    std::vector<std::vector<BenchRow>> runs;
    bool failed = false;
    for (int run = 1; run <= runCount; ++run) {
        std::vector<BenchRow> rows;
        for (const auto& [name, bench] : benches) {
            if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end()) continue;
            for (BenchRow& row : bench()) rows.push_back(std::move(row));
        }
        if (runCount > 1) std::printf("Run %d of %d:\n\n", run, runCount);
        PrintTable(rows);
        std::printf("\n");
        for (const BenchRow& row : rows) failed |= std::isnan(row.ratio);
        runs.push_back(std::move(rows));
    }
    if (runCount > 1) PrintGoalsMet(runs);

    const testing::TestResult& checks = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    for (int i = 0; i < checks.total_part_count(); ++i) {
        const testing::TestPartResult& part = checks.GetTestPartResult(i);
        if (part.failed()) std::printf("\nfixture check failed: %s\n", part.message());
    }
    return failed || checks.Failed() ? 1 : 0;
}
