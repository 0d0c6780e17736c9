// A click on a button, press to release with the repaint it causes, in the launcher's processor time read
// from the host. The button is 多开Tavrik with an empty path field, so that its handler looks for a
// descriptor that is not there and starts nothing: the click is all but pure window work. The pointer is
// put on the button before each click and taken off after it, so that hovering is no part of the figure.
// The same-controls floor (the launcher's window without the skin) is clicked the same way beside it.
#include "bench/bench_kit.h"
#include "bench/host_processor_time.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kClicks = 20;
constexpr double kBudgetMs = 2.0;

// The median processor time of the program's clicks on the launch button; NaN when it did not start.
double MedianClickMs(LauncherSession& session) {
    if (!session.Start()) return NAN;
    const HostProcess host(session.exePath);
    const HWND button = session.Control(kLaunchButtonId);
    // A free spot of the window, left of the path field.
    RECT frame{};
    ::GetWindowRect(session.Main(), &frame);
    const POINT away{frame.left + 30, frame.bottom - 30};
    std::vector<double> clicks;
    for (int i = 0; i < kClicks; ++i) {
        MovePointer(CentreOf(button));
        session.Settle();
        const double before = host.ProcessorMs();
        session.Click(button);  // waits until the launcher has handled the click
        clicks.push_back(host.ProcessorMs() - before);
        MovePointer(away);
        session.Settle();
    }
    return Median(clicks);
}

}  // namespace

std::vector<BenchRow> ClickBench() {
    LauncherSession launcher;  // no settings file: the path field stays empty
    const double launcherMs = MedianClickMs(launcher);
    // The floor is started through a session of its own under the launcher's file name: it builds the
    // same window with the same control ids, so the session drives it just the same.
    LauncherSession floor("");
    ::CopyFileA(BuildPath("bench/same_controls_window.exe").c_str(), floor.exePath.c_str(), FALSE);
    const double floorMs = MedianClickMs(floor);
    return {{"Click on a button, press to release and repaint: launcher processor time (host, median of 20)",
             Milliseconds(launcherMs),
             Milliseconds(kBudgetMs) + " budget (same-controls floor: " + Milliseconds(floorMs) + ")",
             launcherMs / kBudgetMs, "<= 1.0", 1.0}};
}
