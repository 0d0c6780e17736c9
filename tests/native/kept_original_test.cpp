#include "core/pure/kept_original.h"

#include <gtest/gtest.h>

#include "core/pure/path_steps.h"
#include "tests/native/lead_byte_rules.h"

namespace {

std::string Descriptor(const std::string& install) { return install + "\\META-INF\\AIR\\application.xml"; }

// The name's parts: what comes before the 16 hex digits, and whether they and ".xml" end it.
std::string FolderPart(const std::string& name) {
    const std::size_t digits = name.size() - 20;
    EXPECT_GE(name.size(), 20u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".xml") << name;
    EXPECT_EQ(name.substr(digits, 16).find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    return name.substr(0, digits);
}

TEST(KeptOriginalName, OneFilePerInstallNamedAfterItsFolder) {
    const std::string install = "C:\\Program Files (x86)\\Tavrik";
    const std::string name = KeptOriginalName(Descriptor(install), GbkLeadByte);
    EXPECT_EQ(FolderPart(name), "Tavrik-");
    // Windows names the same install in any letter case.
    EXPECT_EQ(KeptOriginalName(Descriptor("c:\\PROGRAM FILES (X86)\\tavrik"), GbkLeadByte),
              "tavrik-" + name.substr(7));
    // Two installs, even in folders of one name, keep two files.
    for (const std::string other : {"D:\\Program Files (x86)\\Tavrik", "C:\\Program Files\\Tavrik",
                                    "C:\\Program Files (x86)\\Tavrik\\Tavrik"}) {
        const std::string otherName = KeptOriginalName(Descriptor(other), GbkLeadByte);
        EXPECT_EQ(FolderPart(otherName), "Tavrik-") << other;
        EXPECT_NE(otherName, name) << other;
    }
    // An install at a drive's root has no folder name.
    EXPECT_EQ(FolderPart(KeptOriginalName(Descriptor("D:"), GbkLeadByte)), "");
}

TEST(KeptOriginalName, TheFolderNameIsCutToWholeCharacters) {
    const std::string fifty(50, 'x');
    EXPECT_EQ(FolderPart(KeptOriginalName(Descriptor("C:\\" + fifty), GbkLeadByte)), std::string(40, 'x') + "-");
    // 39 bytes, then a double-byte character that would end at byte 41: it is left out whole.
    const std::string gbk = std::string(39, 'x') + "\xCC\xC6" + "y";
    EXPECT_EQ(FolderPart(KeptOriginalName(Descriptor("C:\\" + gbk), GbkLeadByte)), std::string(39, 'x') + "-");
}

// The 16 digits tell installs apart, also where the folder names that start the names cannot.
TEST(KeptOriginalName, TheDigitsFoldAsciiLettersButNeverATrailByte) {
    const auto digits = [](const std::string& install) {
        const std::string name = KeptOriginalName(Descriptor(install), GbkLeadByte);
        return name.substr(name.size() - 20, 16);
    };
    EXPECT_EQ(digits("C:\\Apps\\Tavrik"), digits("c:\\APPS\\tAVRIK"));
    // A trail byte that is an ASCII capital is part of its character: "\x81\x41" and "\x81\x61" are two
    // characters, two installs, whether in the install's folder or in a folder above it.
    EXPECT_NE(digits("C:\\\x81\x41"), digits("C:\\\x81\x61"));
    EXPECT_NE(digits("C:\\\x81\x41\\Tavrik"), digits("C:\\\x81\x61\\Tavrik"));
    // Under a code page without pairs the same bytes are two letters each, and fold.
    EXPECT_EQ(KeptOriginalName(Descriptor("C:\\\xE9\x41\\Tavrik"), NoLeadByte),
              KeptOriginalName(Descriptor("C:\\\xE9\x61\\Tavrik"), NoLeadByte));
}

// Later keeps for one install are numbered; the folder's listing gives each name's number back, whatever
// letter case the file system shows it in, and no number to any other file.
TEST(KeptOriginalName, LaterKeepsAreNumberedAndListedBack) {
    const std::string descriptor = Descriptor("C:\\Apps\\Tavrik");
    const std::string first = KeptOriginalName(descriptor, GbkLeadByte);
    const std::string stem = first.substr(0, first.size() - 4);
    EXPECT_EQ(KeptOriginalName(descriptor, GbkLeadByte, 1), first);
    EXPECT_EQ(KeptOriginalName(descriptor, GbkLeadByte, 2), stem + "-2.xml");
    EXPECT_EQ(KeptOriginalName(descriptor, GbkLeadByte, 12), stem + "-12.xml");

    const std::string otherStem = [] {
        const std::string name = KeptOriginalName(Descriptor("C:\\Other\\Tavrik"), GbkLeadByte);
        return name.substr(0, name.size() - 4);
    }();
    std::string shouted = stem + "-3.XML";
    shouted[0] = 't';
    const std::pair<std::string, uint32_t> names[] = {
        {first, 1},
        {stem + "-2.xml", 2},
        {stem + "-12.xml", 12},
        {shouted, 3},
        {stem + "-123456789.xml", 123456789},
        {stem + "-1234567890.xml", 0},  // longer than any number of keeps: the digits of some other name
        {stem + "-1.xml", 0},           // the first has no number in its name
        {stem + "-0.xml", 0},
        {stem + "-02.xml", 0},
        {stem + "-2a.xml", 0},
        {stem + "-.xml", 0},
        {stem + "2.xml", 0},
        {stem + "-2.xml.tmp", 0},
        {stem + ".txt", 0},
        {otherStem + ".xml", 0},  // another install's
        {otherStem + "-2.xml", 0},
        {".", 0},
        {"..", 0},
        {"", 0},
    };
    for (const auto& [name, number] : names)
        EXPECT_EQ(KeptOriginalNumber(descriptor, GbkLeadByte, name), number) << name;
}

// A kept original counts for the descriptor about to be replaced only when it holds the same client id.
TEST(KeepsSameClient, ComparesTheClientIds) {
    const std::string own = "<application>\r\n  <id>com.example.chat</id>\r\n</application>\r\n";
    const struct {
        const char* what;
        std::string kept;
        bool same;
    } cases[] = {
        {"the same descriptor", own, true},
        {"the same id in other bytes (an update of the client)",
         "<application>\n<!-- v2 --><id>com.example.chat</id><name>x</name></application>", true},
        {"another id: a client installed again under an id of its own",
         "<application><id>com.example.other</id></application>", false},
        {"the id in other letter case", "<id>COM.example.chat</id>", false},
        {"no id at all", "<application></application>", false},
        {"the id only in a comment", "<!-- <id>com.example.chat</id> -->", false},
        {"an empty file, or one that could not be read", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepsSameClient(c.kept, own), c.same) << c.what;
    EXPECT_FALSE(KeepsSameClient("", ""));
}

TEST(PathSteps, SplitsAtBackslashesThatAreCharacters) {
    EXPECT_EQ(PathSteps("D:\\a\\", GbkLeadByte), (std::vector<std::string_view>{"D:", "a", ""}));
    EXPECT_EQ(PathSteps("", GbkLeadByte), (std::vector<std::string_view>{""}));
    EXPECT_EQ(PathSteps("D:\\\xB1\x5C\\b", GbkLeadByte), (std::vector<std::string_view>{"D:", "\xB1\x5C", "b"}));
    // A lead byte at the very end takes nothing with it.
    EXPECT_EQ(PathSteps("a\\\xB1", GbkLeadByte), (std::vector<std::string_view>{"a", "\xB1"}));
}

}  // namespace
