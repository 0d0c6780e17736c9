// The real launcher against damaged or locked files: a client descriptor it may not write, and settings
// files it cannot make sense of. It keeps running and leaves those files as they were.
#include <gtest/gtest.h>

#include <iterator>

#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "tests/support/job_watch.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"

namespace {

// Wine adds the archive bit to every file: only the attributes that refuse a writer count.
DWORD RefusingAttributesOf(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) &
           (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

std::string WithId(std::string descriptor, const std::string& from, const std::string& to) {
    return descriptor.replace(descriptor.find("<id>" + from + "</id>"), from.size() + 9, "<id>" + to + "</id>");
}

struct DescriptorFault {
    const char* name;
    DWORD holderAccess;  // 0: nobody holds the file open
    DWORD holderShare;
    DWORD attributes;  // FILE_ATTRIBUTE_NORMAL: none that refuses a writer
};

const DescriptorFault kDescriptorFaults[] = {
    // The launcher cannot even read it.
    {"held open without sharing", GENERIC_READ | GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL},
    // The launcher reads it; the holder's sharing would even allow a replacement, but not the launcher's
    // writer, which shares nothing.
    {"held open by a reader that shares everything", GENERIC_READ,
     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_ATTRIBUTE_NORMAL},
    {"read-only", 0, 0, FILE_ATTRIBUTE_READONLY},
    {"hidden", 0, 0, FILE_ATTRIBUTE_HIDDEN},
};

class DescriptorFaultTest : public StandinTest {};

TEST_F(DescriptorFaultTest, ARefusedDescriptorKeepsEveryByteAndCountsOnOnceTheFaultIsGone) {
    JobWatch watch;
    for (std::size_t i = 0; i < std::size(kDescriptorFaults); ++i) {
        const DescriptorFault& fault = kDescriptorFaults[i];
        SCOPED_TRACE(fault.name);
        const Text install = MakeInstall("Client" + std::to_string(i), "7");
        const std::string descriptor = install + "META-INF\\AIR\\application.xml";
        const std::string before = ReadWholeFile(descriptor);
        LauncherSession launcher;
        launcher.WriteSettings(install);

        // The test is another process to the launcher: its open handle counts as a running program's would.
        UniqueFile holder;
        if (fault.holderAccess != 0) {
            holder.reset(::CreateFileA(descriptor.c_str(), fault.holderAccess, fault.holderShare, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(holder);
        }
        ASSERT_TRUE(::SetFileAttributesA(descriptor.c_str(), fault.attributes));
        ASSERT_EQ(RefusingAttributesOf(descriptor), fault.attributes & ~FILE_ATTRIBUTE_NORMAL);

        // Both the reset at start-up and the launch meet the fault; the launch has tried its rewrite once the
        // click is handled.
        ASSERT_TRUE(launcher.Start());
        ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
        EXPECT_TRUE(launcher.Running());
        // Rights would not lift any of these refusals: the launcher asks for none.
        EXPECT_TRUE(watch.StartedFrom(launcher.exePath, launcher.ProcessId()).empty());

        holder.reset();
        EXPECT_EQ(RefusingAttributesOf(descriptor), fault.attributes & ~FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(::SetFileAttributesA(descriptor.c_str(), FILE_ATTRIBUTE_NORMAL));
        EXPECT_EQ(ReadWholeFile(descriptor), before);
        // A replacement goes through a file named after the descriptor; none may stay behind.
        EXPECT_FALSE(FileExists(descriptor + "?*"));

        // Neither refused rewrite counted: the next launch raises the id the file still holds.
        ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
        EXPECT_EQ(ReadWholeFile(descriptor), WithId(before, "7", "8"));
        EndAllClients();
    }
}

// The whole text of another process's control (LauncherSession::Text stops at 4095 bytes).
std::string WholeText(HWND control) {
    LRESULT length = ::SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    length = ::SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

FILETIME LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SetLastWriteTime(const std::string& path, const FILETIME& time) {
    UniqueFile file(::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return file && ::SetFileTime(file.get(), nullptr, nullptr, &time);
}

// Bytes of every value, zero bytes, line ends and brackets among them, from a fixed seed.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string Letters(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

struct SettingsCase {
    const char* name;
    std::string content;
    std::string field;  // what the path field shows after start-up
};

std::vector<SettingsCase> SettingsCases() {
    const std::string longValue = Letters(1 << 20);
    return {
        {"binary garbage", Garbage(4096), ""},
        // The profile reader gives at most 10239 bytes of a value.
        {"a 1 MiB value", JoinText("[", kSettingsSection, "]\r\n", kSettingsKey, "=", longValue, "\r\n"),
         longValue.substr(0, 10239)},
        {"the key in other sections only",
         JoinText("[", std::string_view(kSettingsSection).substr(0, 6), "]\r\n", kSettingsKey,
                  "=C:\\Apps\\Tavrik\\\r\n[Other]\r\n", kSettingsKey, "=D:\\\r\n"),
         ""},
    };
}

// Descriptors over the size limit (published ones are under 50 KB): one just over it, which would be a
// descriptor to rewrite but for its size, and one of 700 MB, which a 32-bit launcher that read it could not
// even hold (sparse: it takes no room on the disk). The launcher leaves both untouched and runs on.
TEST_F(DescriptorFaultTest, ADescriptorOverTheSizeLimitIsLeftUntouchedAndTheLauncherRunsOn) {
    const std::pair<const char*, LONGLONG> cases[] = {
        {"Over", (16LL << 20) + 1},  // spaces after the id
        {"Huge", 700LL << 20},       // zeros after the id
    };
    for (const auto& [folder, size] : cases) {
        SCOPED_TRACE(folder);
        const Text install = MakeInstall(folder, "7");
        const std::string descriptor = install + "META-INF\\AIR\\application.xml";
        const std::string head = ReadWholeFile(descriptor);
        if (size < (1LL << 30)) {
            ASSERT_TRUE(
                WriteTestFile(descriptor, {head, std::string(static_cast<std::size_t>(size) - head.size(), ' ')}));
        } else {
            UniqueFile file(
                ::CreateFileA(descriptor.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            LARGE_INTEGER end{};
            end.QuadPart = size;
            ASSERT_TRUE(file && ::SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) &&
                        ::SetEndOfFile(file.get()));
        }
        const FILETIME before = LastWriteTime(descriptor);
        LauncherSession launcher;
        launcher.WriteSettings(install);

        ASSERT_TRUE(launcher.Start());
        EXPECT_TRUE(launcher.InputHandled());
        ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
        EXPECT_EQ(launcher.WaitForExit(), 0u);

        WIN32_FILE_ATTRIBUTE_DATA after{};
        ASSERT_TRUE(::GetFileAttributesExA(descriptor.c_str(), GetFileExInfoStandard, &after));
        EXPECT_EQ((LONGLONG{after.nFileSizeHigh} << 32) | after.nFileSizeLow, size);
        EXPECT_EQ(::CompareFileTime(&before, &after.ftLastWriteTime), 0);
        EndAllClients();
    }
}

TEST(SettingsFaultTest, AnUnusableSettingsFileStartsTheLauncherWithWhatTheProfileRulesGiveAndStaysAsItWas) {
    const FILETIME longAgo{0x256D4000u, 0x01BF53EBu};  // 2000-01-01
    for (const SettingsCase& settings : SettingsCases()) {
        SCOPED_TRACE(settings.name);
        DeleteTavrikRegistryValue();
        LauncherSession launcher;
        ASSERT_TRUE(WriteTestFile(launcher.SettingsFile(), {settings.content}));
        // An unchanged file could still have been written back in the same form: the time tells.
        ASSERT_TRUE(SetLastWriteTime(launcher.SettingsFile(), longAgo));

        ASSERT_TRUE(launcher.Start());
        EXPECT_EQ(WholeText(launcher.Control(kPathFieldId)), settings.field);
        EXPECT_EQ(ReadTavrikRegistryValue(), (std::pair<DWORD, std::string>{REG_SZ, settings.field + '\0'}));
        ASSERT_TRUE(launcher.Click(launcher.Control(kLaunchButtonId)));
        EXPECT_TRUE(launcher.Running());
        launcher.Key(VK_ESCAPE);
        EXPECT_EQ(launcher.WaitForExit(), 0u);

        EXPECT_EQ(ReadWholeFile(launcher.SettingsFile()), settings.content);
        const FILETIME written = LastWriteTime(launcher.SettingsFile());
        EXPECT_EQ(::CompareFileTime(&longAgo, &written), 0);
    }
}

}  // namespace
