// A long run of launches on the real launcher: every click counts in the descriptor, and the launcher's
// handles and memory stay flat. Prints the figures for the record.
#include <windows.h>
#include <gtest/gtest.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"

namespace {

constexpr int kWarmUpClicks = 50;
constexpr int kClicks = 1000;
constexpr DWORD kHandleTolerance = 10;
constexpr SIZE_T kWorkingSetTolerance = 1 << 20;

struct Usage {
    DWORD handles = 0;
    SIZE_T workingSet = 0;
};

// The system's list of open handles (SystemExtendedHandleInformation), which the headers leave out.
constexpr auto kExtendedHandleList = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr auto kListTooSmall = static_cast<NTSTATUS>(0xC0000004L);

struct HandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT objectType;
    ULONG attributes;
    ULONG reserved;
};

struct HandleList {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

std::vector<char> SystemHandleList() {
    std::vector<char> buffer(1 << 16);
    ULONG needed = 0;
    NTSTATUS status;
    while ((status = ::NtQuerySystemInformation(kExtendedHandleList, buffer.data(),
                                                static_cast<ULONG>(buffer.size()), &needed)) == kListTooSmall) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) buffer.assign(sizeof(HandleList), '\0');
    return buffer;
}

// The object type that the system gives event handles, learnt from an event of our own.
USHORT EventObjectType() {
    UniqueHandle event(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
    const std::vector<char> buffer = SystemHandleList();
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    for (ULONG_PTR i = 0; i < list->count; ++i) {
        const HandleEntry& entry = list->entries[i];
        if (entry.processId == ::GetCurrentProcessId() &&
            entry.handle == reinterpret_cast<ULONG_PTR>(event.get())) {
            return entry.objectType;
        }
    }
    return 0;
}

// The process's open handles other than events. GetProcessHandleCount would count them all, but Wine
// answers it with 0; and Wine's WaitForInputIdle leaves the started program's idle event open in the
// caller, one handle per launch, where Windows closes it. The launcher makes no events of its own.
DWORD NonEventHandleCountOf(DWORD processId) {
    static const USHORT eventType = EventObjectType();
    const std::vector<char> buffer = SystemHandleList();
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    return static_cast<DWORD>(std::count_if(
        list->entries, list->entries + list->count,
        [&](const HandleEntry& entry) { return entry.processId == processId && entry.objectType != eventType; }));
}

Usage UsageOf(const LauncherSession& launcher) {
    Usage usage;
    usage.handles = NonEventHandleCountOf(launcher.ProcessId());
    HANDLE process = launcher.Process();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (::GetProcessMemoryInfo(process, &memory, sizeof memory)) usage.workingSet = memory.WorkingSetSize;
    return usage;
}

class EnduranceTest : public StandinTest {};

TEST_F(EnduranceTest, AThousandLaunchesCountEveryClickAndLeaveHandlesAndMemoryFlat) {
    const Text install = MakeInstall("Tavrik", "com.example.chat");
    // Each copy ends right after reading its id, so the launches pile up no windows.
    ASSERT_TRUE(WriteTestFile(install + "exit-at-once", {""}));
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    const HWND button = launcher.Control(kLaunchButtonId);

    const DWORD started = ::GetTickCount();
    for (int click = 1; click <= kWarmUpClicks; ++click) launcher.Click(button);
    const Usage warm = UsageOf(launcher);
    ASSERT_NE(warm.handles, 0u);
    ASSERT_NE(warm.workingSet, 0u);
    for (int click = kWarmUpClicks + 1; click <= kClicks; ++click) launcher.Click(button);
    const Usage end = UsageOf(launcher);
    const DWORD elapsed = ::GetTickCount() - started;

    std::printf("endurance: %d clicks in %lu ms (%.0f ms a click)\n", kClicks, elapsed,
                static_cast<double>(elapsed) / kClicks);
    std::printf("endurance: handles other than events %lu after %d clicks, %lu after %d\n", warm.handles,
                kWarmUpClicks, end.handles, kClicks);
    std::printf("endurance: working set %lu KiB after %d clicks, %lu KiB after %d\n",
                static_cast<unsigned long>(warm.workingSet >> 10), kWarmUpClicks,
                static_cast<unsigned long>(end.workingSet >> 10), kClicks);

    // The start-up reset gave 1; each click raised it by one.
    EXPECT_EQ(DescriptorIdIn(install), std::to_string(kClicks + 1));
    EXPECT_TRUE(launcher.Running());
    EXPECT_LE(end.handles, warm.handles + kHandleTolerance);
    EXPECT_LE(end.workingSet, warm.workingSet + kWorkingSetTolerance);
}

}  // namespace
