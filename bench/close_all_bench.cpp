// Close-all of 20 clients: a real click on the close-all button until no client is left, against the
// 100 ms pause that the launcher makes after each client by design; and the launcher's processor time
// meanwhile, read from the host, as a share of that wall time, beside what it costs when idle as long.
#include "bench/bench_kit.h"
#include "bench/host_processor_time.h"
#include "process/process_lookup.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kClients = 20;
constexpr int kRuns = 7;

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
    const HostProcess host(launcher.exePath);

    std::vector<double> wall, processor;
    for (int run = 0; run < kRuns; ++run) {
        for (const Text& exe : exes) clients.StartReady(exe);
        ::SetForegroundWindow(launcher.Main());  // the clients took the activation
        launcher.Settle();                       // the activation's repaint is no part of closing
        const double processorBefore = host.ProcessorMs();
        const double start = NowMs();
        launcher.ClickInOneBatch({launcher.Control(kCloseAllButtonId)});
        const bool allClosed = WaitUntilNoneNamed("Tavrik.exe", 10000);
        wall.push_back(allClosed ? NowMs() - start : NAN);
        processor.push_back(host.ProcessorMs() - processorBefore);
        clients.EndAllClients();
        launcher.Settle();  // the click's last pause
    }
    const double wallMs = Median(wall), processorMs = Median(processor);
    // What the launcher's process costs under Wine when it does nothing for as long.
    const double idleBefore = host.ProcessorMs();
    ::Sleep(static_cast<DWORD>(wallMs));
    const double idleMs = host.ProcessorMs() - idleBefore;
    const double designMs = kClients * 100.0;
    return {
        {"Close-all of 20 clients, click to none left (median of 7)",
         Milliseconds(wallMs),
         Milliseconds(designMs) + " (20 x 100 ms pause)",
         wallMs / designMs,
         "",
         {}},
        {"Launcher processor time during close-all (host)", Milliseconds(processorMs),
         Milliseconds(wallMs) + " wall time", processorMs / wallMs, "<= 0.04", 0.04},
        {"One close-all pass, launcher processor time (host)",
         Milliseconds(processorMs / kClients),
         Milliseconds(wallMs / kClients) + " wall time",
         processorMs / wallMs,
         "",
         {}},
        {"Launcher processor time while idle as long (host)",
         Milliseconds(idleMs),
         Milliseconds(wallMs) + " wall time",
         idleMs / wallMs,
         "",
         {}},
    };
}
