#include "core/win32/files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "core/win32/unique_handle.h"
#include "tests/support/temp_folder.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    Text Path(const char* name) { return folder.Path(name); }
};

TEST_F(FilesTest, ReadGivesEmptyForEveryFailure) {
    EXPECT_EQ(ReadWholeFile(""), "");
    EXPECT_EQ(ReadWholeFile(Path("missing.txt")), "");
    ASSERT_TRUE(WriteWholeFile(Path("empty.txt"), {""}));
    EXPECT_EQ(ReadWholeFile(Path("empty.txt")), "");
    EXPECT_EQ(ReadWholeFile(folder.path), "");  // a directory
}

TEST_F(FilesTest, WriteJoinsPartsAndReadGetsEveryByteBack) {
    const std::string zeroes("a\0b\0", 4);
    ASSERT_TRUE(WriteWholeFile(Path("data.bin"), {"head-", zeroes, "", "\xB1\xE0"}));
    EXPECT_EQ(ReadWholeFile(Path("data.bin")), "head-" + zeroes + "\xB1\xE0");
    ASSERT_TRUE(WriteWholeFile(Path("data.bin"), {"x"}));
    EXPECT_EQ(ReadWholeFile(Path("data.bin")), "x");
}

TEST_F(FilesTest, WriteRefusesWhatWindowsRefusesAndKeepsTheFile) {
    EXPECT_FALSE(WriteWholeFile("", {"x"}));
    EXPECT_FALSE(WriteWholeFile(Path("no-such-folder\\f.txt"), {"x"}));
    EXPECT_FALSE(FileExists(Path("no-such-folder")));

    for (DWORD attribute : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_READONLY}) {
        Text name = Path("guarded.txt");
        ::SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(WriteWholeFile(name, {"old"}));
        ASSERT_TRUE(::SetFileAttributesA(name.c_str(), attribute));
        EXPECT_FALSE(WriteWholeFile(name, {"new"})) << attribute;
        EXPECT_FALSE(ReplaceWholeFile(name, "new", true)) << attribute;
        EXPECT_EQ(ReadWholeFile(name), "old") << attribute;
    }
}

TEST_F(FilesTest, SharingRulesWhileAnotherHolderHasTheFileOpen) {
    Text name = Path("held.txt");
    ASSERT_TRUE(WriteWholeFile(name, {"old"}));
    {
        // A reader that allows other readers: reads succeed, writes fail.
        UniqueFile reader(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
        EXPECT_EQ(ReadWholeFile(name), "old");
        EXPECT_FALSE(WriteWholeFile(name, {"new"}));
        EXPECT_FALSE(ReplaceWholeFile(name, "new", true));
    }
    {
        // A writer: even reads fail.
        UniqueFile writer(::CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(writer);
        EXPECT_EQ(ReadWholeFile(name), "");
    }
    EXPECT_EQ(ReadWholeFile(name), "old");
}

TEST_F(FilesTest, ReplaceGoesThroughATemporaryFileAndLeavesNoneBehind) {
    Text name = Path("descriptor.xml");
    EXPECT_TRUE(ReplaceWholeFile(name, "first", true));
    EXPECT_TRUE(ReplaceWholeFile(name, "second", true));
    EXPECT_EQ(ReadWholeFile(name), "second");
    EXPECT_FALSE(ReplaceWholeFile(name, "third", false));  // an existing file stays
    EXPECT_EQ(ReadWholeFile(name), "second");
    EXPECT_FALSE(ReplaceWholeFile(Path("missing\\x.xml"), "x", true));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"descriptor.xml"});
}

TEST_F(FilesTest, ExistsMatchesWildcardsAndDirectories) {
    ASSERT_TRUE(WriteWholeFile(Path("SkinH_EL.dll"), {"x"}));
    EXPECT_TRUE(FileExists(Path("SkinH_EL.dll")));
    EXPECT_TRUE(FileExists(Path("skinh_el.DLL")));
    EXPECT_TRUE(FileExists(Path("*.dll")));
    EXPECT_TRUE(FileExists(Path("SkinH_E?.dll")));
    EXPECT_TRUE(FileExists(folder.path));
    EXPECT_FALSE(FileExists(Path("other.dll")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FilesTest, MarkHiddenLeavesOnlyTheHiddenAttribute) {
    Text name = Path("lib.dll");
    ASSERT_TRUE(WriteWholeFile(name, {"x"}));
    ASSERT_TRUE(::SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_TRUE(MarkFileHidden(name));
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    constexpr DWORD kInteresting = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
    EXPECT_EQ(attributes & kInteresting, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(MarkFileHidden(Path("missing.dll")));
}

}  // namespace
