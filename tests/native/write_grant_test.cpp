#include "core/pure/write_grant.h"

#include <gtest/gtest.h>

#include "core/pure/command_line.h"

namespace {

const char kUser[] = "S-1-5-21-1004336348-1177238915-682003330-1001";
const char kDescriptor[] = "C:\\Program Files (x86)\\Tavrik\\META-INF\\AIR\\application.xml";

// Lead bytes of code page 936 (GBK), and of code page 1252, which has none.
bool GbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool NoLeadByte(unsigned char) { return false; }

TEST(ProgramArguments, SplitsAsTheCRuntimeDoes) {
    struct Case {
        const char* line;
        std::vector<Text> arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"Vornex.exe", {}},
        {"\"C:\\Program Files\\Vornex.exe\"", {}},
        {"\"C:\\Program Files\\Vornex.exe\"  \t ", {}},
        // The program's name ends at its closing quote; backslashes in it are plain.
        {"\"C:\\a b\\\"x y", {"x", "y"}},
        {"Vornex.exe a  b\tc", {"a", "b", "c"}},
        {"Vornex.exe \"a b\" c\"d e\"f", {"a b", "cd ef"}},
        {"Vornex.exe \"\"", {""}},
        // Backslashes are literal unless a quote follows them.
        {"Vornex.exe C:\\a\\\\b\\", {"C:\\a\\\\b\\"}},
        {"Vornex.exe \"C:\\a b\\\\\" next", {"C:\\a b\\", "next"}},
        {"Vornex.exe a\\\"b", {"a\"b"}},
        {"Vornex.exe a\\\\\\\"b", {"a\\\"b"}},
        {"Vornex.exe \"a\"\"b\"", {"a\"b"}},
        // An unclosed quote runs to the end.
        {"Vornex.exe \"a b", {"a b"}},
        // Double-byte characters pass unchanged, a trail byte 0x5C included.
        {"Vornex.exe \"D:\\\xD3\xCE\xCF\xB7\\\x88\x5C\\x.xml\"", {"D:\\\xD3\xCE\xCF\xB7\\\x88\x5C\\x.xml"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgramArguments(c.line), c.arguments) << c.line;
}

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

TEST(DescriptorWriteGrant, LetsTheUserReplaceFilesInTheFolderAndNothingBroader) {
    using namespace file_rights;
    constexpr uint32_t kFileRights = kGenericRead | kGenericWrite | kDelete;
    // Rights that would reach beyond rewriting the descriptor: running anything, changing rights or owners.
    constexpr uint32_t kNever = kExecute | kWriteDac | kWriteOwner | 0xF0000000u /* GENERIC_* */;
    int folderOnly = 0, filesInFolder = 0, descriptor = 0;
    for (const GrantEntry& entry : kDescriptorWriteGrant) {
        EXPECT_EQ(entry.access & kNever, 0u);
        EXPECT_EQ(entry.inheritance & kContainerInherit, 0u) << "no folder below inherits anything";
        if (entry.object == GrantObject::Folder && entry.inheritance == 0) {
            ++folderOnly;
            // On a folder the bit that lets files grow (append data) would let it take new folders.
            EXPECT_EQ(entry.access & kAddSubdirectory, 0u);
            EXPECT_EQ(entry.access, kAddFile | kDeleteChild);
        } else if (entry.object == GrantObject::Folder) {
            ++filesInFolder;
            // Files in the folder inherit it; folders below pass it on to nothing (no-propagate): on Windows an
            // entry inherited by files alone still reaches the files of every folder below without that flag.
            EXPECT_EQ(entry.inheritance, kObjectInherit | kNoPropagateInherit | kInheritOnly);
            EXPECT_EQ(entry.access, kFileRights);
        } else {
            ++descriptor;
            EXPECT_EQ(entry.inheritance, 0u);
            EXPECT_EQ(entry.access, kFileRights);
        }
    }
    EXPECT_EQ(folderOnly, 1);
    EXPECT_EQ(filesInFolder, 1);
    EXPECT_EQ(descriptor, 1);
}

}  // namespace
