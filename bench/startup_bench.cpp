// Start-up: from process start until the main window is visible and the process idle for input. The
// launcher is timed against two floors, each started and timed exactly as it is: the same-controls floor
// (its own main window, built by the same code, with no skin and no start-up work) and a bare minimal
// window. Runs are taken in turns, so that the machine's load falls on all of them alike.
#include <algorithm>

#include "bench/bench_kit.h"
#include "bench/host_processor_time.h"
#include "core/win32/unique_handle.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kRuns = 15;
constexpr char kMainWindowClass[] = "Vornex.MainWindow";

struct StartupSample {
    double wallMs = NAN;
    double processorMs = NAN;  // the program's own, read from the host when its window is up
};

// Starts the program in its folder, times it until it is idle with its window shown, then closes the window
// and waits for the program to end. NaN when it never got there.
StartupSample TimeToIdleWindow(const std::string& exePath, const std::string& folder, const char* className) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string command = "\"" + exePath + "\"";
    const double start = NowMs();
    if (!::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &started)) {
        return {};
    }
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    ::WaitForInputIdle(process.get(), 10000);
    HWND window = nullptr;
    while ((window = FindProcessWindow(started.dwProcessId, className)) == nullptr && NowMs() - start < 10000) {
        ::Sleep(1);
    }
    StartupSample sample;
    sample.wallMs = NowMs() - start;
    sample.processorMs = HostProcess(exePath).ProcessorMs();
    if (window != nullptr) ::PostMessageA(window, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 1);
        return {};
    }
    return window != nullptr ? sample : StartupSample{};
}

StartupSample TimeLauncher(const LauncherSession& session) {
    return TimeToIdleWindow(session.exePath, session.folder.path, kMainWindowClass);
}

// The first start in a folder also writes the engine beside the exe.
StartupSample TimeFirstLauncherStart() {
    LauncherSession fresh("");  // Vornex.exe alone
    return TimeLauncher(fresh);
}

// A program copied from the build into a fresh folder of its own, as the launcher's first start is.
StartupSample TimeProgram(const char* builtExe, const char* className) {
    TempFolder folder;
    std::string exePath = folder.Path("program.exe");
    ::CopyFileA(BuildPath(builtExe).c_str(), exePath.c_str(), FALSE);
    return TimeToIdleWindow(exePath, folder.path, className);
}

StartupSample TimeSameControlsFloor() { return TimeProgram("bench/same_controls_window.exe", kMainWindowClass); }

StartupSample TimeMinimalWindow() { return TimeProgram("bench/minimal_window.exe", "Vornex.Bench.MinimalWindow"); }

// Medians, which the goals are set on, and the best start, which shows the program's own cost when
// other work on a busy machine hides it from the medians.
struct Figures {
    double wallMs;
    double processorMs;
    double bestWallMs;

    std::string Wall() const { return Milliseconds(wallMs) + " (best " + Milliseconds(bestWallMs) + ")"; }
};

Figures FiguresOf(const std::vector<StartupSample>& samples) {
    std::vector<double> wall, processor;
    for (const StartupSample& sample : samples) {
        wall.push_back(sample.wallMs);
        processor.push_back(sample.processorMs);
    }
    const double median = Median(wall);  // NaN when any start failed; the best start is then unknown too
    return {median, Median(processor), std::isnan(median) ? NAN : *std::min_element(wall.begin(), wall.end())};
}

}  // namespace

std::vector<BenchRow> StartupBench() {
    // Warm-up: the first start of each program loads what later starts find cached, and leaves the
    // launcher's engine beside it for the usual starts.
    LauncherSession usual("");
    TimeLauncher(usual);
    TimeSameControlsFloor();
    TimeMinimalWindow();
    std::vector<StartupSample> launcher, first, floor, minimal;
    for (int run = 0; run < kRuns; ++run) {
        launcher.push_back(TimeLauncher(usual));
        floor.push_back(TimeSameControlsFloor());
        minimal.push_back(TimeMinimalWindow());
        first.push_back(TimeFirstLauncherStart());
    }
    const Figures launcherMs = FiguresOf(launcher), firstMs = FiguresOf(first), floorMs = FiguresOf(floor),
                  minimalMs = FiguresOf(minimal);
    const std::string sameControls = " same-controls floor", bare = " bare minimal window";
    return {
        {"Start-up to idle, visible main window (median of 15)", launcherMs.Wall(), floorMs.Wall() + sameControls,
         launcherMs.wallMs / floorMs.wallMs, "<= 1.05", 1.05},
        {"Start-up to idle, against the bare window", launcherMs.Wall(), minimalMs.Wall() + bare,
         launcherMs.wallMs / minimalMs.wallMs, "<= 1.20", 1.20},
        {"First start in a folder, engine written (median of 15)", firstMs.Wall(), floorMs.Wall() + sameControls,
         firstMs.wallMs / floorMs.wallMs, "<= 1.10", 1.10},
        {"Start-up processor time to idle (host)",
         Milliseconds(launcherMs.processorMs),
         Milliseconds(floorMs.processorMs) + sameControls,
         launcherMs.processorMs / floorMs.processorMs,
         "",
         {}},
        {"Same-controls floor against the bare window",
         floorMs.Wall(),
         minimalMs.Wall() + bare,
         floorMs.wallMs / minimalMs.wallMs,
         "",
         {}},
    };
}
