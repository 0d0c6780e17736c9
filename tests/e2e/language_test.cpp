// The launcher on a system of any display language: run once for each code page (936, 1252, 950, 932), it
// holds and draws its Chinese texts, and a directory saved by get-path comes back at the next start.
#include <gtest/gtest.h>

#include <string>

#include "core/win32/files.h"
#include "core/win32/wide_text.h"
#include "resources/texts.h"
#include "tests/support/launcher_session.h"
#include "tests/support/screen_capture.h"
#include "tests/support/standin_fixture.h"

namespace {

// The text arrives in a 4096-character buffer, so the result does not depend on this test
// process's own ANSI code page. Longer texts come back cut to what fits, and the returned length
// counts characters without the terminating NUL.
std::wstring WideText(HWND window) {
    wchar_t buffer[4096] = {};
    // WM_GETTEXT crosses the process boundary; the W message carries the window's UTF-16 as it is.
    LRESULT length = ::SendMessageW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

// Control id 100 inside the help window, whose text is the usage text compared below.
HWND HelpLabel(const LauncherSession& launcher) { return ::GetDlgItem(launcher.HelpWindow(), 100); }
bool HelpShown(const LauncherSession& s) { return s.HelpWindow() != nullptr; }
bool HelpGone(const LauncherSession& s) { return s.HelpWindow() == nullptr; }

// Opens the file by its UTF-16 name, so a settings file whose name has no form in this code page
// is still found. A file that cannot be opened reads as empty, and at most 64 KiB is read in one
// call, then trimmed to the bytes actually read.
std::string ReadFileByUnicodeName(const std::wstring& name) {
    HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    std::string bytes(65536, '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// The active ANSI code page written as, for example, "cp936", so each run's screenshots get their
// own file names.
std::string CodePageName() { return "cp" + std::to_string(::GetACP()); }

class LanguageTest : public StandinTest {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        // The registry value is removed after the base set-up, so each test starts without it.
        DeleteTavrikRegistryValue();
    }
};

TEST_F(LanguageTest, WindowsHoldTheChineseTextsWhateverTheCodePage) {
    LauncherSession launcher("");  // the engine the launcher carries
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(WideText(launcher.Main()), L"Vornex");
    EXPECT_EQ(WideText(launcher.Control(kGetPathButtonId)), L"一键取Tavrik路径");
    EXPECT_EQ(WideText(launcher.Control(kLaunchButtonId)), L"多开Tavrik");
    EXPECT_EQ(WideText(launcher.Control(kCloseAllButtonId)), L"关闭所有Tavrik");
    EXPECT_EQ(WideText(launcher.Control(kHelpButtonId)), L"使用说明");

    EXPECT_TRUE(launcher.SaveShot(launcher.Main(), "launcher-main-" + CodePageName() + ".bmp"));

    launcher.Click(launcher.Control(kHelpButtonId));
    ASSERT_TRUE(launcher.WaitFor(HelpShown, 5000));
    EXPECT_EQ(WideText(launcher.HelpWindow()), L"使用帮助");
    const std::wstring usage = WideText(HelpLabel(launcher));
    const std::wstring firstWords = L"1.电脑首次使用需先打开一个Tavrik";
    EXPECT_EQ(usage.substr(0, firstWords.size()), firstWords);
    EXPECT_EQ(usage, OwnText(kUsageText));
    EXPECT_TRUE(launcher.SaveShot(launcher.HelpWindow(), "launcher-help-" + CodePageName() + ".bmp"));
    launcher.Key(VK_ESCAPE);
    EXPECT_TRUE(launcher.WaitFor(HelpGone, 5000));
}

TEST_F(LanguageTest, ADirectorySavedByGetPathComesBackAtTheNextStart) {
    const Text install = MakeInstall("Client", "7");
    StartReady(install + "Tavrik.exe");
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    launcher.Click(launcher.Control(kGetPathButtonId));
    const std::wstring expected = WideFromAnsi(install);
    EXPECT_TRUE(launcher.WaitFor(
        [](const LauncherSession& s) { return !WideText(s.Control(kPathFieldId)).empty(); }, 5000));
    EXPECT_EQ(WideText(launcher.Control(kPathFieldId)), expected);

    // The file has its Unicode name; on a GBK system it is the ANSI file it always was, elsewhere UTF-16.
    const std::string saved = ReadFileByUnicodeName(launcher.WideSettingsFile());
    // An empty result, from a missing or unreadable file, fails here rather than in the
    // comparisons below.
    ASSERT_GE(saved.size(), 2u);
    if (::GetACP() == kOwnTextsCodePage) {
        // On the launcher's own code page the bytes are the section header and the key line, each
        // ended by CR LF, with the install path in ANSI.
        EXPECT_EQ(saved, std::string("[") + kSettingsSection + "]\r\n" + kSettingsKey + "=" + install + "\r\n");
    } else {
        // Elsewhere the file starts with FF FE, the UTF-16 little-endian byte order mark.
        EXPECT_EQ(saved.substr(0, 2), "\xFF\xFE");
        EXPECT_EQ(::GetFileAttributesA(launcher.SettingsFile().c_str()), INVALID_FILE_ATTRIBUTES)
            << "no second file under the GBK bytes read in this code page";
    }

    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(5000), 0u);
    // The client started by StartReady is ended before the restart, and after it the path field
    // must show the same directory again.
    EndAllClients();
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(WideText(launcher.Control(kPathFieldId)), expected);
}

}  // namespace
