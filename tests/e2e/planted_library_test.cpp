// Libraries named like Windows' own, planted beside the launcher where a search by bare name finds them first
// (dwmapi.dll, which the skin engine uses; uxtheme.dll and version.dll, which Windows' own libraries load on a
// program's behalf): none of them ever runs inside the launcher, in an ordinary run or in a granting run.
#include <windows.h>
#include <gtest/gtest.h>

#include "core/pure/write_grant.h"
#include "core/win32/files.h"
#include "core/win32/process_user.h"
#include "core/win32/unique_handle.h"
#include "process/process_lookup.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"

namespace {

constexpr const char* kPlanted[] = {"dwmapi", "uxtheme", "version"};

class PlantedLibraryTest : public StandinTest {
protected:
    // Plants the libraries beside the launcher.
    void Plant(const LauncherSession& launcher) {
        for (const char* name : kPlanted) {
            const std::string file = std::string(name) + ".dll";
            ASSERT_TRUE(::CopyFileA(BuildPath(("test-libraries/" + file).c_str()).c_str(),
                                    launcher.folder.Path(file).c_str(), FALSE));
        }
    }
    // The marks the planted libraries left: one per library that ran.
    static std::vector<std::string> Ran(const LauncherSession& launcher) {
        std::vector<std::string> ran;
        for (const char* name : kPlanted) {
            if (FileExists(launcher.folder.Path(std::string(name) + "-ran.txt"))) ran.push_back(name);
        }
        return ran;
    }
};

TEST_F(PlantedLibraryTest, NoneRunsInAnOrdinaryRun) {
    const Text install = MakeInstall("Tavrik", "7");
    LauncherSession launcher;
    Plant(launcher);
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    // Everything the launcher does: the skinned window, the help window, a launch and close-all.
    ASSERT_TRUE(launcher.Click(launcher.Control(kHelpButtonId)));
    ASSERT_TRUE(launcher.WaitFor([](const LauncherSession& s) { return s.HelpWindow() != nullptr; }, 5000));
    ::PostMessageA(launcher.HelpWindow(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(launcher.WaitFor([](const LauncherSession& s) { return s.HelpWindow() == nullptr; }, 5000));
    ASSERT_TRUE(launcher.BringToFront());
    ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
    EXPECT_TRUE(WaitForStandinWindow(FindProcessByName("Tavrik.exe")));
    ASSERT_TRUE(launcher.BringToFront());
    ASSERT_TRUE(launcher.Click(launcher.Control(kCloseAllButtonId)));
    EXPECT_TRUE(WaitUntilNoneNamed("Tavrik.exe"));
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.WaitForExit(), 0u);
    EXPECT_EQ(Ran(launcher), std::vector<std::string>{});
}

// The granting run calls the system's security functions, which load helper libraries of their own.
TEST_F(PlantedLibraryTest, NoneRunsInAGrantingRun) {
    const Text install = MakeInstall("Tavrik", "7");
    LauncherSession launcher("");
    Plant(launcher);
    const std::string command = JoinText("\"", launcher.exePath, "\" ", kGrantRunMarker, " ", CurrentUserSid(),
                                         " \"", install, "META-INF\\AIR\\application.xml\"");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string line = command;
    ASSERT_TRUE(::CreateProcessA(launcher.exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 launcher.folder.path.c_str(), &startup, &started));
    UniqueHandle process(started.hProcess), thread(started.hThread);
    ASSERT_EQ(::WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, kGrantedExitCode);
    EXPECT_EQ(Ran(launcher), std::vector<std::string>{});
}

}  // namespace
