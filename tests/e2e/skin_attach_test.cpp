// The launcher writes its skin engine beside itself, binds it, and hands it skin 2.
#include <gtest/gtest.h>

#include "core/win32/files.h"
#include "tests/support/launcher_session.h"

namespace {

const std::string kRecordingEngine = BuildPath("test-engines/recording/SkinH_EL.dll");

BOOL CALLBACK CollectText(HWND child, LPARAM context) {
    char text[512] = {};
    ::SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    *reinterpret_cast<std::string*>(context) += std::string(text) + "\n";
    return TRUE;
}

std::string SkinFile(int number) {
    WIN32_FIND_DATAA found{};
    std::string folder = SourcePath("resources/skins");
    char pattern[16];
    std::snprintf(pattern, sizeof pattern, "\\%02d-*.she", number);
    HANDLE search = ::FindFirstFileA((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    ::FindClose(search);
    return ReadWholeFile(folder + "\\" + found.cFileName);
}

TEST(SkinAttach, FirstStartWritesTheEngineHiddenOnceAndAReplacedEngineIsLoadedAsItIs) {
    LauncherSession launcher("");
    const std::string library = launcher.folder.Path("SkinH_EL.dll");
    ASSERT_TRUE(launcher.Start());
    const std::string image = ReadWholeFile(BuildPath("SkinH_EL.dll"));
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(ReadWholeFile(library), image);
    constexpr DWORD kInteresting = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
    EXPECT_EQ(::GetFileAttributesA(library.c_str()) & kInteresting, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    // Nothing else is left beside the launcher: no temporary file, no settings file.
    EXPECT_EQ(launcher.folder.Entries(), (std::vector<std::string>{"SkinH_EL.dll", "Vornex.exe"}));
    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(), 0u);

    // The user puts another engine in its place: the next start loads it unchanged and hands it skin 2.
    ::SetFileAttributesA(library.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(::CopyFileA(kRecordingEngine.c_str(), library.c_str(), FALSE));
    const std::string replaced = ReadWholeFile(library);
    LauncherSession again("");
    ASSERT_TRUE(::CopyFileA(launcher.exePath.c_str(), again.exePath.c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA(library.c_str(), again.folder.Path("SkinH_EL.dll").c_str(), FALSE));
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(ReadWholeFile(again.folder.Path("SkinH_EL.dll")), replaced);
    const std::string skin2 = SkinFile(2);
    ASSERT_EQ(skin2.rfind(".SHE", 0), 0u);
    EXPECT_EQ(ReadWholeFile(again.folder.Path("attach-record.bin")),
              std::to_string(skin2.size()) + "\n" + skin2 + "\n|0|0|0|data\n--\n");
}

TEST(SkinAttach, AnEngineWithoutTheEntryPointEndsTheProgramAfterAMessageBox) {
    DeleteTavrikRegistryValue();
    LauncherSession launcher(BuildPath("test-engines/entryless/SkinH_EL.dll"));
    ASSERT_EQ(launcher.StartAndWaitForExit(0), static_cast<DWORD>(-2));
    HWND box = nullptr;
    for (int i = 0; i < 200 && box == nullptr; ++i) {
        box = FindProcessWindow(launcher.ProcessId(), "#32770");  // the message box's class
        if (box == nullptr) ::Sleep(50);
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(::GetWindow(box, GW_OWNER), nullptr);
    std::string texts;
    ::EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
    EXPECT_NE(texts.find("SkinH_EL.dll"), std::string::npos) << texts;
    EXPECT_NE(texts.find("SkinH_AttachRes"), std::string::npos) << texts;
    EXPECT_TRUE(launcher.Running());
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(launcher.WaitForExit(), static_cast<DWORD>(-1));
    // None of the remaining start-up ran: the settings were not restored into the registry.
    EXPECT_EQ(ReadTavrikRegistryValue().first, 0u);
}

}  // namespace
