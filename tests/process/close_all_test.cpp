#include "process/close_all.h"

#include <windows.h>

#include "process/process_lookup.h"
#include "tests/process/standin_fixture.h"

namespace {

TEST(ChooseProcessToTerminate, TakesTheFirstMatchWhoseTerminationHasNotFailed) {
    const std::vector<ProcessEntry> processes = {
        {8, "svchost.exe"}, {12, "Tavrik.exe"}, {16, "TAVRIK.EXE"}, {20, "Tavrik.exe"}};
    const struct {
        const char* name;
        bool caseSensitive;
        FailedProcessIds failed;
        uint32_t chosen;
    } cases[] = {
        {"Tavrik.exe", false, {}, 12},
        {"Tavrik.exe", false, {12}, 16},      // a client that resisted does not shield the next one
        {"Tavrik.exe", true, {12}, 20},       // letter case counts when asked
        {"Tavrik.exe", false, {8, 99}, 12},   // failures of other processes change nothing
        {"Tavrik.exe", false, {12, 16, 20}, 0},
        {"Other.exe", false, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseProcessToTerminate(processes, c.name, c.caseSensitive, c.failed), c.chosen)
            << c.name << " with " << c.failed.size() << " failed";
    }
    EXPECT_EQ(ChooseProcessToTerminate({}, "Tavrik.exe", false, {}), 0u);
}

using CloseAllTest = StandinTest;

TEST_F(CloseAllTest, TerminateProcessByNameEndsTheFirstClientOnly) {
    uint32_t first = StartReady(JoinText(MakeInstall("a", "1", "TAVRIK.EXE"), "TAVRIK.EXE"));
    uint32_t second = StartReady(JoinText(MakeInstall("b", "2"), "Tavrik.exe"));

    EXPECT_TRUE(TerminateProcessByName("Tavrik.exe"));
    EXPECT_TRUE(WaitUntilEnded(first));
    EXPECT_TRUE(IsRunning(second));
}

TEST_F(CloseAllTest, TerminateProcessByNamePassesOverFailedIdsAndReportsNoMatch) {
    uint32_t first = StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    uint32_t second = StartReady(JoinText(MakeInstall("b", "2"), "Tavrik.exe"));

    FailedProcessIds failed = {first};
    EXPECT_TRUE(TerminateProcessByName("Tavrik.exe", false, &failed));
    EXPECT_TRUE(WaitUntilEnded(second));
    EXPECT_TRUE(IsRunning(first));
    EXPECT_EQ(failed, FailedProcessIds{first});

    EXPECT_FALSE(TerminateProcessByName("Other.exe"));
    EXPECT_TRUE(IsRunning(first));
}

TEST_F(CloseAllTest, TerminationChecksTheOpenedProgramFirst) {
    Text exePath = JoinText(MakeInstall("a", "1"), "Tavrik.exe");
    uint32_t id = StartReady(exePath);

    Text seenPath;
    EXPECT_FALSE(TerminateProcessIfImage(id, [&](std::string_view imagePath) {
        seenPath = imagePath;
        return false;
    }));
    EXPECT_EQ(seenPath, exePath);
    EXPECT_TRUE(IsRunning(id));

    EXPECT_TRUE(TerminateProcessIfImage(id, [](std::string_view) { return true; }));
    EXPECT_TRUE(WaitUntilEnded(id));
}

TEST_F(CloseAllTest, CloseAllClientsEndsEveryClientAndNothingElse) {
    std::vector<uint32_t> clients = {
        StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe")),
        StartReady(JoinText(MakeInstall("b", "2", "TAVRIK.EXE"), "TAVRIK.EXE")),
        StartReady(JoinText(MakeInstall("c", "3"), "Tavrik.exe")),
    };
    uint32_t other = StartReady(JoinText(MakeInstall("d", "4", "Other.exe"), "Other.exe"));

    CloseAllClients();
    for (uint32_t client : clients) EXPECT_TRUE(WaitUntilEnded(client)) << client;
    EXPECT_TRUE(IsRunning(other));
}

TEST_F(CloseAllTest, CloseAllClientsWithNoClientReturnsAtOnce) {
    DWORD started = ::GetTickCount();
    CloseAllClients();
    EXPECT_LT(::GetTickCount() - started, 100u);
}

}  // namespace
