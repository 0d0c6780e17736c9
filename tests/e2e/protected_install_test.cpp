// A client installed where the user may not write (below Program Files on Windows; here a folder marked
// immutable, which only root can do): the launcher asks once per run for a copy of itself with administrator
// rights to grant the user write access, never a second time, and keeps working whatever the answer.
#include <windows.h>
#include <gtest/gtest.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include <atomic>

#include "core/pure/text.h"
#include "core/pure/write_grant.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/process_user.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "core/win32/write_grant.h"
#include "tests/support/immutable_mark.h"
#include "tests/support/job_watch.h"
#include "tests/support/launcher_session.h"
#include "tests/support/standin_fixture.h"
#include "tests/support/standin_windows.h"

// Not declared by the Windows headers.
extern "C" LONG NTAPI NtSuspendProcess(HANDLE process);
extern "C" LONG NTAPI NtResumeProcess(HANDLE process);

namespace {

// The copies of itself that this launcher started: it starts them only to grant rights.
std::vector<JobWatch::Process> GrantRuns(const JobWatch& watch, const LauncherSession& launcher) {
    return watch.StartedFrom(launcher.exePath, launcher.ProcessId());
}

// Closing the main window ends the launcher normally, also after it has started a copy of itself.
void CloseNormally(LauncherSession& launcher) {
    ::PostMessageA(launcher.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.WaitForExit(5000), 0u);
}

// The control that has the keyboard focus in the launcher's window thread.
HWND FocusOf(const LauncherSession& launcher) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(launcher.Main(), nullptr), &info);
    return info.hwndFocus;
}

std::string Listed(const std::vector<JobWatch::Process>& processes) {
    std::string listed;
    for (const JobWatch::Process& process : processes) {
        listed = JoinText(listed, "\n", std::to_string(process.id), process.ended ? " ended " : " running ",
                          process.image, " | ", process.commandLine);
    }
    return listed;
}

bool HasThread(DWORD processId) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (BOOL more = snapshot && ::Thread32First(snapshot.get(), &thread); more;
         more = ::Thread32Next(snapshot.get(), &thread)) {
        if (thread.th32OwnerProcessID == processId) return true;
    }
    return false;
}

// Suspends a process that has just been reported. Under Wine its first thread comes a moment after the
// report, and a process suspended before that would run all the same: it is awaited first.
HANDLE HoldAtStart(DWORD processId) {
    UniqueHandle process(
        ::OpenProcess(PROCESS_SUSPEND_RESUME | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId));
    for (int attempt = 0; process && attempt < 2000; ++attempt) {
        if (HasThread(processId)) return ::NtSuspendProcess(process.get()) == 0 ? process.release() : nullptr;
        if (::WaitForSingleObject(process.get(), 1) == WAIT_OBJECT_0) break;
    }
    return nullptr;
}

// Clicks 多开Tavrik and waits until the launcher has started a client from the field's folder: the click
// has then been handled past its descriptor write, and any click before it to its end (input is handled in
// order).
bool LaunchAndWait(const LauncherSession& launcher, const JobWatch& watch) {
    const std::string client = launcher.Text(launcher.Control(kPathFieldId)) + "Tavrik.exe";
    const std::size_t before = watch.StartedFrom(client, 0).size();
    launcher.Click(launcher.Control(kLaunchButtonId));
    for (int i = 0; i < 200; ++i) {
        if (watch.StartedFrom(client, 0).size() > before) return true;
        ::Sleep(50);
    }
    return false;
}

bool Responsive(const LauncherSession& launcher) {
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutA(launcher.Main(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored) != 0;
}

class ProtectedInstallTest : public StandinTest {
protected:
    Text install;
    std::string air;
    std::string descriptor;
    std::string before;
    void SetUp() override {
        StandinTest::SetUp();
        install = MakeInstall("Program Files\\Tavrik", "5");
        air = install + "META-INF\\AIR";
        descriptor = air + "\\application.xml";
        before = ReadWholeFile(descriptor);
    }
};

TEST_F(ProtectedInstallTest, StartUpAsksOnceForThisDescriptorAndUserAndNeverAgainInThatRun) {
    ImmutableMark mark({descriptor, air});
    if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
    JobWatch watch;
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());

    // The reset at start-up was refused: one copy was started to grant rights, and it has ended (it could
    // not grant them either: the folder refuses every change).
    const std::vector<JobWatch::Process> runs = GrantRuns(watch, launcher);
    ASSERT_EQ(runs.size(), 1u) << Listed(watch.Processes());
    const JobWatch::Process run = runs[0];
    EXPECT_TRUE(run.ended);
    // It is the launcher itself, asked to grant exactly this descriptor's folder to exactly this user.
    EXPECT_EQ(LowerText(run.image), LowerText(launcher.exePath));
    EXPECT_NE(run.commandLine.find(WriteGrantArguments({CurrentUserSid(), descriptor}, IsAnsiLeadByte)),
              std::string::npos)
        << run.commandLine;
    EXPECT_EQ(ReadWholeFile(descriptor), before);

    // A launch meets the refusal again, and so does get-path's write: no second copy is started, and the
    // launcher does its work as far as it can (the client starts under the id the descriptor has).
    ASSERT_TRUE(LaunchAndWait(launcher, watch));
    EXPECT_EQ(WaitForStandinCaptions(AtLeast, 1), std::vector<std::string>{"Tavrik 5"});
    launcher.Click(launcher.Control(kGetPathButtonId));
    ASSERT_TRUE(LaunchAndWait(launcher, watch));
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), install);
    EXPECT_EQ(GrantRuns(watch, launcher).size(), 1u) << Listed(watch.Processes());

    EXPECT_TRUE(launcher.Running());
    EXPECT_TRUE(Responsive(launcher));
    EXPECT_EQ(ReadWholeFile(descriptor), before);
    EXPECT_FALSE(FileExists(descriptor + "?*"));
    EndAllClients();
    CloseNormally(launcher);
}

// A folder that becomes protected while the launcher runs: the first write it refuses asks, whether it is
// get-path's (which writes the descriptor back as it is, so that the next launch can raise the id) or a
// launch's; a declined prompt (here: the elevated copy cannot start, as when the user declines) is not asked
// again in that run.
TEST_F(ProtectedInstallTest, TheFirstRefusedWriteAsksOnceAndADeclinedPromptIsNotAskedAgain) {
    struct Case {
        const char* what;
        int firstButton;
        bool declined;
    };
    const Case cases[] = {
        {"get-path meets the refusal first", kGetPathButtonId, false},
        {"a launch meets it first", kLaunchButtonId, false},
        {"the prompt is declined", kLaunchButtonId, true},
    };
    JobWatch watch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteTestFile(descriptor, {before}));
        LauncherSession launcher;
        auto grantRuns = [&] { return GrantRuns(watch, launcher); };
        launcher.WriteSettings(install);
        ASSERT_TRUE(launcher.Start());
        const std::string reset = ReadWholeFile(descriptor);
        EXPECT_NE(reset.find("<id>1</id>"), std::string::npos) << "the folder was writable at start-up";
        EXPECT_TRUE(grantRuns().empty()) << Listed(watch.Processes());
        // A client runs from the folder, for get-path to find.
        StartReady(install + "Tavrik.exe");
        ASSERT_TRUE(launcher.BringToFront());

        const std::string away = launcher.exePath + ".away";
        if (c.declined) {
            ASSERT_TRUE(::MoveFileA(launcher.exePath.c_str(), away.c_str()));
        }
        {
            ImmutableMark mark({descriptor, air});
            if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
            if (c.firstButton == kLaunchButtonId) {
                // The client starts once the refused write, and the request, are over.
                ASSERT_TRUE(LaunchAndWait(launcher, watch));
            } else {
                launcher.Click(launcher.Control(kGetPathButtonId));
                // The window takes no input while the launcher waits for the copy, and has its focus back
                // afterwards. (A launch hands the foreground, and with it the focus, to the client it starts.)
                auto copyEnded = [&] {
                    std::vector<JobWatch::Process> runs = grantRuns();
                    return runs.size() == 1 && runs[0].ended && ::IsWindowEnabled(launcher.Main());
                };
                for (int i = 0; i < 200 && !copyEnded(); ++i) ::Sleep(50);
                launcher.Settle();
                EXPECT_EQ(FocusOf(launcher), launcher.Control(kGetPathButtonId));
            }
            EXPECT_EQ(grantRuns().size(), c.declined ? 0u : 1u) << Listed(watch.Processes());
            if (c.declined) {
                ASSERT_TRUE(::MoveFileA(away.c_str(), launcher.exePath.c_str()));
            }
            // The launcher could start a copy of itself now; it does not ask again.
            launcher.Click(launcher.Control(kGetPathButtonId));
            ASSERT_TRUE(LaunchAndWait(launcher, watch));
            EXPECT_EQ(grantRuns().size(), c.declined ? 0u : 1u) << Listed(watch.Processes());
            EXPECT_TRUE(Responsive(launcher));
            EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), install);
            EXPECT_EQ(ReadWholeFile(descriptor), reset);
        }
        EndAllClients();
        CloseNormally(launcher);
    }
}

// Where the grant succeeds. Wine has no rights to grant, so the test lifts the refusal itself while the
// elevated copy is held at its start, as the grant lifts it on Windows; the copy then ends with success, and
// the launcher makes the refused write once more: the launch raises the id after all.
TEST_F(ProtectedInstallTest, AfterAGrantTheRefusedWriteIsMadeOnceMore) {
    JobWatch watch;
    LauncherSession launcher;
    launcher.WriteSettings(install);
    ASSERT_TRUE(launcher.Start());
    ASSERT_NE(ReadWholeFile(descriptor).find("<id>1</id>"), std::string::npos);
    ImmutableMark mark({descriptor, air});
    if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;

    // The first process started from here on is the elevated copy: it is held before it can do anything.
    std::atomic<HANDLE> held{nullptr};
    watch.OnStart([&held](DWORD id) {
        if (held == nullptr) held = HoldAtStart(id);
    });
    launcher.Click(launcher.Control(kLaunchButtonId));
    for (int i = 0; i < 500 && held == nullptr; ++i) ::Sleep(10);
    watch.OnStart(nullptr);
    ASSERT_NE(held.load(), nullptr) << Listed(watch.Processes());
    UniqueHandle copy(held.load());
    EXPECT_FALSE(::IsWindowEnabled(launcher.Main())) << "the launcher waits for its copy";
    ASSERT_TRUE(mark.Clear());
    ::NtResumeProcess(copy.get());

    EXPECT_TRUE(
        launcher.WaitFor([](const LauncherSession& l) { return ::IsWindowEnabled(l.Main()) != 0; }, 10000));
    // The write is made once more after the window takes input again; the test's own reading of the
    // descriptor must not meet it.
    launcher.Settle();
    const std::vector<JobWatch::Process> runs = GrantRuns(watch, launcher);
    ASSERT_EQ(runs.size(), 1u) << Listed(watch.Processes());
    DWORD exitCode = 1;
    EXPECT_TRUE(::GetExitCodeProcess(copy.get(), &exitCode));
    EXPECT_EQ(exitCode, kGrantedExitCode);
    EXPECT_NE(ReadWholeFile(descriptor).find("<id>2</id>"), std::string::npos) << ReadWholeFile(descriptor);
    EXPECT_EQ(WaitForStandinCaptions(AtLeast, 1), std::vector<std::string>{"Tavrik 2"});
    // Later writes go through without asking.
    ASSERT_TRUE(LaunchAndWait(launcher, watch));
    EXPECT_NE(ReadWholeFile(descriptor).find("<id>3</id>"), std::string::npos) << ReadWholeFile(descriptor);
    EXPECT_EQ(GrantRuns(watch, launcher).size(), 1u);
    EndAllClients();
    CloseNormally(launcher);
}

// The client's own id goes back when the launcher ends, but only with the rights it has: a folder that refuses
// the write then keeps the id the launcher wrote, and the launcher ends as usual, without asking.
TEST_F(ProtectedInstallTest, AFolderThatRefusesTheIdBackAtExitIsLeftAsItIsWithoutAsking) {
    const Text own = MakeInstall("Program Files\\Chat", "com.example.chat");
    const std::string ownAir = own + "META-INF\\AIR";
    const std::string ownDescriptor = ownAir + "\\application.xml";
    JobWatch watch;
    LauncherSession launcher;
    launcher.WriteSettings(own);
    ASSERT_TRUE(launcher.Start());
    ASSERT_TRUE(LaunchAndWait(launcher, watch));
    const std::string written = ReadWholeFile(ownDescriptor);
    ASSERT_NE(written.find("<id>2</id>"), std::string::npos) << written;
    ImmutableMark mark({ownDescriptor, ownAir});
    if (!mark.Applied()) GTEST_SKIP() << ImmutableMark::kSkipReason;
    EndAllClients();
    CloseNormally(launcher);
    EXPECT_EQ(GrantRuns(watch, launcher).size(), 0u) << Listed(watch.Processes());
    EXPECT_EQ(ReadWholeFile(ownDescriptor), written);
}

// What the elevated copy does, run as the launcher would start it (under Wine there is no elevation, and the
// test is the process that asks): it opens no window, writes no engine or settings, starts no client, ends at
// once with its result, and grants only to the user who asked, only on a client's folder.
TEST_F(ProtectedInstallTest, AGrantingRunDoesNothingButGrantAndEndsWithItsResult) {
    DeleteTavrikRegistryValue();
    const std::string user = CurrentUserSid();
    // The accounts and groups of this machine share the part of the SID before the last dash.
    const std::string machine = user.substr(0, user.rfind('-'));
    auto asked = [](const std::string& sid, const std::string& path) {
        return JoinText(kGrantRunMarker, " ", sid, " \"", path, "\"");
    };
    // META-INF\AIR with no client beside it.
    const std::string lone = root_ + "Lone\\";
    for (const char* folder : {"", "META-INF", "META-INF\\AIR"})
        ::CreateDirectoryA((lone + folder).c_str(), nullptr);
    ASSERT_TRUE(WriteTestFile(lone + "META-INF\\AIR\\application.xml", {before}));
    struct Case {
        const char* what;
        std::string arguments;
        DWORD exitCode;
    };
    const Case cases[] = {
        {"granted", asked(user, descriptor), kGrantedExitCode},
        {"no descriptor there", asked(user, install + "Other\\META-INF\\AIR\\application.xml"),
         kGrantFailedExitCode},
        {"a folder without the client", asked(user, lone + "META-INF\\AIR\\application.xml"),
         kGrantFailedExitCode},
        {"another account of the machine, its administrator", asked(machine + "-500", descriptor),
         kGrantRequestRefusedExitCode},
        {"an account that does not exist", asked(machine + "-987654", descriptor), kGrantRequestRefusedExitCode},
        {"a group of the machine (its users)", asked(machine + "-513", descriptor), kGrantRequestRefusedExitCode},
        {"a group instead of the user", asked("S-1-1-0", descriptor), kGrantRequestRefusedExitCode},
        {"a network path", asked(user, "\\\\server\\share\\Tavrik\\META-INF\\AIR\\application.xml"),
         kGrantRequestRefusedExitCode},
        {"another file", asked(user, install + "Tavrik.exe"), kGrantRequestRefusedExitCode},
        {"the marker alone", std::string(kGrantRunMarker), kGrantRequestRefusedExitCode},
    };
    JobWatch watch;
    for (const Case& c : cases) {
        LauncherSession launcher("");
        std::string command = JoinText("\"", launcher.exePath, "\" ", c.arguments);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(::CreateProcessA(launcher.exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                     launcher.folder.path.c_str(), &startup, &started))
            << c.what;
        UniqueHandle process(started.hProcess), thread(started.hThread);
        ASSERT_EQ(::WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0) << c.what;
        DWORD exitCode = 0;
        ::GetExitCodeProcess(process.get(), &exitCode);
        EXPECT_EQ(exitCode, c.exitCode) << c.what;
        // The launcher's start-up would have written its engine beside itself before any window showed.
        EXPECT_EQ(launcher.folder.Entries(), std::vector<std::string>{"Vornex.exe"}) << c.what;
    }
    EXPECT_EQ(ReadTavrikRegistryValue().first, 0u);
    for (const JobWatch::Process& process : watch.Processes()) {
        EXPECT_EQ(LowerText(process.image).find("tavrik.exe"), std::string::npos) << "a client started";
    }
    EXPECT_EQ(ReadWholeFile(descriptor), before);
}

}  // namespace
