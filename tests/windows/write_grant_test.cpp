// The grant that lets the user rewrite a descriptor below Program Files. Wine keeps no security descriptors
// on files (it maps them onto the Linux mode bits and reads back one made from those), so the access list
// the grant writes is checked as it is built, on folders' and files' lists as Windows installs them; the
// grant on real folders is checked for what it refuses.
#include "core/win32/write_grant.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include <algorithm>

#include "core/win32/files.h"
#include "tests/support/temp_folder.h"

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
          {kAllowed, OBJECT_INHERIT_ACE | INHERIT_ONLY_ACE, kFileRights, kUser}}},
        // A folder whose list takes nothing from above and has an explicit entry of its own.
        {"protected folder",
         "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)",
         GrantObject::Folder,
         {{kAllowed, 0, FILE_ADD_FILE | FILE_DELETE_CHILD, kUser},
          {kAllowed, OBJECT_INHERIT_ACE | INHERIT_ONLY_ACE, kFileRights, kUser}}},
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

class GrantDescriptorWriteTest : public ::testing::Test {
protected:
    TempFolder install;
    std::string air = install.Path("META-INF\\AIR");
    std::string descriptor = air + "\\application.xml";
    void SetUp() override {
        ASSERT_TRUE(::CreateDirectoryA(install.Path("META-INF").c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA(air.c_str(), nullptr));
        ASSERT_TRUE(WriteWholeFile(descriptor, {"<id>5</id>"}));
    }
};

TEST_F(GrantDescriptorWriteTest, GrantsOnARealDescriptorAndRefusesWhatCouldReachElsewhere) {
    EXPECT_TRUE(GrantDescriptorWrite({CurrentUserSid(), descriptor}));
    EXPECT_EQ(ReadWholeFile(descriptor), "<id>5</id>");

    // A descriptor with a second name could be any file of the system under the name of a descriptor.
    const std::string other = install.Path("other.txt");
    ASSERT_TRUE(WriteWholeFile(other, {"x"}));
    ASSERT_TRUE(::DeleteFileA(descriptor.c_str()));
    ASSERT_TRUE(::CreateHardLinkA(descriptor.c_str(), other.c_str(), nullptr));
    EXPECT_FALSE(GrantDescriptorWrite({CurrentUserSid(), descriptor})) << "a hard link";
    ASSERT_TRUE(::DeleteFileA(descriptor.c_str()));
    EXPECT_FALSE(GrantDescriptorWrite({CurrentUserSid(), descriptor})) << "no descriptor";
    ASSERT_TRUE(::CreateDirectoryA(descriptor.c_str(), nullptr));
    EXPECT_FALSE(GrantDescriptorWrite({CurrentUserSid(), descriptor})) << "a folder by the descriptor's name";
    ASSERT_TRUE(::RemoveDirectoryA(descriptor.c_str()));
    ASSERT_TRUE(WriteWholeFile(descriptor, {"<id>5</id>"}));
    EXPECT_FALSE(GrantDescriptorWrite({"S-1-1-0", descriptor})) << "a group";
    EXPECT_FALSE(GrantDescriptorWrite({CurrentUserSid(), other})) << "not a descriptor";
    EXPECT_TRUE(GrantDescriptorWrite({CurrentUserSid(), descriptor}));
}

TEST(CurrentUserSid, IsAnAccountNeverAGroup) { EXPECT_TRUE(IsAccountSid(CurrentUserSid())) << CurrentUserSid(); }

}  // namespace
