// Start-up: from process start until the main window is visible and the process idle for input, for the
// launcher and for a minimal Win32 program, each in a fresh folder of its own, runs taken in turns.
#include "bench/bench_kit.h"
#include "core/win32/unique_handle.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kRuns = 15;

HWND VisibleWindowOf(DWORD processId, const char* className) {
    HWND window = ::FindWindowA(className, nullptr);
    DWORD owner = 0;
    if (window != nullptr) ::GetWindowThreadProcessId(window, &owner);
    return owner == processId && ::IsWindowVisible(window) ? window : nullptr;
}

// Starts the program in its folder, times it until it is idle with its window shown, then closes the window
// and waits for the program to end. NaN when it never got there.
double TimeToIdleWindow(const std::string& exePath, const std::string& folder, const char* className) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string command = "\"" + exePath + "\"";
    const double start = NowMs();
    if (!::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &started)) {
        return NAN;
    }
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    ::WaitForInputIdle(process.get(), 10000);
    HWND window = nullptr;
    while ((window = VisibleWindowOf(started.dwProcessId, className)) == nullptr && NowMs() - start < 10000) {
        ::Sleep(1);
    }
    const double elapsed = NowMs() - start;
    if (window != nullptr) ::PostMessageA(window, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 1);
        return NAN;
    }
    return window != nullptr ? elapsed : NAN;
}

double TimeLauncher(const LauncherSession& session) {
    return TimeToIdleWindow(session.exePath, session.folder.path, "Vornex.MainWindow");
}

// The first start in a folder also writes the engine beside the exe.
double TimeFirstLauncherStart() {
    LauncherSession fresh("");  // Vornex.exe alone
    return TimeLauncher(fresh);
}

double TimeMinimalWindow() {
    TempFolder folder;
    std::string exePath = folder.Path("minimal_window.exe");
    ::CopyFileA(BuildPath("bench/minimal_window.exe").c_str(), exePath.c_str(), FALSE);
    return TimeToIdleWindow(exePath, folder.path, "Vornex.Bench.MinimalWindow");
}

}  // namespace

std::vector<BenchRow> StartupBench() {
    // Warm-up: the first start of each program loads what later starts find cached, and leaves the
    // launcher's engine beside it for the usual starts.
    LauncherSession usual("");
    TimeLauncher(usual);
    TimeMinimalWindow();
    std::vector<double> launcher, first, minimal;
    for (int run = 0; run < kRuns; ++run) {
        launcher.push_back(TimeLauncher(usual));
        minimal.push_back(TimeMinimalWindow());
        first.push_back(TimeFirstLauncherStart());
    }
    const double launcherMs = Median(launcher), firstMs = Median(first), minimalMs = Median(minimal);
    return {{"Start-up to idle, visible main window (median of 15)", Milliseconds(launcherMs),
             Milliseconds(minimalMs) + " minimal Win32 window", launcherMs / minimalMs, "<= 1.2x", 1.2},
            {"First start in a folder, engine written (median of 15)", Milliseconds(firstMs),
             Milliseconds(minimalMs) + " minimal Win32 window", firstMs / minimalMs, "", std::nullopt}};
}
