// The stand-in client behaves like the client's runtime where the launcher relies on it.
#include <windows.h>

#include "core/pure/paths.h"
#include "core/win32/run_program.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "tests/support/standin_fixture.h"

namespace {

constexpr long kExitNoId = 2;
constexpr long kExitIdRunning = 3;

using StandinClientTest = StandinTest;

TEST_F(StandinClientTest, RunsOneCopyPerId) {
    StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    // A second copy under id 1 runs to its end with the id-running code while the first copy holds
    // that id.
    EXPECT_EQ(RunToEnd(JoinText(MakeInstall("b", "1"), "Tavrik.exe")), kExitIdRunning);
    // A different id starts normally alongside the first copy.
    uint32_t other = StartReady(JoinText(MakeInstall("c", "2"), "Tavrik.exe"));
    EXPECT_TRUE(WaitForStandinWindow(other, "Tavrik 2"));
}

TEST_F(StandinClientTest, WithoutAnIdItExitsAtOnce) {
    const struct {
        const char* label;
        const char* descriptor;  // nullptr: no descriptor file
    } cases[] = {
        {"no descriptor", nullptr},
        {"no id element", "<application><filename>Tavrik</filename></application>"},
        {"empty id", "<application><id></id></application>"},
        {"unclosed id", "<application><id>7</application>"},
    };
    for (const auto& c : cases) {
        Text directory = MakeInstall(c.label, "1");
        // Each case writes a descriptor that yields no id or removes the descriptor file, and
        // every case must exit with kExitNoId.
        if (c.descriptor) {
            WriteDescriptor(directory, c.descriptor);
        } else {
            ::DeleteFileA(PathBelow(directory, kDescriptorRelativePath, IsAnsiLeadByte).c_str());
        }
        EXPECT_EQ(RunToEnd(JoinText(directory, "Tavrik.exe")), kExitNoId) << c.label;
    }
}

TEST_F(StandinClientTest, AMarkerFileMakesItExitAtOnceWithoutHoldingItsId) {
    Text directory = MakeInstall("a", "1");
    UniqueFile marker(::CreateFileA(JoinText(directory, "exit-at-once").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Closing the handle leaves an empty marker file on disk before the copy runs.
    marker.reset();
    EXPECT_EQ(RunToEnd(JoinText(directory, "Tavrik.exe")), 0);
    // A later copy under the same id 1 still starts, which shows that the exiting copy never held
    // the id.
    StartReady(JoinText(MakeInstall("b", "1"), "Tavrik.exe"));
}

TEST_F(StandinClientTest, IsIdleForInputSoonAfterItStarts) {
    Text exePath = JoinText(MakeInstall("a", "1"), "Tavrik.exe");
    ASSERT_NE(RunProgram(QuotedProgramPath(exePath)).processId, 0u);
    // The copy becomes idle for input, which is what RunProgram waits for (1000 ms at most); how soon is a
    // matter for the benchmarks.
    UniqueHandle copy(
        ::OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, FindProcessByName("Tavrik.exe")));
    ASSERT_TRUE(copy);
    // A return of 0 means the copy became idle for input within kHangLimitMs.
    EXPECT_EQ(::WaitForInputIdle(copy.get(), kHangLimitMs), 0u);
}

}  // namespace
