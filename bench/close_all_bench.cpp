// Close-all of 20 clients: a real click on the close-all button until no client is left, against the
// 100 ms pause that the launcher makes after each client by design; and the launcher's processor time
// meanwhile, as a share of that wall time.
#include "bench/bench_kit.h"
#include "process/process_lookup.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kClients = 20;
constexpr int kRuns = 5;

// User and kernel time of the process so far.
double ProcessorMs(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return NAN;
    auto ms = [](FILETIME t) {
        return static_cast<double>(ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart) / 1e4;
    };
    return ms(kernel) + ms(user);
}

}  // namespace

std::vector<BenchRow> CloseAllBench() {
    StandinClients clients;
    std::vector<Text> exes;
    for (int i = 1; i <= kClients; ++i) {
        std::string id = std::to_string(i);
        exes.push_back(JoinText(clients.MakeInstall("client-" + id, id), "Tavrik.exe"));
    }
    LauncherSession launcher;
    if (!launcher.Start()) return {{"Close-all of 20 clients", "launcher did not start", "", NAN, "", {}}};

    std::vector<double> wall, processor;
    for (int run = 0; run < kRuns; ++run) {
        for (const Text& exe : exes) clients.StartReady(exe);
        ::SetForegroundWindow(launcher.Main());  // the clients took the activation
        launcher.Settle();  // the activation's repaint is no part of closing
        const double processorBefore = ProcessorMs(launcher.Process());
        const double start = NowMs();
        launcher.ClickInOneBatch({launcher.Control(kCloseAllButtonId)});
        const bool allClosed = WaitUntilNoneNamed("Tavrik.exe", 10000);
        wall.push_back(allClosed ? NowMs() - start : NAN);
        processor.push_back(ProcessorMs(launcher.Process()) - processorBefore);
        clients.EndAllClients();
        launcher.Settle();  // the click's last pause
    }
    const double wallMs = Median(wall), processorMs = Median(processor);
    // What the launcher's process costs under Wine when it does nothing for as long.
    const double idleBefore = ProcessorMs(launcher.Process());
    ::Sleep(static_cast<DWORD>(wallMs));
    const double idleMs = ProcessorMs(launcher.Process()) - idleBefore;
    const double designMs = kClients * 100.0;
    return {
        {"Close-all of 20 clients, click to none left (median of 5)",
         Milliseconds(wallMs),
         Milliseconds(designMs) + " (20 x 100 ms pause)",
         wallMs / designMs,
         "",
         {}},
        {"Launcher processor time during close-all",
         Milliseconds(processorMs),
         Milliseconds(wallMs) + " wall time",
         processorMs / wallMs,
         "<= 0.05",
         0.05},
        {"Launcher processor time while idle as long",
         Milliseconds(idleMs),
         Milliseconds(wallMs) + " wall time",
         idleMs / wallMs,
         "",
         {}},
    };
}
