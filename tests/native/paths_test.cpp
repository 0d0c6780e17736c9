#include "core/pure/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(PathBelow, OneBackslashBetweenDirectoryAndName) {
    EXPECT_EQ(PathBelow("D:\\Apps\\Tavrik\\", kDescriptorRelativePath),
              "D:\\Apps\\Tavrik\\META-INF\\AIR\\application.xml");
    EXPECT_EQ(PathBelow("D:\\Apps\\Tavrik", kDescriptorRelativePath),
              "D:\\Apps\\Tavrik\\META-INF\\AIR\\application.xml");
    EXPECT_EQ(PathBelow("", kDescriptorRelativePath), "META-INF\\AIR\\application.xml");
    // A directory ending in a double-byte character whose trail byte is 0x5C still gets its separator.
    EXPECT_EQ(PathBelow("D:\\\xB1\x5C", "x"), "D:\\\xB1\x5C\\x");
}

TEST(DirectoryWithSlash, KeepsTheLastBackslash) {
    EXPECT_EQ(DirectoryWithSlash("D:\\Apps\\Tavrik\\Tavrik.exe"), "D:\\Apps\\Tavrik\\");
    EXPECT_EQ(DirectoryWithSlash("D:\\Tavrik.exe\\TAVRIK.EXE"), "D:\\Tavrik.exe\\");
    EXPECT_EQ(DirectoryWithSlash("Tavrik.exe"), "");
    EXPECT_EQ(DirectoryWithSlash("D:\\\xB1\x5CTavrik.exe"), "D:\\");
    EXPECT_EQ(DirectoryWithSlash(""), "");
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
