// The launch action: a real click on the launch button, from the press, until the new client's window
// exists, against starting the same stand-in directly and waiting for its window. Clicks and direct starts
// take turns, so both meet the same number of running clients.
#include "bench/bench_kit.h"
#include "core/win32/descriptor_file.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kBatches = 4;
constexpr int kLaunchesPerBatch = 8;

}  // namespace

std::vector<BenchRow> LaunchBench() {
    StandinClients clients;
    const Text launchedDirectory = clients.MakeInstall("launched", "1");
    // Ids of their own: one copy runs per id, whichever directory it starts from.
    const Text directDirectory = clients.MakeInstall("direct", "1000");
    const Text directExe = JoinText(directDirectory, "Tavrik.exe");

    LauncherSession launcher;
    launcher.WriteSettings(launchedDirectory);
    if (!launcher.Start()) return {{"Launch click to client window", "launcher did not start", "", NAN, "", {}}};
    int launchedId = 1;  // the launcher reset it at start-up
    const HWND launchButton = launcher.Control(kLaunchButtonId);
    auto click = [&] {
        // Each client started takes the activation: give it back, so that every click meets an active
        // launcher with the pointer on the button, as a user's click after looking at it would. Activating
        // and hovering repaint the launcher; that is done before the press.
        ::SetForegroundWindow(launcher.Main());
        MovePointer(CentreOf(launchButton));
        launcher.Settle();
        return TimeUntilWindow("TavrikStandin", "Tavrik " + std::to_string(++launchedId), PressAndRelease);
    };
    auto startDirectly = [&] {
        RewriteDescriptorFile(directDirectory, DescriptorRewrite::Increment);
        return TimeUntilWindow("TavrikStandin", "Tavrik " + DescriptorIdIn(directDirectory),
                               [&] { clients.Start(directExe); });
    };

    click();  // warm-up
    startDirectly();
    std::vector<double> clicks, directStarts;
    for (int batch = 0; batch < kBatches; ++batch) {
        clients.EndAllClients();
        for (int i = 0; i < kLaunchesPerBatch; ++i) {
            clicks.push_back(click());
            directStarts.push_back(startDirectly());
        }
    }
    clients.EndAllClients();
    double clickMs = Median(clicks), directMs = Median(directStarts);
    return {{"Launch click to new client window (median of 32)", Milliseconds(clickMs),
             Milliseconds(directMs) + " CreateProcess + window", clickMs / directMs, "<= 1.10", 1.10}};
}
