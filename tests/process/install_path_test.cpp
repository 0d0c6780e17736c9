#include "process/install_path.h"

#include "tests/support/standin_fixture.h"

namespace {

// The system folder is System32 below the Windows folder that the environment names (a 32-bit process on
// 64-bit Windows is told the same name; the loader redirects it), in whatever letter case.
TEST(SystemDirectoryWithSlash, IsSystem32OfTheWindowsFolderWithOneBackslash) {
    char windows[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableA("SystemRoot", windows, MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    const Text expected = Text(windows) + "\\System32\\";
    const Text directory = SystemDirectoryWithSlash();
    EXPECT_EQ(::lstrcmpiA(directory.c_str(), expected.c_str()), 0) << directory << " against " << expected;
    EXPECT_EQ(QueryProcessImagePath(4), directory);  // the system process
}

using InstallPathTest = StandinTest;

TEST_F(InstallPathTest, QueryGivesTheFullPathOfARunningProgram) {
    Text exePath = JoinText(MakeInstall("Apps\\Tavrik", "1"), "Tavrik.exe");
    uint32_t id = StartReady(exePath);
    EXPECT_EQ(QueryProcessImagePath(id), exePath);
}

TEST_F(InstallPathTest, QueryGivesThePathWholeWhenItsBytesPassMaxPath) {
    // Four folders of thirty double-byte characters: under MAX_PATH characters, over MAX_PATH bytes.
    Text folders;
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 30; ++c) folders += "\xD3\xCE";  // 游
        folders += "\\";
    }
    Text exePath = JoinText(MakeInstall(folders, "1"), "Tavrik.exe");
    ASSERT_GT(exePath.size(), static_cast<std::size_t>(MAX_PATH));
    uint32_t id = StartReady(exePath);
    EXPECT_EQ(QueryProcessImagePath(id), exePath);
}

TEST_F(InstallPathTest, QueryOfAnEndedProcessIsEmpty) {
    Text exePath = JoinText(MakeInstall("a", "1"), "Tavrik.exe");
    uint32_t id = StartReady(exePath);
    EndAllClients();
    // An ended process can still be opened for a while (on Windows while anyone holds a handle to it, under
    // Wine for some 100 ms), and its image path read: the query is made once its id names no process.
    ASSERT_TRUE(
        WaitUntil([&] { return !UniqueHandle(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)); }));
    EXPECT_EQ(QueryProcessImagePath(id), "");
}

TEST_F(InstallPathTest, DirectoryIsThePathUpToTheLastBackslash) {
    const struct {
        const char* folder;
        const char* exeName;
    } cases[] = {
        {"Apps\\Tavrik", "Tavrik.exe"},
        {"Apps\\Upper", "TAVRIK.EXE"},               // the name spelled otherwise is still cut off
        {"Tavrik.exe files\\Tavrik", "Tavrik.exe"},  // the name inside a folder name stays
        {"\xC1\xC4\xCC\xEC\\Tavrik", "Tavrik.exe"},  // 聊天: GBK bytes survive the module snapshot
        {"My Apps\\Tavrik", "Tavrik.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        Text directory = MakeInstall(c.folder, "1", c.exeName);
        StartReady(JoinText(directory, c.exeName));
        EXPECT_EQ(FindClientInstallDirectory(), directory);
        EndAllClients();
    }
}

TEST_F(InstallPathTest, TheFirstRunningClientDecides) {
    Text first = MakeInstall("first", "1");
    StartReady(JoinText(first, "Tavrik.exe"));
    StartReady(JoinText(MakeInstall("second", "2"), "Tavrik.exe"));
    EXPECT_EQ(FindClientInstallDirectory(), first);
}

TEST_F(InstallPathTest, NoDirectoryWhenNoClientRuns) {
    // Not the test program's own directory, which a lookup of process id 0 would give.
    EXPECT_EQ(FindClientInstallDirectory(), "");
}

}  // namespace
