// A client whose last folder ends in a non-ASCII character, on systems of each code page: run once under each
// (936, 1252, 950, 932, and 65001 where the rig can give it), the launcher walks the paths the system gives it
// by that code page's lead bytes. A walk by another code page's rule finds a backslash in the second byte of a
// double-byte character, or swallows the backslash after a single high byte (é under 1252, UTF-8's bytes), and
// gets the directory one folder off.
#include <gtest/gtest.h>

#include "core/win32/wide_text.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"
#include "tests/support/standin_windows.h"

namespace {

struct FolderCase {
    UINT codePage;
    const wchar_t* folder;
};

const FolderCase kFolderCases[] = {
    {936, L"乗"},     // trail byte 0x5C
    {932, L"表"},     // trail byte 0x5C
    {932, L"ソ"},     // trail byte 0x5C
    {932, L"ｱ"},      // half-width: one byte, which GBK would take for a lead byte
    {950, L"許"},     // trail byte 0x5C
    {1252, L"Café"},  // é is the single byte 0xE9
    {65001, L"乗"},   // three high bytes
    {65001, L"Café"},
};

std::wstring WideText(HWND window) {
    wchar_t buffer[1024] = {};
    LRESULT length = ::SendMessageW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

using CodePageFolderTest = StandinTest;

TEST_F(CodePageFolderTest, GetPathLaunchAndCloseAllFindTheClientsFolder) {
    int tried = 0;
    for (const FolderCase& c : kFolderCases) {
        if (c.codePage != ::GetACP()) continue;
        ++tried;
        SCOPED_TRACE(testing::Message() << "code page " << c.codePage << ", folder " << AnsiFromWide(c.folder));
        const Text install = MakeInstall(AnsiFromWide(c.folder), "1");
        StartReady(install + "Tavrik.exe");
        LauncherSession launcher(RecordingEngine(), RecordingLauncher());
        ASSERT_TRUE(launcher.Start());

        ASSERT_TRUE(launcher.Click(launcher.Control(kGetPathButtonId)));
        EXPECT_EQ(WideText(launcher.Control(kPathFieldId)), WideFromAnsi(install));

        launcher.Click(launcher.Control(kLaunchButtonId));
        EXPECT_EQ(WaitForStandinCaptions(AtLeast, 2), (std::vector<std::string>{"Tavrik 1", "Tavrik 2"}));
        EXPECT_EQ(DescriptorIdIn(install), "2");

        launcher.Click(launcher.Control(kCloseAllButtonId));
        EXPECT_TRUE(WaitUntilNoneNamed("Tavrik.exe"));
        launcher.Key(VK_ESCAPE);
        EXPECT_EQ(launcher.WaitForExit(), 0u);
        EndAllClients();
    }
    EXPECT_GT(tried, 0) << "no folder of code page " << ::GetACP() << " in the table";
}

}  // namespace
