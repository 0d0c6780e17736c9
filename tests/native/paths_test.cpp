#include "core/pure/paths.h"

#include <gtest/gtest.h>

#include "tests/native/lead_byte_rules.h"

namespace {

TEST(PathBelow, OneBackslashBetweenDirectoryAndName) {
    EXPECT_EQ(PathBelow("D:\\Apps\\Tavrik\\", kDescriptorRelativePath, GbkLeadByte),
              "D:\\Apps\\Tavrik\\META-INF\\AIR\\application.xml");
    EXPECT_EQ(PathBelow("D:\\Apps\\Tavrik", kDescriptorRelativePath, GbkLeadByte),
              "D:\\Apps\\Tavrik\\META-INF\\AIR\\application.xml");
    EXPECT_EQ(PathBelow("", kDescriptorRelativePath, GbkLeadByte), "META-INF\\AIR\\application.xml");
}

TEST(DirectoryOfPath, EverythingBeforeTheLastBackslash) {
    EXPECT_EQ(DirectoryOfPath("D:\\Apps\\Tavrik\\Tavrik.exe", GbkLeadByte), "D:\\Apps\\Tavrik");
    EXPECT_EQ(DirectoryOfPath("D:\\Tavrik.exe\\TAVRIK.EXE", GbkLeadByte), "D:\\Tavrik.exe");
    EXPECT_EQ(DirectoryOfPath("D:\\x.exe", GbkLeadByte), "D:");
    EXPECT_EQ(DirectoryOfPath("D:\\Apps\\", GbkLeadByte), "D:\\Apps");
    EXPECT_EQ(DirectoryOfPath("Tavrik.exe", GbkLeadByte), "");
    EXPECT_EQ(DirectoryOfPath("", GbkLeadByte), "");
    EXPECT_EQ(DirectoryOfPath("C:\\\xB1\x5C\\x.exe", GbkLeadByte), "C:\\\xB1\x5C");  // 盶: its trail byte is 0x5C
    EXPECT_EQ(DirectoryOfPath("C:\\\xB1\x5Cx.exe", GbkLeadByte), "C:");
}

// A last folder that ends in a non-ASCII character, under the code page whose text it is. A walk by another
// code page's rule either takes the 0x5C trail byte of a double-byte character for a backslash, or takes a
// single high byte (é under 1252, the bytes of UTF-8) for a lead byte and swallows the backslash after it:
// either way the directory comes out one folder off.
TEST(PathWalks, FollowTheLeadBytesOfTheCodePageInForce) {
    const struct {
        const char* codePage;
        LeadBytePredicate isLeadByte;
        const char* folder;
    } cases[] = {
        {"936", GbkLeadByte, "\x81\x5C"},          // 乗, trail byte 0x5C
        {"936", GbkLeadByte, "\xD3\xCE\xCF\xB7"},  // 游戏
        {"932", ShiftJisLeadByte, "\x95\x5C"},     // 表, trail byte 0x5C
        {"932", ShiftJisLeadByte, "\x83\x5C"},     // ソ, trail byte 0x5C
        {"932", ShiftJisLeadByte, "\xB1"},         // half-width ｱ: one byte, where GBK would lead a pair
        {"950", Big5LeadByte, "\xB3\x5C"},         // 許, trail byte 0x5C
        {"1252", NoLeadByte, "Caf\xE9"},           // Café
        {"65001", NoLeadByte, "Caf\xC3\xA9"},      // Café in UTF-8
        {"65001", NoLeadByte, "\xE4\xB9\x97"},     // 乗 in UTF-8: three high bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code page " << c.codePage << ", folder " << c.folder);
        const Text folder = JoinText("D:\\Apps\\", c.folder);
        const Text directory = JoinText(folder, "\\");
        EXPECT_EQ(DirectoryOfPath(JoinText(directory, "Tavrik.exe"), c.isLeadByte), folder);
        EXPECT_EQ(LastBackslashIndex(directory, c.isLeadByte), directory.size() - 1);
        EXPECT_EQ(PathBelow(directory, "Tavrik.exe", c.isLeadByte), JoinText(directory, "Tavrik.exe"));
        EXPECT_EQ(PathBelow(folder, "Tavrik.exe", c.isLeadByte), JoinText(directory, "Tavrik.exe"));
    }
}

TEST(IsFullPath, OnlyPathsThatNeedNoCurrentFolderOrDrive) {
    for (const char* path : {"C:\\Users\\u\\AppData\\Local", "c:\\", "\\\\server\\share"}) {
        EXPECT_TRUE(IsFullPath(path)) << path;
    }
    for (const char* path :
         {"", "Local", ".\\Local", "..", "\\Users", "C:", "C:Users", "1:\\x", "\\\\", "\\\\\\x"}) {
        EXPECT_FALSE(IsFullPath(path)) << path;
    }
}

}  // namespace
