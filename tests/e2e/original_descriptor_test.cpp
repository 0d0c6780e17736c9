// The descriptor the client came with, whose id keys the data of the user's own installation, is kept where
// the README says before the launcher first replaces that id, and stays through launches and restarts.
#include <gtest/gtest.h>

#include "core/pure/paths.h"
#include "core/win32/files.h"
#include "core/win32/wide_text.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"

namespace {

class OriginalDescriptorTest : public StandinTest {};

TEST_F(OriginalDescriptorTest, IsKeptOnceThroughLaunchesAndARestart) {
    const Text install = MakeInstall("Tavrik", "com.example.chat");
    const std::string original = ReadWholeFile(PathBelow(install, kDescriptorRelativePath, IsAnsiLeadByte));
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(DescriptorIdIn(install), "1");
    for (const char* id : {"2", "3"}) {
        ASSERT_TRUE(launcher.BringToFront());
        ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
        EXPECT_EQ(DescriptorIdIn(install), id);
    }
    EndAllClients();
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    ASSERT_EQ(launcher.WaitForExit(), 0u);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(DescriptorIdIn(install), "1");
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    ASSERT_EQ(launcher.WaitForExit(), 0u);

    // %LOCALAPPDATA%\Vornex\originals\Tavrik-<16 hex digits>.xml, holding the descriptor as it came.
    const std::string originals = launcher.userData.Path("Vornex\\originals");
    const std::vector<std::string> kept = FolderEntries(originals);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].size(), std::string("Tavrik-0123456789abcdef.xml").size()) << kept[0];
    EXPECT_EQ(kept[0].rfind("Tavrik-", 0), 0u) << kept[0];
    EXPECT_EQ(ReadWholeFile(originals + "\\" + kept[0]), original);
}

}  // namespace
