// A click on a button, press to release with the repaint it causes, in the clicked program's processor time
// read from the host. The launcher's button is 多开Tavrik with an empty path field, so that its handler looks
// for a descriptor that is not there and starts nothing: the click is all but pure window work. Two baselines
// are clicked the same way: the same-controls floor (the launcher's window without the skin) and a window
// with one plain push button of the same size and font. The pointer is put on the button before each click
// and taken off after it, so that hovering is no part of the figure. The three programs run side by side
// and take turns click by click, so that the machine's load falls on all of them alike.
#include <optional>

#include "bench/bench_kit.h"
#include "bench/host_processor_time.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr int kClicks = 50;

class ClickedProgram {
public:
    // The program is started under the launcher's file name in a folder of its own: each baseline builds a
    // window of the launcher's class with the launch button's id, so the session drives it just the same.
    explicit ClickedProgram(const char* builtExe) : session_(builtExe ? "" : BuildPath("SkinH_EL.dll")) {
        if (builtExe) ::CopyFileA(BuildPath(builtExe).c_str(), session_.exePath.c_str(), FALSE);
        if (session_.Start()) host_.emplace(session_.exePath);
    }

    // Brings the window to the front and clicks its button; a program that did not start records a failure.
    void TakeTurn() {
        const HWND button = session_.Control(kLaunchButtonId);
        // The windows lie over each other: the click must find this one's button on top.
        if (!host_ || !session_.BringToFront() ||
            !WaitUntil([&] { return ::WindowFromPoint(CentreOf(button)) == button; })) {
            clicks_.push_back(NAN);
            return;
        }
        // A free spot of the window, left of the path field.
        RECT frame{};
        ::GetWindowRect(session_.Main(), &frame);
        const POINT away{frame.left + 30, frame.bottom - 30};
        MovePointer(CentreOf(button));
        session_.Settle();
        const double before = host_->ProcessorMs();
        // Waits until the program has handled the click.
        clicks_.push_back(session_.Click(button) ? host_->ProcessorMs() - before : NAN);
        MovePointer(away);
        session_.Settle();
    }

    double MedianMs() const { return Median(clicks_); }

private:
    LauncherSession session_;
    std::optional<HostProcess> host_;
    std::vector<double> clicks_;
};

}  // namespace

std::vector<BenchRow> ClickBench() {
    ClickedProgram launcher(nullptr);  // no settings file: the path field stays empty
    ClickedProgram floor("bench/same_controls_window.exe");
    ClickedProgram plain("bench/plain_button_window.exe");
    for (int click = 0; click < kClicks; ++click) {
        for (ClickedProgram* program : {&launcher, &floor, &plain}) program->TakeTurn();
    }
    const double launcherMs = launcher.MedianMs(), floorMs = floor.MedianMs(), plainMs = plain.MedianMs();
    const std::string clicks = " (host, median of " + std::to_string(kClicks) + ")";
    return {
        {"Click on a button, press to release and repaint: launcher processor time" + clicks,
         Milliseconds(launcherMs), Milliseconds(floorMs) + " same-controls floor", launcherMs / floorMs, "<= 1.25",
         1.25},
        {"Click, against a window with one plain push button of the same size and font" + clicks,
         Milliseconds(launcherMs),
         Milliseconds(plainMs) + " one plain push button",
         launcherMs / plainMs,
         "",
         {}},
    };
}
