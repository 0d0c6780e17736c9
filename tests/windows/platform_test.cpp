/*
 * Tests the platform helpers against the running system. The run directory is checked against the
 * process image path, environment lookups against values set just before, and program starts
 * against a console command that leaves a marker file. The DelayWithEvents tests post WM_APP to a
 * message-only window that counts dispatches in a static counter, reset by each new window.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "core/win32/environment.h"
#include "core/win32/message_loop.h"
#include "core/win32/run_program.h"
#include "core/win32/unique_handle.h"

namespace {

TEST(Environment, RunDirectoryIsTheExecutablesFolderWithoutBackslash) {
    // The folder of the image that the system reports for this process, asked another way than the module's.
    char image[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    ASSERT_TRUE(::QueryFullProcessImageNameA(::GetCurrentProcess(), 0, image, &length));
    // rfind gives the position of the last backslash and the string stops there, so
    // "C:\app\run.exe" yields "C:\app".
    const std::string expected(image, std::string_view(image, length).rfind('\\'));
    EXPECT_EQ(RunDirectory(), expected);
}

TEST(Environment, ValuesByNameInAnyCase) {
    ::SetEnvironmentVariableA("VORNEX_TEST_VALUE", "D:\\\xB1\xE0");  // "D:\编"
    EXPECT_EQ(EnvironmentValue("vornex_test_value"), "D:\\\xB1\xE0");
    const std::string longValue(5000, 'v');
    ::SetEnvironmentVariableA("VORNEX_TEST_VALUE", longValue.c_str());
    EXPECT_EQ(EnvironmentValue("VORNEX_TEST_VALUE"), longValue);
    ::SetEnvironmentVariableA("VORNEX_TEST_VALUE", nullptr);
    // Setting a variable to null deletes it, and a missing variable must read as empty.
    EXPECT_EQ(EnvironmentValue("VORNEX_TEST_VALUE"), "");
}

TEST(RunProgram, StartsTheCommandLineAsItStandsAndReportsFailure) {
    EXPECT_EQ(RunProgram("C:\\no\\such\\program.exe").processId, 0u);
    EXPECT_EQ(RunProgram("").processId, 0u);
    // The command line reaches the program with its arguments; a console program is never idle for input, and
    // the wait for it ends at once.
    char marker[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, marker);
    std::string markerFile = std::string(marker) + "vornex-run-marker.txt";
    ::DeleteFileA(markerFile.c_str());
    const StartedProgram started = RunProgram("cmd.exe /c echo done> \"" + markerFile + "\"");
    ASSERT_NE(started.processId, 0u);
    UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, started.processId));
    // The wait is bounded at ten seconds; if the process cannot be opened, the file check still
    // runs.
    if (process) ::WaitForSingleObject(process.get(), 10000);
    EXPECT_NE(::GetFileAttributesA(markerFile.c_str()), INVALID_FILE_ATTRIBUTES);
    ::DeleteFileA(markerFile.c_str());
}

// A window that counts the WM_APP messages it receives.
struct CountingWindow {
    // Static because the window procedure gets no object to count in; each constructor resets it
    // to zero.
    static inline int received = 0;
    HWND window = nullptr;

    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_APP) ++received;
        return ::DefWindowProcA(w, m, wp, lp);
    }

    CountingWindow() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "VornexCountingWindow";
        ::RegisterClassA(&windowClass);
        // HWND_MESSAGE makes a message-only window, which receives posted messages but is never
        // shown.
        window = ::CreateWindowExA(0, "VornexCountingWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   windowClass.hInstance, nullptr);
        received = 0;
    }
    ~CountingWindow() { ::DestroyWindow(window); }
};

void DrainQueue() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(DelayWithEvents, ZeroOrNegativeReturnsAtOnceAndDispatchesNothing) {
    CountingWindow counter;
    ::PostMessageA(counter.window, WM_APP, 0, 0);
    DelayWithEvents(0);
    DelayWithEvents(-5);
    EXPECT_EQ(CountingWindow::received, 0);
    // Removes the WM_APP message still queued, so that a later test's delay does not dispatch it.
    DrainQueue();
}

TEST(DelayWithEvents, PausesAtLeastTheTimeAndDispatchesMessagesMeanwhile) {
    CountingWindow counter;
    ::PostMessageA(counter.window, WM_APP, 0, 0);
    ::PostMessageA(counter.window, WM_APP, 0, 0);
    DWORD started = ::GetTickCount();
    DelayWithEvents(100);
    // Unsigned subtraction of tick counts stays correct even if the counter wraps during the
    // delay.
    EXPECT_GE(::GetTickCount() - started, 100u);
    EXPECT_EQ(CountingWindow::received, 2);
}

TEST(DelayWithEvents, LeavesTheQuitRequestQueuedAndStillWaits) {
    CountingWindow counter;
    ::PostQuitMessage(7);
    ::PostMessageA(counter.window, WM_APP, 0, 0);  // posted after the quit request, still delivered
    DWORD started = ::GetTickCount();
    DelayWithEvents(50);
    EXPECT_GE(::GetTickCount() - started, 50u);
    EXPECT_EQ(CountingWindow::received, 1);
    MSG message;
    // The quit request was left queued, so it is the first message that remains, and it carries
    // the exit code 7.
    ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
