// The three client buttons on the real launcher, against real stand-in clients.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/win32/files.h"
#include "process/process_lookup.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"
#include "tests/support/standin_windows.h"

namespace {

const std::string kDescriptorHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application>\r\n  <id>";
const std::string kDescriptorTail = "</id>\r\n  <filename>Tavrik</filename>\r\n</application>\r\n";

bool NoStandinWindows(const LauncherSession&) { return StandinCaptions().empty(); }

std::vector<std::string> WaitForStandins(std::size_t count) { return WaitForStandinCaptions(AtLeast, count); }

class ClientControlTest : public StandinTest {
protected:
    LauncherSession launcher{RecordingEngine(), RecordingLauncher()};

    Text MakeClient(std::string_view relative, std::string_view id) {
        Text install = MakeInstall(relative, id);
        WriteDescriptor(install, kDescriptorHead + std::string(id) + kDescriptorTail);
        return install;
    }
};

TEST_F(ClientControlTest, EachLaunchRaisesTheIdAndStartsOneMoreClient) {
    Text install = MakeClient("Apps\\Tavrik", "com.example.chat");
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(ReadWholeFile(install + "META-INF\\AIR\\application.xml"), kDescriptorHead + "1" + kDescriptorTail);
    for (int k = 1; k <= 3; ++k) launcher.Click(launcher.Control(kLaunchButtonId));
    // A click can still be waiting while the launcher waits for the previous copy to become idle: the third
    // copy's window shows that all three were handled.
    EXPECT_EQ(WaitForStandins(3), (std::vector<std::string>{"Tavrik 2", "Tavrik 3", "Tavrik 4"}));
    EXPECT_EQ(ReadWholeFile(install + "META-INF\\AIR\\application.xml"), kDescriptorHead + "4" + kDescriptorTail);
}

TEST_F(ClientControlTest, AfterARestartWithCopiesRunningOneClickGivesOneMoreCopy) {
    Text install = MakeClient("Apps\\Tavrik", "com.example.chat");
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    for (int k = 1; k <= 3; ++k) launcher.Click(launcher.Control(kLaunchButtonId));
    ASSERT_EQ(WaitForStandins(3), (std::vector<std::string>{"Tavrik 2", "Tavrik 3", "Tavrik 4"}));
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    ASSERT_EQ(launcher.WaitForExit(), 0u);

    // Started again, the launcher sets the id back to 1: ids 2, 3 and 4 are taken, and each copy started
    // under one of them ends at once, as the runtime's copies do.
    LauncherSession again{RecordingEngine(), RecordingLauncher()};
    again.WriteSettings(install);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(DescriptorIdIn(install), "1");
    ASSERT_TRUE(again.Click(again.Control(kLaunchButtonId)));
    EXPECT_EQ(WaitForStandinCaptions(AtLeast, 4),
              (std::vector<std::string>{"Tavrik 2", "Tavrik 3", "Tavrik 4", "Tavrik 5"}));
    EXPECT_EQ(DescriptorIdIn(install), "5");
}

TEST_F(ClientControlTest, GetPathFillsTheFieldFromARunningClientAndSavesIt) {
    ASSERT_TRUE(launcher.Start());
    // No client runs: the field and the settings file stay as they were.
    launcher.Click(launcher.Control(kGetPathButtonId));
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), "");
    EXPECT_FALSE(FileExists(launcher.SettingsFile()));

    Text install = MakeClient("Tavrik.exe folder\\Client", "7");
    StartReady(install + "Tavrik.exe");
    ASSERT_TRUE(launcher.BringToFront());
    ASSERT_TRUE(launcher.Click(launcher.Control(kGetPathButtonId)));
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), install);
    EXPECT_EQ(ReadTavrikRegistryValue().second, install + '\0');
    EXPECT_EQ(ReadWholeFile(launcher.SettingsFile()),
              std::string("[") + kSettingsSection + "]\r\n" + kSettingsKey + "=" + install + "\r\n");

    // The client goes away: a second click keeps the saved directory.
    EndAllClients();
    launcher.Click(launcher.Control(kGetPathButtonId));
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), install);
    EXPECT_EQ(ReadWholeFile(launcher.SettingsFile()),
              std::string("[") + kSettingsSection + "]\r\n" + kSettingsKey + "=" + install + "\r\n");
}

TEST_F(ClientControlTest, CloseAllEndsEveryClientWhateverStartedItAndHowItIsSpelled) {
    StartReady(MakeClient("A", "a") + "Tavrik.exe");
    StartReady(MakeInstall("B", "b", "TAVRIK.EXE") + "TAVRIK.EXE");
    Text install = MakeClient("C", "1");
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    launcher.Click(launcher.Control(kLaunchButtonId));
    ASSERT_EQ(WaitForStandins(3), (std::vector<std::string>{"Tavrik 2", "Tavrik a", "Tavrik b"}));
    launcher.Click(launcher.Control(kCloseAllButtonId));
    EXPECT_TRUE(WaitUntilNoneNamed("Tavrik.exe"));
    EXPECT_TRUE(launcher.WaitFor(NoStandinWindows));
    EXPECT_TRUE(launcher.Running());
}

TEST_F(ClientControlTest, ASecondCloseAllRunsInsideTheFirstAndClosingWaitsForThePasses) {
    for (const char* name : {"A", "B", "C", "D", "E"}) StartReady(MakeClient(name, name) + "Tavrik.exe");
    ASSERT_TRUE(launcher.Start());
    // Two quick clicks: the second close-all runs inside the first one's pause.
    launcher.ClickInOneBatch({launcher.Control(kCloseAllButtonId), launcher.Control(kCloseAllButtonId)});
    EXPECT_TRUE(WaitUntilNoneNamed("Tavrik.exe"));
    // The first click still makes its own remaining passes, which would end clients started meanwhile: closed
    // now, the launcher ends once they are over.
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.WaitForExit(), 0u);

    for (const char* name : {"F", "G", "H", "I", "J", "K", "L", "M"})
        StartReady(MakeClient(name, name) + "Tavrik.exe");
    LauncherSession again(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(again.Start());
    DWORD started = ::GetTickCount();
    again.ClickInOneBatch({again.Control(kCloseAllButtonId)});
    ASSERT_LT(WaitForStandinCaptions(FewerThan, 8).size(), 8u);  // the passes have begun
    ::PostMessageA(again.Main(), WM_CLOSE, 0, 0);                // closed during a pause
    EXPECT_EQ(again.WaitForExit(), 0u);
    // Eight passes of at least 100 ms each came before the end.
    EXPECT_GE(::GetTickCount() - started, 800u);
    EXPECT_TRUE(WaitUntilNoneNamed("Tavrik.exe"));
}

TEST_F(ClientControlTest, AnInstallDirectoryWithSpacesNeverStartsADecoyAtAShorterPrefix) {
    Text install = MakeClient("Decoy Apps\\Tavrik", "1");
    // "Decoy.exe" sits where an unquoted command line would look first.
    Text decoy = JoinText(root_, "Decoy.exe");
    ASSERT_TRUE(::CopyFileA((install + "Tavrik.exe").c_str(), decoy.c_str(), FALSE));
    ::CreateDirectoryA((root_ + "META-INF").c_str(), nullptr);
    ::CreateDirectoryA((root_ + "META-INF\\AIR").c_str(), nullptr);
    WriteDescriptor(root_, kDescriptorHead + "decoy" + kDescriptorTail);
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    // The click has started its one program once it is handled, whichever program that was.
    ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
    EXPECT_EQ(FindProcessByName("Decoy.exe"), 0u);
    EXPECT_EQ(WaitForStandins(1), std::vector<std::string>{"Tavrik 2"});
}

}  // namespace
