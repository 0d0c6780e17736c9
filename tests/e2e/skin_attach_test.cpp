// The launcher writes its skin engine beside itself, binds it, and hands it skin 2.
#include <gtest/gtest.h>

#include "core/win32/files.h"
#include "tests/support/launcher_session.h"
#include "tests/support/skin_files.h"

namespace {

TEST(SkinAttach, FirstStartWritesTheEngineHiddenOnceAndHandsItSkin2) {
    LauncherSession launcher("");
    const std::string library = launcher.folder.Path("SkinH_EL.dll");
    ASSERT_TRUE(launcher.Start());
    const std::string image = ReadWholeFile(BuildPath("SkinH_EL.dll"));
    ASSERT_FALSE(image.empty());
    EXPECT_TRUE(ReadWholeFile(library) == image) << "the engine written is not the one carried";
    constexpr DWORD kInteresting = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
    EXPECT_EQ(::GetFileAttributesA(library.c_str()) & kInteresting, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    // Nothing else is left beside the launcher: no temporary file, no settings file.
    EXPECT_EQ(launcher.folder.Entries(), (std::vector<std::string>{"SkinH_EL.dll", "Vornex.exe"}));
    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(), 0u);

    // A launcher that carries the recording engine shows what the engine is handed: skin 2, its length, the
    // empty text and three zeros.
    LauncherSession recording(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(recording.Start());
    const std::string skin2 = SkinFileNumber(2).bytes;
    ASSERT_EQ(skin2.rfind(".SHE", 0), 0u);
    EXPECT_EQ(ReadWholeFile(recording.folder.Path("attach-record.bin")),
              std::to_string(skin2.size()) + "\n" + skin2 + "\n|0|0|0|data\n--\n");
}

// Neither place can give the engine the launcher carries: beside it lies another library by its name (one
// that lacks the entry point), and the per-user folder cannot be made. The launcher ends after a box that
// names the engine and its entry point, before any other start-up work.
TEST(SkinAttach, WithoutOurEngineTheProgramEndsAfterAMessageBox) {
    DeleteTavrikRegistryValue();
    LauncherSession launcher(BuildPath("test-engines/entryless/SkinH_EL.dll"));
    ASSERT_TRUE(WriteTestFile(launcher.userData.Path("file"), {"x"}));
    launcher.localAppData = launcher.userData.Path("file");
    ASSERT_EQ(launcher.StartAndWaitForExit(0), static_cast<DWORD>(-2));
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindProcessWindow(launcher.ProcessId(), "#32770")) != nullptr; }));
    EXPECT_EQ(::GetWindow(box, GW_OWNER), nullptr);
    const std::string texts = launcher.CloseErrorBox();
    EXPECT_NE(texts.find("SkinH_EL.dll"), std::string::npos) << texts;
    EXPECT_NE(texts.find("SkinH_AttachRes"), std::string::npos) << texts;
    EXPECT_EQ(launcher.WaitForExit(), static_cast<DWORD>(-1));
    // None of the remaining start-up ran: the settings were not restored into the registry.
    EXPECT_EQ(ReadTavrikRegistryValue().first, 0u);
}

}  // namespace
