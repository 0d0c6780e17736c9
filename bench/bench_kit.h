// What the benchmarks share: a clock, medians, the stand-in fixture outside a test run, and the rows of
// the one table they print.
#pragma once

#include <windows.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/standin_fixture.h"

// Milliseconds on the performance counter.
double NowMs();
// The median; NaN for no samples or when any sample failed (is NaN).
double Median(std::vector<double> samples);

// The pointer, moved as a person's hand would move it, and the middle of a window to move it to.
void MovePointer(POINT screen);
// A press and a release of the left button where the pointer is, queued together.
void PressAndRelease();
POINT CentreOf(HWND window);

// Runs the action and times it from its start until a window of that class and caption exists, watching
// from a second thread, since the action may block (a click settles) long after the window appeared.
// NaN when no such window appears within 10 s.
double TimeUntilWindow(const char* className, const std::string& caption, const std::function<void()>& action);

// The stand-in fixture's install directories and clients, made and removed outside a test run; its
// checks land in the ad hoc test result, which main reports.
class StandinClients : public StandinTest {
public:
    StandinClients() { SetUp(); }
    ~StandinClients() override { TearDown(); }
    using StandinTest::EndAllClients;
    using StandinTest::MakeInstall;
    using StandinTest::Start;
    using StandinTest::StartReady;

private:
    void TestBody() override {}
};

struct BenchRow {
    std::string what;
    std::string measured;
    std::string baseline;
    double ratio;                    // measured / baseline; NaN when a measurement failed
    std::string goal;                // empty when the figure is only reported
    std::optional<double> maxRatio;  // the goal as a number, when it has one
};

std::string Milliseconds(double ms);

std::vector<BenchRow> StartupBench();
std::vector<BenchRow> ClickBench();
std::vector<BenchRow> LaunchBench();
std::vector<BenchRow> CloseAllBench();
std::vector<BenchRow> SizeBench();
