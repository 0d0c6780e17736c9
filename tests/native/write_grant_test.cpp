#include "core/pure/write_grant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/pure/command_line.h"
#include "tests/native/lead_byte_rules.h"

namespace {

const char kUser[] = "S-1-5-21-1004336348-1177238915-682003330-1001";
const char kDescriptor[] = "C:\\Program Files (x86)\\Tavrik\\META-INF\\AIR\\application.xml";

TEST(IsAccountSid, OnlyUserAccountsNeverGroups) {
    for (const char* sid : {kUser, "S-1-5-21-0-0-0-1000", "S-1-12-1-3451238-1093231-2147431-45523"}) {
        EXPECT_TRUE(IsAccountSid(sid)) << sid;
    }
    for (const char* sid : {"", "S-1-1-0" /* Everyone */, "S-1-5-11" /* Authenticated Users */,
                            "S-1-5-32-545" /* Users */, "S-1-5-32-544" /* Administrators */, "S-1-5-18",
                            "S-1-5-21", "S-1-5-21-", "S-1-5-21-1--2", "S-1-5-21-1-2-", "S-1-5-21-1-x",
                            "S-1-5-21-12345678901", "s-1-5-21-1-2-3-1001", "S-1-5-21-1 ", " S-1-5-21-1"}) {
        EXPECT_FALSE(IsAccountSid(sid)) << sid;
    }
}

TEST(IsGrantableDescriptorPath, OnlyTheDescriptorOfADrivesFullPath) {
    for (const char* path :
         {kDescriptor, "D:\\META-INF\\AIR\\application.xml", "d:\\t\\meta-inf\\air\\APPLICATION.XML",
          "D:\\\xD3\xCE\xCF\xB7\\META-INF\\AIR\\application.xml"}) {
        EXPECT_TRUE(IsGrantableDescriptorPath(path, GbkLeadByte)) << path;
    }
    for (const char* path :
         {"", "META-INF\\AIR\\application.xml",         // relative: would follow the current folder
          "\\Tavrik\\META-INF\\AIR\\application.xml",   // the current drive's root
          "D:Tavrik\\META-INF\\AIR\\application.xml",   // the drive's current folder
          "D:\\Tavrik\\META-INF\\AIR",                  // the folder, not the descriptor
          "D:\\Tavrik\\META-INF\\AIR\\signatures.xml",  // another file
          "D:\\Tavrik\\AIR\\application.xml", "D:\\Tavrik\\META-INF\\application.xml",
          "D:\\Windows\\System32\\..\\META-INF\\AIR\\application.xml", "D:\\.\\META-INF\\AIR\\application.xml",
          "D:\\Tavrik\\\\META-INF\\AIR\\application.xml", "D:\\Tavrik\\META-INF\\AIR\\application.xml:stream",
          "D:\\Tavrik\\META-INF\\AIR\\application.xml\\", "D:\\Tavrik/META-INF/AIR/application.xml",
          "D:\\*\\META-INF\\AIR\\application.xml", "\\\\?\\D:\\META-INF\\AIR\\application.xml",
          "\\\\server\\META-INF\\AIR\\application.xml",
          // A share's path: the network is refused.
          "\\\\server\\share\\Tavrik\\META-INF\\AIR\\application.xml",
          "\\\\server\\share\\META-INF\\AIR\\application.xml", "\\\\.\\D:\\META-INF\\AIR\\application.xml",
          "D:\\T\"\\META-INF\\AIR\\application.xml",
          // The backslash before META-INF is the trail byte of a double-byte character: the folder is
          // not META-INF.
          "D:\\\x88\\META-INF\\AIR\\application.xml"}) {
        EXPECT_FALSE(IsGrantableDescriptorPath(path, GbkLeadByte)) << path;
    }
}

// The steps are found by the lead bytes of the code page in force: under 1252 every byte is a character of its
// own, and a backslash after an accented letter separates steps.
TEST(IsGrantableDescriptorPath, WalksByTheCodePagesLeadBytes) {
    const std::string cafe = "D:\\Caf\xE9\\META-INF\\AIR\\application.xml";
    EXPECT_TRUE(IsGrantableDescriptorPath(cafe, NoLeadByte));
    // Under GBK the same bytes are a folder "Caf" + a character ending in 0x5C, so META-INF is no step.
    EXPECT_FALSE(IsGrantableDescriptorPath(cafe, GbkLeadByte));
    // A ".." step after an accented letter is seen as one under 1252.
    EXPECT_FALSE(IsGrantableDescriptorPath("D:\\\xE9\\..\\META-INF\\AIR\\application.xml", NoLeadByte));
    EXPECT_FALSE(IsGrantableDescriptorPath("D:\\\xE9\\.\\META-INF\\AIR\\application.xml", NoLeadByte));
}

TEST(WriteGrantArguments, ARequestSurvivesTheCommandLineAndNothingElseIsARequest) {
    const WriteGrantRequest request{kUser, kDescriptor};
    const Text arguments = WriteGrantArguments(request, GbkLeadByte);
    EXPECT_EQ(arguments, "/grant-descriptor-write " + Text(kUser) + " \"" + kDescriptor + "\"");
    GrantRun run = ParseGrantRun(ProgramArguments("\"C:\\Tools\\Vornex.exe\" " + arguments), GbkLeadByte);
    ASSERT_TRUE(run.marked);
    ASSERT_TRUE(run.request.has_value());
    EXPECT_EQ(run.request->userSid, kUser);
    EXPECT_EQ(run.request->descriptorPath, kDescriptor);

    // What cannot be granted is never put on a command line.
    EXPECT_EQ(WriteGrantArguments({"S-1-1-0", kDescriptor}, GbkLeadByte), "");
    EXPECT_EQ(WriteGrantArguments({kUser, "C:\\Windows\\System32\\config"}, GbkLeadByte), "");

    // Any other first argument is an ordinary start; a marked run with anything but a request grants nothing.
    struct Case {
        std::vector<Text> arguments;
        bool marked;
    };
    const Case refused[] = {
        {{}, false},
        {{"anything"}, false},
        {{"/GRANT-DESCRIPTOR-WRITE", kUser, kDescriptor}, false},
        {{"/grant-descriptor-write"}, true},
        {{"/grant-descriptor-write", kUser}, true},
        {{"/grant-descriptor-write", "S-1-1-0", kDescriptor}, true},
        {{"/grant-descriptor-write", kUser, "C:\\Windows\\win.ini"}, true},
        {{"/grant-descriptor-write", kUser, kDescriptor, "extra"}, true},
        {{"/grant-descriptor-write", kDescriptor, kUser}, true},
    };
    for (const Case& c : refused) {
        GrantRun other = ParseGrantRun(c.arguments, GbkLeadByte);
        EXPECT_EQ(other.marked, c.marked) << c.arguments.size();
        EXPECT_FALSE(other.request.has_value()) << c.arguments.size();
    }
}

// The entries are checked against Windows' own numbers for the rights and flags, so that a wrong constant
// shows as well as a wrong entry.
TEST(DescriptorWriteGrant, LetsTheUserReplaceFilesInTheFolderAndNothingBroader) {
    // FILE_GENERIC_READ (0x120089) | FILE_GENERIC_WRITE (0x120116) | DELETE (0x10000)
    constexpr uint32_t kReadWriteDelete = 0x0013019F;
    constexpr uint32_t kAddFileDeleteChild = 0x42;  // FILE_ADD_FILE | FILE_DELETE_CHILD
    // OBJECT_INHERIT_ACE | NO_PROPAGATE_INHERIT_ACE | INHERIT_ONLY_ACE: the folder's own files, and only them.
    constexpr uint32_t kFolderFilesOnly = 0x1 | 0x4 | 0x8;
    const GrantEntry expected[] = {
        {GrantObject::Folder, kAddFileDeleteChild, 0},
        {GrantObject::Folder, kReadWriteDelete, kFolderFilesOnly},
        {GrantObject::Descriptor, kReadWriteDelete, 0},
    };
    ASSERT_EQ(kDescriptorWriteGrant.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const GrantEntry& entry = kDescriptorWriteGrant[i];
        EXPECT_EQ(entry.object, expected[i].object) << i;
        EXPECT_EQ(entry.access, expected[i].access) << i;
        EXPECT_EQ(entry.inheritance, expected[i].inheritance) << i;
        // Never: running anything (FILE_EXECUTE), changing rights or owners (WRITE_DAC, WRITE_OWNER), a generic
        // right, creating folders (FILE_ADD_SUBDIRECTORY on a folder), or reaching into folders below
        // (CONTAINER_INHERIT_ACE).
        EXPECT_EQ(entry.access & (0x20u | 0x40000u | 0x80000u | 0xF0000000u), 0u) << i;
        if (entry.object == GrantObject::Folder && entry.inheritance == 0) {
            EXPECT_EQ(entry.access & 0x4u, 0u) << i;
        }
        EXPECT_EQ(entry.inheritance & 0x2u, 0u) << i;
    }
}

// A stand-in for the security calls of a grant that records each call: which object, which list, which parts
// of a security descriptor (the information bits) and which control bits. It offers no call that passes a
// folder's entries on to what it holds, so a grant that changes anything besides the folder and the descriptor
// would have to make a call outside these.
struct RecordingSecurity {
    std::optional<uint16_t> folderRead, descriptorRead;  // the control bits read; none: the list cannot be read
    std::optional<GrantObject> refusesList;              // the object whose list cannot be set
    std::vector<std::string> calls;

    static const char* Name(GrantObject object) { return object == GrantObject::Folder ? "folder" : "descriptor"; }

    GrantSecurityCalls Calls() {
        return GrantSecurityCalls{
            [this](GrantObject object) {
                calls.push_back(std::string("read ") + Name(object));
                return object == GrantObject::Folder ? folderRead : descriptorRead;
            },
            [this](GrantObject object, AccessListToSet list, uint32_t information, uint16_t control) {
                char call[96];
                std::snprintf(call, sizeof call, "set %s %s information %#x control %#x", Name(object),
                              list == AccessListToSet::Granted ? "granted" : "as read", information, control);
                calls.push_back(call);
                return refusesList != object;
            },
        };
    }
};

TEST(SetGrantedAccessLists, SetsTheFolderAndTheDescriptorEachOnItsOwnAndUndoesAHalfGrant) {
    // As GetSecurityInfo gives them: a self-relative descriptor with a list, whose entries are inherited from
    // Program Files (auto-inherited), and a folder whose list takes nothing from above (protected) as well.
    constexpr uint16_t kSelfRelative = 0x8000, kDaclPresent = 0x4;
    constexpr uint16_t kInheriting = kSelfRelative | kDaclPresent | 0x0400;
    constexpr uint16_t kProtected = kSelfRelative | kDaclPresent | 0x0400 | 0x1000;
    // Every list is set with DACL_SECURITY_INFORMATION alone (no owner, no label, no request to work out
    // inherited entries), and keeps its own marks, auto-inherited and protected, as read.
    const std::string folderGranted = "set folder granted information 0x4 control 0x400";
    const std::string descriptorGranted = "set descriptor granted information 0x4 control 0x400";
    struct Case {
        const char* what;
        std::optional<uint16_t> folderRead, descriptorRead;
        std::optional<GrantObject> refusesList;
        bool granted;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"both inherit",
         kInheriting,
         kInheriting,
         std::nullopt,
         true,
         {"read folder", "read descriptor", folderGranted, descriptorGranted}},
        {"a protected folder",
         kProtected,
         kInheriting,
         std::nullopt,
         true,
         {"read folder", "read descriptor", "set folder granted information 0x4 control 0x1400",
          descriptorGranted}},
        {"a protected descriptor",
         kInheriting,
         kProtected,
         std::nullopt,
         true,
         {"read folder", "read descriptor", folderGranted,
          "set descriptor granted information 0x4 control 0x1400"}},
        // Nothing is set before both lists are known, so that a failure leaves both as they were.
        {"the folder's list cannot be read", std::nullopt, kInheriting, std::nullopt, false, {"read folder"}},
        {"the descriptor's list cannot be read",
         kInheriting,
         std::nullopt,
         std::nullopt,
         false,
         {"read folder", "read descriptor"}},
        {"the folder refuses its list",
         kInheriting,
         kInheriting,
         GrantObject::Folder,
         false,
         {"read folder", "read descriptor", folderGranted}},
        {"the descriptor refuses its list",
         kProtected,
         kInheriting,
         GrantObject::Descriptor,
         false,
         {"read folder", "read descriptor", "set folder granted information 0x4 control 0x1400", descriptorGranted,
          "set folder as read information 0x4 control 0x1400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSecurity security{c.folderRead, c.descriptorRead, c.refusesList, {}};
        EXPECT_EQ(SetGrantedAccessLists(security.Calls()), c.granted);
        EXPECT_EQ(security.calls, c.calls);
    }
}

}  // namespace
