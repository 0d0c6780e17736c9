// The grant that lets the user rewrite a descriptor below Program Files. Wine keeps no security descriptors
// on files (it maps them onto the Linux mode bits and reads back one made from those), so the access list
// the grant writes is checked as it is built, on folders' and files' lists as Windows installs them; the
// grant on real folders is checked for what it refuses.
#include "core/win32/write_grant.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include <algorithm>
#include <functional>

#include "core/win32/files.h"
#include "core/win32/process_user.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unix_command.h"

namespace {

constexpr char kUser[] = "S-1-5-21-1004336348-1177238915-682003330-1001";

struct Entry {
    BYTE type;
    BYTE flags;
    ACCESS_MASK access;
    std::string sid;
    bool operator==(const Entry&) const = default;
};

std::string SidText(PSID sid) {
    char* text = nullptr;
    if (!::ConvertSidToStringSidA(sid, &text)) return "";
    UniqueLocalMemory owned(text);
    return text;
}

std::vector<Entry> Entries(PACL list) {
    std::vector<Entry> entries;
    for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
        void* ace = nullptr;
        if (!::GetAce(list, i, &ace)) break;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        entries.push_back({allowed->Header.AceType, allowed->Header.AceFlags, allowed->Mask,
                           SidText(reinterpret_cast<PSID>(&allowed->SidStart))});
    }
    return entries;
}

// The access list of a security descriptor written in the system's text form.
struct ListFromText {
    UniqueLocalMemory descriptor;
    PACL list = nullptr;
    explicit ListFromText(const char* text) {
        PSECURITY_DESCRIPTOR made = nullptr;
        if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(text, SDDL_REVISION_1, &made, nullptr)) return;
        descriptor.reset(made);
        BOOL present = FALSE, defaulted = FALSE;
        ::GetSecurityDescriptorDacl(made, &present, &list, &defaulted);
    }
};

TEST(AccessListWithGrant, AddsTheUsersEntriesBeforeTheInheritedOnesAndKeepsEveryOther) {
    PSID raw = nullptr;
    ASSERT_TRUE(::ConvertStringSidToSidA(kUser, &raw));
    UniqueLocalMemory user(raw);
    constexpr ACCESS_MASK kFileRights = FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE;
    constexpr BYTE kAllowed = ACCESS_ALLOWED_ACE_TYPE;
    struct Case {
        const char* what;
        const char* current;
        GrantObject object;
        std::vector<Entry> added;
    };
    const Case cases[] = {
        // META-INF\AIR below Program Files: everything inherited, users may read and run.
        {"folder",
         "D:AI(A;OICIIOID;GA;;;CO)(A;OICIID;FA;;;SY)(A;OICIID;FA;;;BA)(A;OICIID;0x1200a9;;;BU)",
         GrantObject::Folder,
         {{kAllowed, 0, FILE_ADD_FILE | FILE_DELETE_CHILD, kUser},
          {kAllowed, OBJECT_INHERIT_ACE | NO_PROPAGATE_INHERIT_ACE | INHERIT_ONLY_ACE, kFileRights, kUser}}},
        // A folder whose list takes nothing from above and has an explicit entry of its own.
        {"protected folder",
         "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)",
         GrantObject::Folder,
         {{kAllowed, 0, FILE_ADD_FILE | FILE_DELETE_CHILD, kUser},
          {kAllowed, OBJECT_INHERIT_ACE | NO_PROPAGATE_INHERIT_ACE | INHERIT_ONLY_ACE, kFileRights, kUser}}},
        {"descriptor",
         "D:AI(A;ID;FA;;;SY)(A;ID;FA;;;BA)(A;ID;0x1200a9;;;BU)",
         GrantObject::Descriptor,
         {{kAllowed, 0, kFileRights, kUser}}},
    };
    for (const Case& c : cases) {
        ListFromText current(c.current);
        ASSERT_NE(current.list, nullptr) << c.what;
        const std::vector<Entry> before = Entries(current.list);
        UniqueLocalMemory granted = AccessListWithGrant(current.list, user.get(), c.object);
        ASSERT_TRUE(granted) << c.what;
        const std::vector<Entry> after = Entries(static_cast<PACL>(granted.get()));

        // Every entry that was there is still there; the user's entries are exactly the grant's.
        std::vector<Entry> added;
        for (const Entry& entry : after) {
            if (std::find(before.begin(), before.end(), entry) == before.end()) added.push_back(entry);
        }
        for (const Entry& entry : before) {
            EXPECT_NE(std::find(after.begin(), after.end(), entry), after.end())
                << c.what << " lost " << entry.sid;
        }
        EXPECT_EQ(after.size(), before.size() + c.added.size()) << c.what;
        EXPECT_EQ(added, c.added) << c.what;
        // Explicit entries precede inherited ones, or Windows would not weigh them as written.
        bool inheritedSeen = false;
        for (const Entry& entry : after) {
            if ((entry.flags & INHERITED_ACE) != 0)
                inheritedSeen = true;
            else
                EXPECT_FALSE(inheritedSeen) << c.what << ": an explicit entry after an inherited one";
        }
    }
}

// A client's install: the client beside META-INF, the descriptor in META-INF\AIR.
class GrantDescriptorWriteTest : public ::testing::Test {
protected:
    TempFolder install;
    std::string client = install.Path("Tavrik.exe");
    std::string air = install.Path("META-INF\\AIR");
    std::string descriptor = air + "\\application.xml";
    const std::string user = CurrentUserSid();
    void SetUp() override {
        ASSERT_TRUE(WriteTestFile(client, {"MZ"}));
        ASSERT_TRUE(::CreateDirectoryA(install.Path("META-INF").c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA(air.c_str(), nullptr));
        ASSERT_TRUE(WriteTestFile(descriptor, {"<id>5</id>"}));
    }
};

TEST_F(GrantDescriptorWriteTest, GrantsOnAClientsDescriptor) {
    EXPECT_TRUE(GrantDescriptorWrite({user, descriptor}));
    EXPECT_EQ(ReadWholeFile(descriptor), "<id>5</id>");
    // The path as the user typed it, in other letter case, names the same folder.
    std::string otherCase = descriptor;
    for (char& c : otherCase) c = static_cast<char>(::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(GrantDescriptorWrite({user, otherCase}));
}

// Each case changes one thing of a client's install, and the grant is refused; undone, it is granted again.
TEST_F(GrantDescriptorWriteTest, RefusesWhatIsNoClientsDescriptorOrCouldReachElsewhere) {
    const std::string other = install.Path("other.txt");
    ASSERT_TRUE(WriteTestFile(other, {"x"}));
    const std::string away = install.Path("away");
    struct Case {
        const char* what;
        std::function<bool()> make, undo;
        WriteGrantRequest request;
    };
    auto always = [] { return true; };
    const Case cases[] = {
        {"no client beside META-INF",
         [&] { return ::MoveFileA(client.c_str(), away.c_str()) != 0; },
         [&] { return ::MoveFileA(away.c_str(), client.c_str()) != 0; },
         {user, descriptor}},
        {"a folder by the client's name",
         [&] { return ::MoveFileA(client.c_str(), away.c_str()) && ::CreateDirectoryA(client.c_str(), nullptr); },
         [&] { return ::RemoveDirectoryA(client.c_str()) && ::MoveFileA(away.c_str(), client.c_str()); },
         {user, descriptor}},
        // A descriptor with a second name could be any file of the system under the name of a descriptor.
        {"a descriptor with another name (hard link)",
         [&] {
             return ::MoveFileA(descriptor.c_str(), away.c_str()) &&
                    ::CreateHardLinkA(descriptor.c_str(), other.c_str(), nullptr);
         },
         [&] { return ::DeleteFileA(descriptor.c_str()) && ::MoveFileA(away.c_str(), descriptor.c_str()); },
         {user, descriptor}},
        {"no descriptor",
         [&] { return ::MoveFileA(descriptor.c_str(), away.c_str()) != 0; },
         [&] { return ::MoveFileA(away.c_str(), descriptor.c_str()) != 0; },
         {user, descriptor}},
        {"a folder by the descriptor's name",
         [&] {
             return ::MoveFileA(descriptor.c_str(), away.c_str()) &&
                    ::CreateDirectoryA(descriptor.c_str(), nullptr);
         },
         [&] { return ::RemoveDirectoryA(descriptor.c_str()) && ::MoveFileA(away.c_str(), descriptor.c_str()); },
         {user, descriptor}},
        // Linux links stand in for junctions: Wine, like Windows, gives the opened folder's final path through
        // them.
        {"a link above META-INF\\AIR",
         [&] {
             return ::MoveFileA(install.Path("META-INF").c_str(), away.c_str()) &&
                    MakeUnixLink(install.Path("META-INF"), away);
         },
         [&] {
             return RunUnixCommand("rm", {UnixPath(install.Path("META-INF"))}) &&
                    ::MoveFileA(away.c_str(), install.Path("META-INF").c_str());
         },
         {user, descriptor}},
        {"the client a link to a file elsewhere",
         [&] { return ::MoveFileA(client.c_str(), away.c_str()) && MakeUnixLink(client, away); },
         [&] { return RunUnixCommand("rm", {UnixPath(client)}) && ::MoveFileA(away.c_str(), client.c_str()); },
         {user, descriptor}},
        {"a group", always, always, {"S-1-1-0", descriptor}},
        {"not a descriptor", always, always, {user, other}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.make()) << c.what;
        EXPECT_FALSE(GrantDescriptorWrite(c.request)) << c.what;
        ASSERT_TRUE(c.undo()) << c.what;
        EXPECT_TRUE(GrantDescriptorWrite({user, descriptor})) << c.what;
    }
}

TEST(CurrentUserSid, IsAnAccountNeverAGroup) { EXPECT_TRUE(IsAccountSid(CurrentUserSid())) << CurrentUserSid(); }

}  // namespace
