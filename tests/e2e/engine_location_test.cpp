// Where the launcher finds its skin engine: beside itself, else a per-user copy in %LOCALAPPDATA%\Vornex
// when its own folder cannot be written; always by full path, never by a name Windows would look up in the
// current folder or on PATH.
#include <windows.h>
#include <gtest/gtest.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include <optional>

#include "core/pure/text.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "tests/support/immutable_mark.h"
#include "tests/support/launcher_session.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/skin_files.h"

namespace {

// The full path from which the process has the library loaded; empty when it has none of that name.
std::string LoadedFrom(DWORD processId, const char* libraryName) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL more = snapshot && ::Module32First(snapshot.get(), &module); more;
         more = ::Module32Next(snapshot.get(), &module)) {
        if (LowerText(module.szModule) == LowerText(libraryName)) return module.szExePath;
    }
    return "";
}

BOOL CALLBACK CollectText(HWND child, LPARAM context) {
    char text[4096] = {};
    ::SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    *reinterpret_cast<std::string*>(context) += std::string(text) + "\n";
    return TRUE;
}

TEST(EngineLocation, AReadOnlyLauncherFolderGetsItsEngineFromThePerUserCopyAndReusesIt) {
    TempFolder local;
    ScopedVariable localAppData("LOCALAPPDATA", local.path);
    const std::string perUser = local.Path("Vornex\\SkinH_EL.dll");
    LauncherSession launcher("");
    ImmutableMark mark({launcher.folder.path});
    if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;

    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(LowerText(LoadedFrom(launcher.ProcessId(), "SkinH_EL.dll")), LowerText(perUser));
    EXPECT_EQ(ReadWholeFile(perUser), ReadWholeFile(BuildPath("SkinH_EL.dll")));
    EXPECT_EQ(::GetFileAttributesA(perUser.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(launcher.folder.Entries(), std::vector<std::string>{"Vornex.exe"});
    EXPECT_FALSE(FileExists(perUser + "?*"));  // no temporary file left beside it
    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(5000), 0u);

    // The next start takes the copy that is there, whatever it holds: put a recording engine in its place.
    ASSERT_TRUE(::SetFileAttributesA(perUser.c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_TRUE(::CopyFileA(BuildPath("test-engines/recording/SkinH_EL.dll").c_str(), perUser.c_str(), FALSE));
    const std::string recording = ReadWholeFile(perUser);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(ReadWholeFile(perUser), recording);
    // It was bound and handed skin 2, and wrote its record beside itself.
    const std::string skin2 = SkinFileNumber(2).bytes;
    ASSERT_FALSE(skin2.empty());
    EXPECT_EQ(ReadWholeFile(local.Path("Vornex\\attach-record.bin"))
                  .rfind(std::to_string(skin2.size()) + "\n" + skin2, 0),
              0u);
    EXPECT_EQ(launcher.folder.Entries(), std::vector<std::string>{"Vornex.exe"});
}

// No engine beside the launcher, none in the per-user folder (which cannot be made either), and one planted
// in a folder on PATH: the planted one never runs, and the fatal box names the places looked in. A folder by
// the engine's name beside the launcher would also stop a search by bare name there; only a launcher folder
// that refuses new files shows that no such search is made.
TEST(EngineLocation, AnEnginePlantedOnPathIsNeverLoaded) {
    struct Case {
        const char* besideTheLauncher;
        bool needsRoot;
    };
    // The case that needs root comes last: without root it skips what is left of the test.
    const Case cases[] = {
        {"a folder by the engine's name stands beside the launcher", false},
        {"the launcher's folder refuses new files", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.besideTheLauncher);
        TempFolder planted, local;
        ASSERT_TRUE(::CopyFileA(BuildPath("test-engines/planted/SkinH_EL.dll").c_str(),
                                planted.Path("SkinH_EL.dll").c_str(), FALSE));
        char path[32768] = {};
        ::GetEnvironmentVariableA("PATH", path, sizeof path);
        ScopedVariable searchPath("PATH", planted.path + ";" + path);
        // Below a file: the per-user folder cannot be created.
        ASSERT_TRUE(WriteWholeFile(local.Path("file"), {"x"}));
        ScopedVariable localAppData("LOCALAPPDATA", local.Path("file"));
        LauncherSession launcher("");
        std::optional<ImmutableMark> mark;
        if (c.needsRoot) {
            mark.emplace(std::vector<std::string>{launcher.folder.path});
            if (!mark->Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
        } else {
            ASSERT_TRUE(::CreateDirectoryA(launcher.folder.Path("SkinH_EL.dll").c_str(), nullptr));
        }

        ASSERT_EQ(launcher.StartAndWaitForExit(0), static_cast<DWORD>(-2));
        HWND box = nullptr;
        for (int i = 0; i < 200 && box == nullptr && launcher.Running(); ++i) {
            box = FindProcessWindow(launcher.ProcessId(), "#32770");
            if (box == nullptr) ::Sleep(50);
        }
        EXPECT_FALSE(FileExists(planted.Path("planted-engine-ran.txt")));
        ASSERT_NE(box, nullptr);
        std::string texts;
        ::EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
        EXPECT_NE(texts.find(launcher.folder.Path("SkinH_EL.dll")), std::string::npos) << texts;
        EXPECT_NE(texts.find(local.Path("file\\Vornex\\SkinH_EL.dll")), std::string::npos) << texts;
        EXPECT_EQ(texts.find(planted.path), std::string::npos) << texts;
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(launcher.WaitForExit(5000), static_cast<DWORD>(-1));
        EXPECT_FALSE(FileExists(planted.Path("planted-engine-ran.txt")));
    }
}

}  // namespace
