// The launcher's typical run, performed on its own against the stand-in client and told as it happens:
// a copy of the client started by hand, its directory taken into the launcher, three more copies under new
// ids, all of them closed, the client's own id back when the launcher closes, and the launcher started again
// with the directory restored. Screenshots of the
// main and the help window go to the folder given.
// Usage: typical_run <client install directory, ending in a backslash> <screenshot folder>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/pure/descriptor.h"
#include "core/pure/paths.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "tests/support/launcher_session.h"
#include "tests/support/screen_capture.h"
#include "tests/support/standin_windows.h"

namespace {

// The client windows once there are exactly that many, or what there is after 10 s.
std::vector<std::string> WaitForClientCount(std::size_t count) {
    return WaitForStandinCaptions(Exactly, count, 10000);
}

std::string Joined(const std::vector<std::string>& captions) {
    std::string text;
    for (const std::string& caption : captions) text += (text.empty() ? "" : ", ") + caption;
    return text.empty() ? "none" : text;
}

std::string DescriptorId(const std::string& installDirectory) {
    return ExtractDescriptorId(ReadWholeFile(PathBelow(installDirectory, kDescriptorRelativePath, IsAnsiLeadByte)))
        .value_or(Text());
}

bool StartClientByHand(const std::string& installDirectory) {
    const std::string exe = PathBelow(installDirectory, kClientExecutableName, IsAnsiLeadByte);
    std::string command = "\"" + exe + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          installDirectory.c_str(), &startup, &started)) {
        return false;
    }
    UniqueHandle process(started.hProcess), thread(started.hThread);
    return true;
}

class Account {
public:
    explicit Account(std::string shots) : shots_(std::move(shots)) {}

    void Say(const std::string& line) const { std::printf("%s\n", line.c_str()), std::fflush(stdout); }
    // A step that went as it should is told; one that did not is told and counted.
    void Expect(bool good, const std::string& line) {
        Say((good ? "   " : "   NOT AS EXPECTED: ") + line);
        if (!good) ++faults_;
    }
    void Shoot(const RECT& area, const char* name) {
        const std::string path = shots_ + "\\" + name + ".bmp";
        Expect(SaveScreenArea(area, path), std::string("screenshot ") + name + ".bmp");
    }
    int faults() const { return faults_; }

private:
    std::string shots_;
    int faults_ = 0;
};

// Esc ends the launcher, and the client gets its own id back: started outside the launcher, it is itself.
void CloseWithEsc(LauncherSession& launcher, Account& account, const std::string& install,
                  const std::string& ownId) {
    ::SetForegroundWindow(launcher.Main());
    launcher.Key(VK_ESCAPE);
    const DWORD exitCode = launcher.WaitForExit(5000);
    account.Expect(exitCode == 0,
                   "Esc closes the launcher: exit code " + std::to_string(static_cast<long>(exitCode)));
    account.Expect(DescriptorId(install) == ownId,
                   "the descriptor's id is the client's own again: " + DescriptorId(install));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: typical_run <client install directory\\> <screenshot folder>\n");
        return 2;
    }
    const std::string install = argv[1];
    Account account(argv[2]);
    const std::string firstId = DescriptorId(install);

    LauncherSession launcher("");  // no engine beside it: the launcher writes the one it carries
    account.Say("Vornex, a typical run against a stand-in client in " + install);
    account.Say("0. The launcher starts for the first time: no settings file yet.");
    if (!launcher.Start()) {
        account.Say("   NOT AS EXPECTED: the main window did not show.");
        return 1;
    }
    account.Expect(launcher.Text(launcher.Control(kPathFieldId)).empty(), "the path field is empty");

    account.Say("1. The user starts one copy of the client by hand and clicks 一键取Tavrik路径.");
    const bool started = StartClientByHand(install);
    const std::vector<std::string> first = WaitForClientCount(1);
    account.Expect(started && first == std::vector<std::string>{"Tavrik " + firstId}, "running: " + Joined(first));
    launcher.Click(launcher.Control(kGetPathButtonId));
    account.Expect(launcher.Text(launcher.Control(kPathFieldId)) == install,
                   "the path field: " + launcher.Text(launcher.Control(kPathFieldId)));
    account.Expect(FileExists(launcher.SettingsFile()), "the directory is saved beside the launcher");

    account.Say("2. Three clicks on 多开Tavrik: each raises the id and starts one more copy.");
    for (int click = 0; click < 3; ++click) launcher.Click(launcher.Control(kLaunchButtonId));
    const std::vector<std::string> running = WaitForClientCount(4);
    account.Expect(running == std::vector<std::string>{"Tavrik 1", "Tavrik 2", "Tavrik 3", "Tavrik " + firstId},
                   "running: " + Joined(running));
    account.Expect(DescriptorId(install) == "3", "the descriptor's id is now " + DescriptorId(install));

    account.Say("3. A click on 关闭所有Tavrik closes every copy, one per 100 ms.");
    const DWORD closeStarted = ::GetTickCount();
    launcher.Click(launcher.Control(kCloseAllButtonId));
    const std::vector<std::string> left = WaitForClientCount(0);
    account.Expect(left.empty() && FindProcessByName(kClientExecutableName) == 0,
                   "running after " + std::to_string(::GetTickCount() - closeStarted) + " ms: " + Joined(left));
    CloseWithEsc(launcher, account, install, firstId);

    account.Say("4. At the next start the directory is shown again and the id goes back to 1.");
    if (!launcher.Start()) {
        account.Say("   NOT AS EXPECTED: the main window did not show.");
        return 1;
    }
    account.Expect(launcher.Text(launcher.Control(kPathFieldId)) == install, "the path field shows the directory");
    account.Expect(DescriptorId(install) == "1", "the descriptor's id is " + DescriptorId(install));
    account.Shoot(OuterRect(launcher.Main()), "main-window");
    launcher.Click(launcher.Control(kHelpButtonId));
    launcher.WaitFor([](const LauncherSession& s) { return s.HelpWindow() != nullptr; }, 5000);
    const HWND help = launcher.HelpWindow();
    account.Expect(help != nullptr, "使用说明 opens the help window");
    if (help != nullptr) account.Shoot(OuterRect(help), "help-window");
    launcher.Key(VK_ESCAPE);
    launcher.WaitFor([](const LauncherSession& s) { return s.HelpWindow() == nullptr; }, 5000);
    CloseWithEsc(launcher, account, install, firstId);

    account.Say(account.faults() == 0 ? "The run went as expected." : "Some steps did not go as expected.");
    return account.faults() == 0 ? 0 : 1;
}
