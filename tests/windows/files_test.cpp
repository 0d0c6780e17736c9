#include "core/win32/files.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/win32/unique_handle.h"
#include "tests/support/immutable_mark.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unix_command.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    Text Path(const char* name) { return folder.Path(name); }
};

TEST_F(FilesTest, ReadGivesEmptyForEveryFailure) {
    EXPECT_EQ(ReadWholeFile(""), "");
    EXPECT_EQ(ReadWholeFile(Path("missing.txt")), "");
    ASSERT_TRUE(WriteTestFile(Path("empty.txt"), {""}));
    EXPECT_EQ(ReadWholeFile(Path("empty.txt")), "");
    EXPECT_EQ(ReadWholeFile(folder.path), "");  // a directory
}

TEST_F(FilesTest, WriteAndReadGetEveryByteBack) {
    const std::string bytes = std::string("head-a\0b\0", 10) + "\xB1\xE0";
    ASSERT_EQ(WriteWholeFile(Path("data.bin"), bytes, true), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(Path("data.bin")), bytes);
    ASSERT_EQ(WriteWholeFile(Path("data.bin"), "x", true), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(Path("data.bin")), "x");
    ASSERT_EQ(WriteWholeFile(Path("empty.bin"), "", true), WriteOutcome::Written);
    EXPECT_TRUE(FileExists(Path("empty.bin")));
    EXPECT_EQ(ReadWholeFile(Path("empty.bin")), "");
}

TEST_F(FilesTest, WriteRefusesWhatWindowsRefusesAndKeepsTheFile) {
    EXPECT_EQ(WriteWholeFile("", "x", true), WriteOutcome::Failed);
    EXPECT_EQ(WriteWholeFile(Path("no-such-folder\\f.txt"), "x", true), WriteOutcome::Failed);
    EXPECT_FALSE(FileExists(Path("no-such-folder")));

    for (DWORD attribute : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_READONLY}) {
        Text name = Path("guarded.txt");
        ::SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(WriteTestFile(name, {"old"}));
        ASSERT_TRUE(::SetFileAttributesA(name.c_str(), attribute));
        // Rights would not lift these: the refusal is no lack of rights.
        EXPECT_EQ(WriteWholeFile(name, "new", true), WriteOutcome::Failed) << attribute;
        EXPECT_EQ(ReadWholeFile(name), "old") << attribute;
    }
}

TEST_F(FilesTest, SharingRulesWhileAnotherHolderHasTheFileOpen) {
    Text name = Path("held.txt");
    ASSERT_TRUE(WriteTestFile(name, {"old"}));
    {
        // A reader that allows other readers: reads succeed, writes fail.
        UniqueFile reader(
            ::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
        EXPECT_EQ(ReadWholeFile(name), "old");
        EXPECT_EQ(WriteWholeFile(name, "new", true), WriteOutcome::Failed);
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
    EXPECT_EQ(WriteWholeFile(name, "first", true), WriteOutcome::Written);
    EXPECT_EQ(WriteWholeFile(name, "second", true), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(name), "second");
    EXPECT_EQ(WriteWholeFile(name, "third", false), WriteOutcome::Failed);  // an existing file stays
    EXPECT_EQ(ReadWholeFile(name), "second");
    EXPECT_EQ(WriteWholeFile(Path("missing\\x.xml"), "x", true), WriteOutcome::Failed);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"descriptor.xml"});
}

// The replacement goes through a temporary file created new under a name nobody knows beforehand: a file or
// link put where it would go is never written through.
TEST_F(FilesTest, TheTemporaryFileIsNewUnderANameNobodyCanKnowBeforehand) {
    const Text name = Path("application.xml");
    const Text first = TemporaryNameBeside(name), second = TemporaryNameBeside(name);
    for (const Text& temporary : {first, second}) {
        ASSERT_EQ(temporary.size(), name.size() + 1 + 16 + 4) << temporary;
        EXPECT_EQ(temporary.substr(0, name.size() + 1), name + ".");
        EXPECT_EQ(temporary.substr(temporary.size() - 4), ".tmp");
        EXPECT_EQ(temporary.substr(name.size() + 1, 16).find_first_not_of("0123456789abcdef"), Text::npos)
            << temporary;
    }
    EXPECT_NE(first, second);

    const Text target = Path("target.txt"), nowhere = Path("nowhere.txt"), planted = Path("planted.tmp");
    ASSERT_TRUE(WriteTestFile(target, {"target"}));
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a file", [&] { return WriteTestFile(planted, {"planted"}); }},
        {"a folder", [&] { return ::CreateDirectoryA(planted.c_str(), nullptr) != FALSE; }},
        {"a link to a file", [&] { return MakeUnixLink(planted, target); }},
        {"a link to no file", [&] { return MakeUnixLink(planted, nowhere); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.make()) << c.what;
        EXPECT_EQ(WriteNewFile(planted, "new"), WriteOutcome::Failed) << c.what;
        EXPECT_EQ(ReadWholeFile(target), "target") << c.what;
        EXPECT_FALSE(FileExists(nowhere)) << c.what;
        ASSERT_TRUE(RunUnixCommand("rm", {"-rf", UnixPath(planted)})) << c.what;
    }
    EXPECT_EQ(WriteNewFile(planted, "new"), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(planted), "new");
}

// Clients read the descriptor when they start, each holding it open for a moment. One that opens it while it
// is being replaced makes the replacement fail with "access denied", as a want of rights would; it must not
// be taken for one (that would ask the user for administrator rights for nothing).
TEST_F(FilesTest, AReaderThatHoldsTheFileForAMomentIsNoLackOfRights) {
    const Text name = Path("application.xml");
    ASSERT_TRUE(WriteTestFile(name, {"<id>1</id>"}));
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            UniqueFile held(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
            ::Sleep(0);
        }
    });
    int written = 0, lackedRights = 0;
    for (int i = 0; i < 300; ++i) {
        WriteOutcome outcome = WriteWholeFile(name, "<id>" + std::to_string(i) + "</id>", true);
        written += outcome == WriteOutcome::Written;
        lackedRights += outcome == WriteOutcome::LackedRights;
    }
    done = true;
    reader.join();
    EXPECT_EQ(lackedRights, 0) << written << " of 300 written";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"application.xml"});
}

// A folder that refuses the user's changes, as one below Program Files does: the refusal is a lack of rights,
// which a grant can lift, whichever step meets it, and the old file stays whole with nothing left beside it.
TEST_F(FilesTest, ReplaceInAFolderThatRefusesChangesLacksRights) {
    struct Case {
        const char* refusing;
        bool fileRefuses;
        bool folderRefuses;
    };
    const Case cases[] = {
        {"the file and its folder", true, true},
        {"the file only (opening it for writing)", true, false},
        {"the folder only (the temporary file)", false, true},
    };
    for (const Case& c : cases) {
        TempFolder protectedFolder;
        const Text name = protectedFolder.Path("application.xml");
        ASSERT_TRUE(WriteTestFile(name, {"<id>5</id>"}));
        std::vector<std::string> marked;
        if (c.fileRefuses) marked.push_back(name);
        if (c.folderRefuses) marked.push_back(protectedFolder.path);
        ImmutableMark mark(marked);
        if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
        EXPECT_EQ(WriteWholeFile(name, "<id>1</id>", true), WriteOutcome::LackedRights) << c.refusing;
        EXPECT_EQ(ReadWholeFile(name), "<id>5</id>") << c.refusing;
        EXPECT_EQ(protectedFolder.Entries(), std::vector<std::string>{"application.xml"}) << c.refusing;
        ASSERT_TRUE(mark.Clear());
        EXPECT_EQ(WriteWholeFile(name, "<id>1</id>", true), WriteOutcome::Written) << c.refusing;
    }
}

// A file held for its comparison cannot be changed, renamed or deleted until it is let go, and compares equal
// only to exactly its bytes.
TEST_F(FilesTest, AHeldFileStaysAsComparedUntilItIsLetGo) {
    const Text name = Path("engine.dll"), other = Path("other.dll");
    ASSERT_TRUE(WriteTestFile(name, {"MZ engine"}));
    {
        UniqueFile held = OpenHeldForReading(name);
        ASSERT_TRUE(held);
        EXPECT_TRUE(FileHoldsExactly(held.get(), "MZ engine"));
        EXPECT_TRUE(FileHoldsExactly(held.get(), "MZ engine")) << "compared again, from its start";
        for (std::string_view different : {"MZ engin", "MZ engine!", "MZ Engine", ""}) {
            EXPECT_FALSE(FileHoldsExactly(held.get(), different)) << different;
        }
        EXPECT_FALSE(WriteTestFile(name, {"MZ planted"}));
        EXPECT_FALSE(::DeleteFileA(name.c_str()));
        EXPECT_FALSE(::MoveFileA(name.c_str(), other.c_str()));
        EXPECT_NE(WriteWholeFile(name, "MZ planted", true), WriteOutcome::Written);
        // Readers, the loader among them, may still open it.
        EXPECT_EQ(ReadWholeFile(name), "MZ engine");
    }
    EXPECT_TRUE(::MoveFileA(name.c_str(), other.c_str()));
    // A file that someone holds open for writing cannot be held.
    UniqueFile writer(
        ::CreateFileA(other.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_FALSE(OpenHeldForReading(other));
    EXPECT_FALSE(OpenHeldForReading(Path("missing.dll")));
}

TEST_F(FilesTest, ReadOfAFileOverTheLimitGivesNothing) {
    ASSERT_TRUE(WriteTestFile(Path("limit.txt"), {"12345"}));
    EXPECT_EQ(ReadWholeFile(Path("limit.txt"), 5), "12345");
    EXPECT_EQ(ReadWholeFile(Path("limit.txt"), 4), "");
}

TEST_F(FilesTest, ExistsMatchesWildcardsAndDirectories) {
    ASSERT_TRUE(WriteTestFile(Path("SkinH_EL.dll"), {"x"}));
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
    ASSERT_TRUE(WriteTestFile(name, {"x"}));
    ASSERT_TRUE(::SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_TRUE(MarkFileHidden(name));
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    constexpr DWORD kInteresting = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
    EXPECT_EQ(attributes & kInteresting, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(MarkFileHidden(Path("missing.dll")));
}

}  // namespace
