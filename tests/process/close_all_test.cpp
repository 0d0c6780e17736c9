#include "process/close_all.h"

#include <windows.h>

#include <functional>

#include "core/win32/unique_handle.h"
#include "process/process_lookup.h"
#include "process/win32/toolhelp.h"
#include "tests/support/standin_fixture.h"

namespace {

using CloseAllTest = StandinTest;

// One pass over the launcher's own processes of that name, with the click's record.
bool OnePass(std::string_view name, HandledProcesses& handled) {
    // The lookup and the name comparison both ignore letter case, so TAVRIK.EXE and Tavrik.exe
    // count as one name.
    return TerminateProcessByName(SystemProcesses(name, LetterCase::Ignored), name, LetterCase::Ignored, handled);
}

TEST_F(CloseAllTest, TerminateProcessByNameEndsTheFirstClientOnly) {
    // The first copy is installed under an upper-case file name, so it is still matched by a
    // case-ignoring pass and is ended ahead of the second copy.
    uint32_t first = StartReady(JoinText(MakeInstall("a", "1", "TAVRIK.EXE"), "TAVRIK.EXE"));
    uint32_t second = StartReady(JoinText(MakeInstall("b", "2"), "Tavrik.exe"));

    HandledProcesses handled;
    EXPECT_TRUE(OnePass("Tavrik.exe", handled));
    EXPECT_TRUE(WaitUntilEnded(first));
    EXPECT_TRUE(IsRunning(second));
}

TEST_F(CloseAllTest, TerminateProcessByNamePassesOverHandledProcessesAndRecordsTheOneItEnds) {
    uint32_t first = StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    uint32_t second = StartReady(JoinText(MakeInstall("b", "2"), "Tavrik.exe"));
    const ProcessIdentity firstProcess{first, ProcessCreationTime(first)};
    const ProcessIdentity secondProcess{second, ProcessCreationTime(second)};
    // The record compares ids together with creation times, so a zero time would leave nothing to
    // tell the processes apart.
    ASSERT_NE(firstProcess.creationTime, 0u);
    ASSERT_NE(secondProcess.creationTime, 0u);

    // The first copy counts as handled before the pass starts, so the pass passes over it, ends
    // the second copy and appends that copy's identity.
    HandledProcesses handled = {firstProcess};
    EXPECT_TRUE(OnePass("Tavrik.exe", handled));
    EXPECT_TRUE(WaitUntilEnded(second));
    EXPECT_TRUE(IsRunning(first));
    EXPECT_EQ(handled, (HandledProcesses{firstProcess, secondProcess}));

    // When no process of the name runs, the pass reports false and leaves the record's processes
    // alone.
    EXPECT_FALSE(OnePass("Other.exe", handled));
    EXPECT_TRUE(IsRunning(first));
}

TEST_F(CloseAllTest, TerminationChecksTheOpenedProgramFirst) {
    Text exePath = JoinText(MakeInstall("a", "1"), "Tavrik.exe");
    uint32_t id = StartReady(exePath);
    const uint64_t created = ProcessCreationTime(id);
    EXPECT_NE(created, 0u);

    Text seenPath;
    // A predicate that refuses leaves the process running, but the result still carries its
    // creation time, and the predicate saw the full image path.
    Termination refused = TerminateProcessIfImage(id, [&](std::string_view imagePath) {
        seenPath = imagePath;
        return false;
    });
    EXPECT_FALSE(refused.ended);
    EXPECT_EQ(refused.creationTime, created);
    EXPECT_EQ(seenPath, exePath);
    EXPECT_TRUE(IsRunning(id));

    EXPECT_TRUE(TerminateProcessIfImage(id, [](std::string_view) { return true; }).ended);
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

// Runs once, inside the first pause of a close-all: a timer message is dispatched there.
std::function<void()> duringFirstPause;

// Killed first so it runs only once, although the timer would fire again at every later dispatch.
void CALLBACK RunDuringFirstPause(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    duringFirstPause();
}

// Each pass looks the clients up afresh: when a counted client ends by itself during the passes, its pass
// closes a client started meanwhile.
TEST_F(CloseAllTest, EachPassLooksAfreshSoAClientStartedDuringThePassesIsClosed) {
    const uint32_t first = StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    const uint32_t second = StartReady(JoinText(MakeInstall("b", "2"), "Tavrik.exe"));
    const Text laterExe = JoinText(MakeInstall("c", "3"), "Tavrik.exe");
    uint32_t later = 0;
    // During the first pause, the second copy is ended from outside and a third is started, so the
    // pass counted for the second copy has to find the third through a fresh lookup.
    duringFirstPause = [&] {
        UniqueHandle process(::OpenProcess(PROCESS_TERMINATE, FALSE, second));
        ::TerminateProcess(process.get(), 0);
        ASSERT_TRUE(WaitUntilEnded(second));
        later = StartReady(laterExe);
    };
    // A thread timer with no window fires only when this thread dispatches messages, which happens
    // inside a close-all pause.
    ASSERT_NE(::SetTimer(nullptr, 0, 1, RunDuringFirstPause), 0u);

    CloseAllClients();
    EXPECT_TRUE(WaitUntilEnded(first));
    ASSERT_NE(later, 0u);
    EXPECT_TRUE(WaitUntilEnded(later));
}

TEST_F(CloseAllTest, CloseAllClientsWithNoClientReturnsAtOnce) {
    // Each pause handles the caller's pending messages: one still queued afterwards shows that none was made.
    MSG message;
    ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's message queue
    // If CloseAllClients paused at all, this message would be dispatched and removed from the
    // queue.
    ASSERT_TRUE(::PostThreadMessageA(::GetCurrentThreadId(), WM_APP, 0, 0));
    CloseAllClients();
    EXPECT_TRUE(::PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
}

}  // namespace
