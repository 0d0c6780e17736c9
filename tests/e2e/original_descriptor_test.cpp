// The descriptor the client came with, whose id keys the data of the user's own installation: kept where
// docs/behaviour.md says before the launcher first replaces that id, and the id given back to the client when
// the launcher ends, so that outside the launcher the client is itself again.
#include <gtest/gtest.h>

#include "core/pure/paths.h"
#include "core/win32/files.h"
#include "core/win32/wide_text.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"

namespace {

class OriginalDescriptorTest : public StandinTest {
protected:
    Text install;
    std::string descriptor;
    std::string original;

    void SetUp() override {
        StandinTest::SetUp();
        install = MakeInstall("Tavrik", "com.example.chat");
        descriptor = PathBelow(install, kDescriptorRelativePath, IsAnsiLeadByte);
        original = ReadWholeFile(descriptor);
    }

    // %LOCALAPPDATA%\Vornex\originals\Tavrik-<16 hex digits>.xml, holding the descriptor as it came.
    void ExpectKeptOnce(const LauncherSession& launcher) const {
        const std::string originals = launcher.userData.Path("Vornex\\originals");
        const std::vector<std::string> kept = FolderEntries(originals);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].size(), std::string("Tavrik-0123456789abcdef.xml").size()) << kept[0];
        EXPECT_EQ(kept[0].rfind("Tavrik-", 0), 0u) << kept[0];
        EXPECT_EQ(ReadWholeFile(originals + "\\" + kept[0]), original);
    }

    void Launch(LauncherSession& launcher, const char* id) const {
        ASSERT_TRUE(launcher.BringToFront());
        ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
        EXPECT_EQ(DescriptorIdIn(install), id);
    }

    // The copies started are ended first: a copy's window that shows late would take the key.
    void PressEscape(LauncherSession& launcher) {
        EndAllClients();
        ASSERT_TRUE(launcher.BringToFront());
        launcher.Key(VK_ESCAPE);
        ASSERT_EQ(launcher.WaitForExit(), 0u);
    }
};

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
}

TEST_F(OriginalDescriptorTest, TheClientsOwnIdComesBackAtExitWithEveryOtherByteAsItIsThen) {
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(DescriptorIdIn(install), "1");
    Launch(launcher, "2");
    // The client is updated between two launches: another element changes, the id stays.
    const std::string updated = Replaced(original, "<filename>Tavrik</filename>", "<filename>Tavrik 2</filename>");
    WriteDescriptor(install, Replaced(updated, "com.example.chat", "2"));
    Launch(launcher, "3");
    Launch(launcher, "4");
    PressEscape(launcher);
    EXPECT_EQ(ReadWholeFile(descriptor), updated);

    // The next start resets it to 1 as before, and keeps nothing new: the kept original holds this client id.
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(DescriptorIdIn(install), "1");
    PressEscape(launcher);
    EXPECT_EQ(ReadWholeFile(descriptor), updated);
    ExpectKeptOnce(launcher);
}

TEST_F(OriginalDescriptorTest, AnIdThatSomeoneChangedBeforeTheExitIsLeftAlone) {
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    Launch(launcher, "2");
    const std::string changed = Replaced(original, "com.example.chat", "com.example.chosen");
    WriteDescriptor(install, changed);
    PressEscape(launcher);
    EXPECT_EQ(ReadWholeFile(descriptor), changed);
    ExpectKeptOnce(launcher);
}

// Windows ends the session (log-off, shut-down) and may end the process right after telling its window: the
// id goes back then, and closing afterwards changes nothing more.
TEST_F(OriginalDescriptorTest, TheIdComesBackWhenTheSessionEnds) {
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    Launch(launcher, "2");
    // A session end that another program cancelled changes nothing.
    ::SendMessageA(launcher.Main(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(DescriptorIdIn(install), "2");
    ::SendMessageA(launcher.Main(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ReadWholeFile(descriptor), original);
    ASSERT_TRUE(launcher.Running());
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    ASSERT_EQ(launcher.WaitForExit(), 0u);
    EXPECT_EQ(ReadWholeFile(descriptor), original);
}

}  // namespace
