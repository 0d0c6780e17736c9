#include "core/win32/descriptor_file.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/pure/kept_original.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kDescriptor =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application xmlns=\"http://ns.example/air\">\r\n"
    "  <id>com.example.chat</id>\r\n  <name>\xCC\xC6</name>\r\n</application>\r\n";  // 唐

std::string WithId(const std::string& value) {
    std::string text = kDescriptor;
    return text.replace(text.find("com.example.chat"), 16, value);
}

// The descriptor with its name changed, as an update of the client might.
std::string Renamed(std::string text) { return text.replace(text.find("\xCC\xC6"), 2, "Tavrik"); }

class DescriptorFileTest : public ::testing::Test {
protected:
    // The user's %LOCALAPPDATA%, where the client's own descriptor is kept before its id is first replaced.
    TempFolder local;
    ScopedVariable localAppData{"LOCALAPPDATA", local.path};
    std::string originals = local.Path("Vornex\\originals");
    TempFolder install;
    std::string directory = install.path + "\\";
    std::string descriptor = install.Path("META-INF\\AIR\\application.xml");

    void SetUp() override {
        ::CreateDirectoryA(install.Path("META-INF").c_str(), nullptr);
        ::CreateDirectoryA(install.Path("META-INF\\AIR").c_str(), nullptr);
    }
    void Put(const std::string& bytes) { ASSERT_TRUE(WriteTestFile(descriptor, {bytes})); }
    std::string Read() { return ReadWholeFile(descriptor); }
    // The names of the kept descriptors.
    std::vector<std::string> Kept() const { return FolderEntries(originals); }
    static std::string LastName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }
};

TEST_F(DescriptorFileTest, ResetThenIncrementsCountUp) {
    Put(kDescriptor);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    EXPECT_EQ(Read(), WithId("1"));
    for (int k = 2; k <= 4; ++k) RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), WithId("4"));
}

TEST_F(DescriptorFileTest, DirectoryWithoutTrailingBackslashStillReachesItsDescriptor) {
    Put(WithId("7"));
    RewriteDescriptorFile(install.path, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), WithId("8"));
}

TEST_F(DescriptorFileTest, NothingIsCreatedOrEmptiedWhenThereIsNothingToRewrite) {
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    EXPECT_FALSE(FileExists(descriptor));
    Put("");
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(install.Entries(), std::vector<std::string>{"META-INF"});
}

TEST_F(DescriptorFileTest, ADescriptorWithAZeroByteStaysAsItWas) {
    const std::string withZero = WithId("3") + std::string("\0tail", 5);
    Put(withZero);
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), withZero);
}

TEST_F(DescriptorFileTest, AHeldOrReadOnlyDescriptorStaysAsItWas) {
    Put(WithId("5"));
    {
        UniqueFile holder(
            ::CreateFileA(descriptor.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder);
        RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    }
    EXPECT_EQ(Read(), WithId("5"));
    ASSERT_TRUE(::SetFileAttributesA(descriptor.c_str(), FILE_ATTRIBUTE_READONLY));
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), WithId("5"));
    EXPECT_EQ(install.Entries(), std::vector<std::string>{"META-INF"});
}

// The last write time of the descriptor, after it has been set to a day long past.
class DescriptorWriteTimeTest : public DescriptorFileTest {
protected:
    static constexpr uint64_t kLongAgo = 126227808000000000ULL;  // 2001-01-01, in 100 ns units since 1601

    void PutLongAgo(const std::string& bytes) {
        Put(bytes);
        UniqueFile file(
            ::CreateFileA(descriptor.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const FILETIME time{static_cast<DWORD>(kLongAgo), static_cast<DWORD>(kLongAgo >> 32)};
        ASSERT_TRUE(::SetFileTime(file.get(), nullptr, nullptr, &time));
    }
    bool WrittenSince() {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ::GetFileAttributesExA(descriptor.c_str(), GetFileExInfoStandard, &data);
        return (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime) !=
               kLongAgo;
    }
};

TEST_F(DescriptorWriteTimeTest, AnIdOnlyInCommentsAndCdataLeavesTheFileUntouched) {
    const std::string noIdOutside[] = {
        "<application>\r\n  <!-- <id>7</id> -->\r\n  <d><![CDATA[<id>7</id>]]></d>\r\n</application>\r\n",
        "<application>\r\n  <!-- unclosed\r\n  <id>7</id>\r\n</application>\r\n",
    };
    for (const std::string& bytes : noIdOutside) {
        for (DescriptorRewrite rewrite : {DescriptorRewrite::Reset, DescriptorRewrite::Increment}) {
            PutLongAgo(bytes);
            RewriteDescriptorFile(directory, rewrite);
            EXPECT_EQ(Read(), bytes);
            EXPECT_FALSE(WrittenSince()) << bytes;
        }
    }
    // The same comment before a real element: that element is rewritten, the comment stays.
    auto afterComment = [](const std::string& value) {
        std::string text = WithId(value);
        return text.insert(text.find("<id>"), "<!-- <id>7</id> -->\r\n  ");
    };
    PutLongAgo(afterComment("7"));
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), afterComment("8"));
    EXPECT_TRUE(WrittenSince());
}

// Published descriptors are under 50 KB: a larger file is left untouched, and is not even read.
TEST_F(DescriptorWriteTimeTest, ADescriptorOverTheSizeLimitIsLeftUntouched) {
    std::string atLimit = WithId("7");
    atLimit.resize(kDescriptorSizeLimit, ' ');
    PutLongAgo(atLimit);
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_TRUE(WrittenSince());
    EXPECT_EQ(Read().substr(0, WithId("8").size()), WithId("8"));

    const std::string overLimit = WithId("7") + std::string(kDescriptorSizeLimit, ' ');
    PutLongAgo(overLimit);
    for (DescriptorRewrite rewrite : {DescriptorRewrite::Reset, DescriptorRewrite::Increment}) {
        RewriteDescriptorFile(directory, rewrite);
        EXPECT_FALSE(WrittenSince());
    }
    WriteDescriptorBack(directory);
    EXPECT_FALSE(WrittenSince());
    EXPECT_TRUE(Read() == overLimit) << "the descriptor over the limit changed";
}

// Before the client's own id is first replaced, the descriptor as it came is kept, once, one file per install;
// what the launcher wrote itself (a plain number) is never kept.
TEST_F(DescriptorFileTest, TheClientsOwnDescriptorIsKeptOnceBeforeItsIdIsReplaced) {
    Put(kDescriptor);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    EXPECT_EQ(Read(), WithId("1"));
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    const std::string keptFile = originals + "\\" + kept[0];
    EXPECT_EQ(kept[0].rfind(LastName(install.path) + "-", 0), 0u) << kept[0];
    EXPECT_EQ(ReadWholeFile(keptFile), kDescriptor);

    // Launches, a new start and the same client id again keep nothing new.
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    Put(WithId("com.example.chat"));
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    EXPECT_EQ(Kept(), kept);

    // A second install keeps its own.
    TempFolder other;
    ASSERT_TRUE(::CreateDirectoryA(other.Path("META-INF").c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA(other.Path("META-INF\\AIR").c_str(), nullptr));
    const std::string otherDescriptor = other.Path("META-INF\\AIR\\application.xml");
    ASSERT_TRUE(WriteTestFile(otherDescriptor, {WithId("com.example.other")}));
    RewriteDescriptorFile(other.path, DescriptorRewrite::Increment);
    EXPECT_EQ(ReadWholeFile(otherDescriptor), WithId("1"));
    const std::vector<std::string> two = Kept();
    ASSERT_EQ(two.size(), 2u);
    for (const std::string& name : two) {
        const bool first = name == kept[0];
        EXPECT_EQ(ReadWholeFile(originals + "\\" + name), first ? kDescriptor : WithId("com.example.other"));
        if (!first) {
            EXPECT_EQ(name.rfind(LastName(other.path) + "-", 0), 0u) << name;
        }
    }

    // A client installed again with an id of its own is kept beside the first, which stays; from then on that
    // one is the original kept last.
    Put(WithId("com.example.reinstalled"));
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    EXPECT_EQ(Read(), WithId("1"));
    const std::string second = kept[0].substr(0, kept[0].size() - 4) + "-2.xml";
    std::vector<std::string> now = Kept(), expected = two;
    expected.push_back(second);
    std::sort(now.begin(), now.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(now, expected);
    EXPECT_EQ(ReadWholeFile(keptFile), kDescriptor);
    EXPECT_EQ(ReadWholeFile(originals + "\\" + second), WithId("com.example.reinstalled"));
    Put(WithId("com.example.reinstalled"));
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Kept().size(), 3u);
}

// Whatever stands under a kept file's name counts only when it holds this client's id: anything else stays as
// it is, and the original is kept under the next name.
TEST_F(DescriptorFileTest, AKeptNameHoldingSomethingElseIsNeverTakenForTheOriginal) {
    const std::string name = KeptOriginalName(FullPathName(descriptor), IsAnsiLeadByte);
    const std::string taken = originals + "\\" + name;
    const std::string next = originals + "\\" + name.substr(0, name.size() - 4) + "-2.xml";
    const struct {
        const char* what;
        bool folder;
        std::string bytes;
    } cases[] = {
        {"a folder", true, ""},
        {"another client's descriptor", false, WithId("com.example.other")},
        {"no descriptor", false, "not a descriptor"},
        {"an empty file", false, ""},
    };
    ASSERT_TRUE(EnsureFolder(local.Path("Vornex")));
    for (const auto& c : cases) {
        ASSERT_TRUE(EnsureFolder(originals));
        ASSERT_TRUE(c.folder ? EnsureFolder(taken) : WriteTestFile(taken, {c.bytes})) << c.what;
        Put(kDescriptor);
        RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
        EXPECT_EQ(Read(), WithId("1")) << c.what;
        EXPECT_EQ(ReadWholeFile(next), kDescriptor) << c.what;
        if (!c.folder) {
            EXPECT_EQ(ReadWholeFile(taken), c.bytes) << c.what;
        }
        EXPECT_EQ(Kept().size(), 2u) << c.what;
        ::RemoveDirectoryA(taken.c_str());
        ::DeleteFileA(taken.c_str());
        ::DeleteFileA(next.c_str());
    }
}

// When the launcher ends, each descriptor it rewrote gets the client's own id back from the original kept
// last; every other byte stays as it is then.
TEST_F(DescriptorFileTest, TheClientsOwnIdGoesBackOnlyWhereTheLauncherWroteLast) {
    Put(kDescriptor);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    // The client is updated meanwhile: another element changes.
    Put(Renamed(WithId("2")));
    GiveBackClientsOwnIds();
    EXPECT_EQ(Read(), Renamed(kDescriptor));
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadWholeFile(originals + "\\" + kept[0]), kDescriptor);

    // Given back once: the same number written by hand afterwards stays.
    Put(WithId("2"));
    GiveBackClientsOwnIds();
    EXPECT_EQ(Read(), WithId("2"));

    // Someone wrote another id after the launcher's last write: it stays.
    Put(kDescriptor);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    Put(WithId("7"));
    GiveBackClientsOwnIds();
    EXPECT_EQ(Read(), WithId("7"));

    // A descriptor that refuses the write stays as it is.
    Put(kDescriptor);
    RewriteDescriptorFile(directory, DescriptorRewrite::Reset);
    ASSERT_TRUE(::SetFileAttributesA(descriptor.c_str(), FILE_ATTRIBUTE_READONLY));
    GiveBackClientsOwnIds();
    ::SetFileAttributesA(descriptor.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Read(), WithId("1"));
}

TEST_F(DescriptorFileTest, AnIdTheLauncherWroteIsNotKept) {
    for (const char* id : {"1", "42", "-7"}) {
        Put(WithId(id));
        RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
        EXPECT_NE(Read(), WithId(id)) << id;
    }
    EXPECT_TRUE(Kept().empty());
}

// Nothing stored may be lost: where the original cannot be kept, the client's own id is not replaced.
TEST_F(DescriptorFileTest, WithoutAPlaceToKeepTheOriginalTheClientsOwnIdStays) {
    ASSERT_TRUE(WriteTestFile(local.Path("Vornex"), {"a file where the folder would be"}));
    Put(kDescriptor);
    for (DescriptorRewrite rewrite : {DescriptorRewrite::Reset, DescriptorRewrite::Increment}) {
        RewriteDescriptorFile(directory, rewrite);
        EXPECT_EQ(Read(), kDescriptor);
    }
    // An id the launcher wrote needs no kept original.
    Put(WithId("3"));
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), WithId("4"));
}

TEST_F(DescriptorFileTest, EmptyPathFieldWorksOnTheRelativeDescriptor) {
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);
    ASSERT_TRUE(::SetCurrentDirectoryA(install.path.c_str()));
    Put(WithId("9"));
    RewriteDescriptorFile("", DescriptorRewrite::Reset);
    ::SetCurrentDirectoryA(current);
    EXPECT_EQ(Read(), WithId("1"));
}

}  // namespace
