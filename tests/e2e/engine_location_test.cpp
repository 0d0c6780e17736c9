// Where the launcher finds its skin engine: beside itself, else a per-user copy in %LOCALAPPDATA%\Vornex; always
// the engine it carries, by full path, never a file that is not ours and never by a name Windows would look up
// in the current folder or on PATH.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/pure/text.h"
#include "core/win32/files.h"
#include "tests/support/immutable_mark.h"
#include "tests/support/launcher_session.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/screen_capture.h"

namespace {

// Whether the file holds exactly these bytes (a library's bytes make no readable failure message).
bool Holds(const std::string& path, const std::string& bytes) { return ReadWholeFile(path) == bytes; }

constexpr DWORD kShownAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;

// A day long past, in 100 ns units since 1601: 2001-01-01.
constexpr FILETIME kLongAgo{static_cast<DWORD>(126227808000000000ULL),
                            static_cast<DWORD>(126227808000000000ULL >> 32)};

bool SetWrittenLongAgo(const std::string& path) {
    UniqueFile file(::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return file && ::SetFileTime(file.get(), nullptr, nullptr, &kLongAgo);
}

bool WrittenLongAgo(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
           ::CompareFileTime(&data.ftLastWriteTime, &kLongAgo) == 0;
}

TEST(EngineLocation, AReadOnlyLauncherFolderGetsItsEngineFromThePerUserCopyAndReusesIt) {
    LauncherSession launcher("");
    const std::string perUser = launcher.userData.Path("Vornex\\SkinH_EL.dll");
    ImmutableMark mark({launcher.folder.path});
    if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;

    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(LowerText(LoadedLibraryPath(launcher.ProcessId(), "SkinH_EL.dll")), LowerText(perUser));
    EXPECT_TRUE(Holds(perUser, ReadWholeFile(BuildPath("SkinH_EL.dll"))));
    EXPECT_EQ(::GetFileAttributesA(perUser.c_str()) & kShownAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(launcher.folder.Entries(), std::vector<std::string>{"Vornex.exe"});
    EXPECT_FALSE(FileExists(perUser + "?*"));  // no temporary file left beside it
    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(5000), 0u);

    // The next start loads that copy as it is: it is not written again.
    ASSERT_TRUE(::SetFileAttributesA(perUser.c_str(), FILE_ATTRIBUTE_NORMAL) && SetWrittenLongAgo(perUser));
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(LowerText(LoadedLibraryPath(launcher.ProcessId(), "SkinH_EL.dll")), LowerText(perUser));
    EXPECT_TRUE(WrittenLongAgo(perUser));
    launcher.Key(VK_ESCAPE);
    ASSERT_EQ(launcher.WaitForExit(5000), 0u);

    // A file there that is not ours is never loaded, replaced or deleted; with no other place for ours, the
    // launcher ends after its box.
    ASSERT_TRUE(::CopyFileA(BuildPath("test-engines/planted/SkinH_EL.dll").c_str(), perUser.c_str(), FALSE));
    const std::string planted = ReadWholeFile(perUser);
    ASSERT_EQ(launcher.StartAndWaitForExit(0), static_cast<DWORD>(-2));
    const std::string texts = launcher.CloseErrorBox();
    EXPECT_NE(texts.find(perUser), std::string::npos) << texts;
    EXPECT_EQ(launcher.WaitForExit(5000), static_cast<DWORD>(-1));
    EXPECT_TRUE(Holds(perUser, planted));
    EXPECT_FALSE(FileExists(launcher.userData.Path("Vornex\\planted-engine-ran.txt")));
    EXPECT_EQ(launcher.userData.Entries(), std::vector<std::string>{"Vornex"});
}

// A foreign SkinH_EL.dll beside the launcher (one that would serve as an engine, and leaves a mark when it
// is loaded) is never loaded, replaced or deleted: the launcher writes its own engine to the per-user folder
// and is skinned by it. A per-user file that is not ours is passed over the same way for ours beside it.
TEST(EngineLocation, AnEngineThatIsNotOursIsNeverLoadedAndOursComesFromTheOtherPlace) {
    const std::string planted = BuildPath("test-engines/planted/SkinH_EL.dll");
    const std::string ours = ReadWholeFile(BuildPath("SkinH_EL.dll"));
    {
        LauncherSession launcher(planted);
        const std::string beside = launcher.folder.Path("SkinH_EL.dll");
        const std::string perUser = launcher.userData.Path("Vornex\\SkinH_EL.dll");
        ASSERT_TRUE(launcher.Start());
        EXPECT_EQ(LowerText(LoadedLibraryPath(launcher.ProcessId(), "SkinH_EL.dll")), LowerText(perUser));
        EXPECT_TRUE(Holds(perUser, ours));
        EXPECT_TRUE(Holds(beside, ReadWholeFile(planted)));
        EXPECT_FALSE(FileExists(launcher.folder.Path("planted-engine-ran.txt")));
        // Skinned: the engine drew the caption in skin 2's colour.
        const RECT outer = OuterRect(launcher.Main());
        EXPECT_TRUE(WaitUntil([&] {
            return WindowPixel(launcher.Main(), POINT{(outer.left + outer.right) / 2, outer.top + 4}) ==
                   RGB(0x21, 0x40, 0x5F);
        }));
    }
    {
        LauncherSession launcher;
        const std::string perUser = launcher.userData.Path("Vornex\\SkinH_EL.dll");
        ASSERT_TRUE(::CreateDirectoryA(launcher.userData.Path("Vornex").c_str(), nullptr));
        ASSERT_TRUE(::CopyFileA(planted.c_str(), perUser.c_str(), FALSE));
        ASSERT_TRUE(launcher.Start());
        EXPECT_EQ(LowerText(LoadedLibraryPath(launcher.ProcessId(), "SkinH_EL.dll")),
                  LowerText(launcher.folder.Path("SkinH_EL.dll")));
        EXPECT_TRUE(Holds(perUser, ReadWholeFile(planted)));
        EXPECT_FALSE(FileExists(launcher.userData.Path("Vornex\\planted-engine-ran.txt")));
    }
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
        LauncherSession launcher("");
        // Below a file: the per-user folder cannot be created.
        ASSERT_TRUE(WriteTestFile(local.Path("file"), {"x"}));
        launcher.localAppData = local.Path("file");
        std::optional<ImmutableMark> mark;
        if (c.needsRoot) {
            mark.emplace(std::vector<std::string>{launcher.folder.path});
            if (!mark->Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
        } else {
            ASSERT_TRUE(::CreateDirectoryA(launcher.folder.Path("SkinH_EL.dll").c_str(), nullptr));
        }

        ASSERT_EQ(launcher.StartAndWaitForExit(0), static_cast<DWORD>(-2));
        const std::string texts = launcher.CloseErrorBox();
        EXPECT_NE(texts.find(launcher.folder.Path("SkinH_EL.dll")), std::string::npos) << texts;
        EXPECT_NE(texts.find(local.Path("file\\Vornex\\SkinH_EL.dll")), std::string::npos) << texts;
        EXPECT_EQ(texts.find(planted.path), std::string::npos) << texts;
        EXPECT_EQ(launcher.WaitForExit(5000), static_cast<DWORD>(-1));
        EXPECT_FALSE(FileExists(planted.Path("planted-engine-ran.txt")));
    }
}

}  // namespace
