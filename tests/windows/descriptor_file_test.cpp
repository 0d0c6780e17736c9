#include "core/win32/descriptor_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kDescriptor =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application xmlns=\"http://ns.example/air\">\r\n"
    "  <id>com.example.chat</id>\r\n  <name>\xCC\xC6</name>\r\n</application>\r\n";

std::string WithId(const std::string& value) {
    std::string text = kDescriptor;
    return text.replace(text.find("com.example.chat"), 16, value);
}

class DescriptorFileTest : public ::testing::Test {
protected:
    TempFolder install;
    std::string directory = install.path + "\\";
    std::string descriptor = install.Path("META-INF\\AIR\\application.xml");

    void SetUp() override {
        ::CreateDirectoryA(install.Path("META-INF").c_str(), nullptr);
        ::CreateDirectoryA(install.Path("META-INF\\AIR").c_str(), nullptr);
    }
    void Put(const std::string& bytes) { ASSERT_TRUE(WriteWholeFile(descriptor, {bytes})); }
    std::string Read() { return ReadWholeFile(descriptor); }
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
        UniqueFile holder(::CreateFileA(descriptor.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                        nullptr));
        ASSERT_TRUE(holder);
        RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    }
    EXPECT_EQ(Read(), WithId("5"));
    ASSERT_TRUE(::SetFileAttributesA(descriptor.c_str(), FILE_ATTRIBUTE_READONLY));
    RewriteDescriptorFile(directory, DescriptorRewrite::Increment);
    EXPECT_EQ(Read(), WithId("5"));
    EXPECT_EQ(install.Entries(), std::vector<std::string>{"META-INF"});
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
