// A client descriptor on a disk whose reads come up short: its first bytes arrive, then the disk reports an
// error, as a network drive or a failing disk does. Nothing of it may be taken for the whole descriptor:
// nothing is rewritten and nothing is kept. The short_read ctest fixture (short_read_fixture.sh) maps the
// drive named in VORNEX_SHORT_READ_DRIVE: backing\install\ holds the descriptor, and disk\ is a file system
// over backing\ whose reads of application.xml fail past their first 96 bytes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/win32/files.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr std::size_t kReadableBytes = 96;

TEST(ShortReadTest, ADescriptorThatCannotBeReadWholeIsNeitherRewrittenNorKept) {
    const char* drive = std::getenv("VORNEX_SHORT_READ_DRIVE");
    if (drive == nullptr) GTEST_SKIP() << "run through ctest, whose short_read fixture provides the disk";
    const std::string disk = std::string(drive) + "\\disk\\", backing = std::string(drive) + "\\backing\\";
    const std::string descriptor = disk + "install\\META-INF\\AIR\\application.xml";
    const std::string stored = backing + "install\\META-INF\\AIR\\application.xml";
    if (!FileExists(stored)) {
        GTEST_SKIP() << "no short-reading disk on drive " << drive
                     << " (the short_read fixture could not mount one; that needs root and /dev/fuse)";
    }
    const std::string before = ReadWholeFile(stored);
    ASSERT_GT(before.size(), kReadableBytes);
    ASSERT_LT(before.find("<id>com.example.chat</id>"), kReadableBytes) << before;

    // The disk gives the descriptor's first bytes, id included, then an error: a reader that stops at the
    // error holds a descriptor it could rewrite.
    {
        UniqueFile file(::CreateFileA(descriptor.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
        std::string bytes(before.size(), '\0');
        DWORD got = 0;
        ASSERT_TRUE(::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr));
        EXPECT_EQ(bytes.substr(0, got), before.substr(0, kReadableBytes));
        EXPECT_FALSE(::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr));
    }
    EXPECT_EQ(ReadWholeFile(descriptor), "");
    // Only reading fails: a descriptor written back through the disk would arrive whole, in place of the old.
    const std::string probe = disk + "probe\\application.xml";
    ASSERT_TRUE(::CreateDirectoryA((disk + "probe").c_str(), nullptr));
    ASSERT_EQ(WriteWholeFile(probe, "old", true), WriteOutcome::Written);
    ASSERT_EQ(WriteWholeFile(probe, before, true), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(backing + "probe\\application.xml"), before);

    LauncherSession launcher;
    launcher.WriteSettings(disk + "install\\");
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(ReadWholeFile(stored), before);  // the id is not set to 1 at start-up
    ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
    EXPECT_TRUE(launcher.Running());
    EXPECT_EQ(ReadWholeFile(stored), before);  // nor raised before a launch
    EXPECT_EQ(FolderEntries(launcher.userData.Path("Vornex\\originals")), std::vector<std::string>{});
    EXPECT_EQ(FolderEntries(backing + "install\\META-INF\\AIR"), std::vector<std::string>{"application.xml"});
}

}  // namespace
