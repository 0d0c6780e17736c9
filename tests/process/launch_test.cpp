#include "process/launch.h"

#include <windows.h>

#include "core/pure/paths.h"
#include "core/win32/files.h"
#include "core/win32/run_program.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "tests/support/standin_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using LaunchTest = StandinTest;

TEST_F(LaunchTest, EachLaunchRunsOneMoreCopyUnderTheNextId) {
    Text directory = MakeInstall("Apps\\Tavrik", "1");

    LaunchClient(directory);
    EXPECT_EQ(DescriptorIdIn(directory), "2");
    uint32_t first = FindProcessByName("Tavrik.exe");
    EXPECT_TRUE(first != 0 && WaitForStandinWindow(first, "Tavrik 2"));

    // A directory without its trailing backslash names the same descriptor and executable.
    LaunchClient(directory.substr(0, directory.size() - 1));
    EXPECT_EQ(DescriptorIdIn(directory), "3");
    std::vector<uint32_t> ids;
    ASSERT_EQ(CollectProcessesByName("Tavrik.exe", ids), 2u);
    EXPECT_TRUE(WaitForStandinWindow(ids[1], "Tavrik 3"));
    EXPECT_TRUE(IsRunning(first));
}

TEST_F(LaunchTest, ACopyWhoseIdIsTakenIsStartedAgainUnderTheNextIdsUntilOneStays) {
    // Copies under ids 2 and 3 run, started from elsewhere: the stand-in, like the runtime, allows one per id.
    StartReady(JoinText(MakeInstall("earlier\\a", "2"), "Tavrik.exe"));
    StartReady(JoinText(MakeInstall("earlier\\b", "3"), "Tavrik.exe"));
    Text directory = MakeInstall("Apps\\Tavrik", "1");

    LaunchClient(directory);
    EXPECT_EQ(DescriptorIdIn(directory), "4");
    std::vector<uint32_t> ids;
    ASSERT_EQ(CollectProcessesByName("Tavrik.exe", ids), 3u);
    EXPECT_TRUE(WaitForStandinWindow(ids[2], "Tavrik 4"));
}

TEST_F(LaunchTest, ACopyThatEndsWhileNoOtherClientRunsIsNotStartedAgain) {
    Text directory = MakeInstall("a", "1");
    ASSERT_TRUE(WriteTestFile(JoinText(directory, "exit-at-once"), {""}));
    LaunchClient(directory);
    EXPECT_EQ(DescriptorIdIn(directory), "2");
}

TEST_F(LaunchTest, ADirectoryWithSpacesNeverStartsAFileAtAShorterPrefix) {
    Text directory = MakeInstall("Decoy Apps\\Tavrik", "1");
    MakeInstall("", "decoy", "Decoy.exe");  // what "<root>\Decoy Apps\..." unquoted starts first

    // The decoy is one: the unquoted command line starts it.
    RunProgram(PathBelow(directory, "Tavrik.exe", IsAnsiLeadByte));
    EXPECT_NE(FindProcessByName("Decoy.exe"), 0u);
    EndAllClients();

    LaunchClient(directory);
    EXPECT_EQ(FindProcessByName("Decoy.exe"), 0u);
    EXPECT_TRUE(WaitForStandinWindow(FindProcessByName("Tavrik.exe"), "Tavrik 2"));
}

TEST_F(LaunchTest, AnEmptyDirectoryStartsNothing) {
    // A relative "Tavrik.exe" would be found in the current directory: put a client there.
    Text current = MakeInstall("current", "1");
    char saved[MAX_PATH];
    ::GetCurrentDirectoryA(sizeof saved, saved);
    ASSERT_TRUE(::SetCurrentDirectoryA(current.c_str()));
    LaunchClient("");
    ::SetCurrentDirectoryA(saved);
    EXPECT_EQ(FindProcessByName("Tavrik.exe"), 0u);
}

TEST_F(LaunchTest, TheIdIsRaisedEvenWhenTheClientCannotStart) {
    Text directory = MakeInstall("a", "5");
    ASSERT_TRUE(::DeleteFileA(PathBelow(directory, "Tavrik.exe", IsAnsiLeadByte).c_str()));
    LaunchClient(directory);
    EXPECT_EQ(DescriptorIdIn(directory), "6");
    EXPECT_EQ(FindProcessByName("Tavrik.exe"), 0u);
}

}  // namespace
