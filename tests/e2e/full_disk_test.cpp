// A client descriptor on a disk with no room left: the launcher's rewrite cannot be written, and the
// descriptor keeps its old bytes. The full_disk ctest fixture (full_disk_fixture.sh) mounts the disk, puts
// a descriptor with the id 5 on it, fills it and maps it as the drive named in VORNEX_FULL_DISK_DRIVE.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/win32/files.h"
#include "tests/support/launcher_session.h"

namespace {

TEST(FullDiskTest, ARewriteThatFindsNoRoomLeavesTheOldDescriptorAndNoTemporaryFile) {
    const char* drive = std::getenv("VORNEX_FULL_DISK_DRIVE");
    if (drive == nullptr) GTEST_SKIP() << "run through ctest, whose full_disk fixture provides the disk";
    const std::string install = std::string(drive) + "\\install\\";
    const std::string descriptor = install + "META-INF\\AIR\\application.xml";
    if (!FileExists(descriptor)) {
        GTEST_SKIP() << "no full disk on drive " << drive
                     << " (the full_disk fixture could not mount one; that needs root)";
    }
    const std::string before = ReadWholeFile(descriptor);
    ASSERT_NE(before.find("<id>5</id>"), std::string::npos) << before;
    // The disk has to refuse a new file of the descriptor's size, or the test shows nothing.
    const std::string probe = std::string(drive) + "\\probe";
    const bool probeWritten = WriteTestFile(probe, {before});
    ::DeleteFileA(probe.c_str());
    ASSERT_FALSE(probeWritten) << drive << " still has room";

    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(ReadWholeFile(descriptor), before);  // the reset at start-up found no room either
    ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
    EXPECT_TRUE(launcher.Running());
    EXPECT_EQ(ReadWholeFile(descriptor), before);
    // The replacement is written beside the descriptor under a longer name; the failed one is removed.
    EXPECT_FALSE(FileExists(descriptor + "?*"));
}

}  // namespace
