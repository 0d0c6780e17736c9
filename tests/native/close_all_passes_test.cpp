#include "process/pure/close_all_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Processes as a system lists them, in snapshot order. Once ended, a process leaves the list in the next
// pause, or stays listed for the whole click, as Windows may list an ended process for a while (ending it
// again then fails, as it does there with access denied), or stays listed but can no longer be opened.
enum class Ended { Gone, Listed, ListedUnopenable };

// The launcher runs in session 1 as kUser; other users may run clients on the same machine.
constexpr char kUser[] = "S-1-5-21-1004336348-1177238915-682003330-1001";
constexpr char kOtherUser[] = "S-1-5-21-1004336348-1177238915-682003330-1002";
const std::optional<ProcessOwner> kOurs = ProcessOwner{1, kUser};

struct FakeSystem {
    struct Process {
        uint32_t id;
        Text exeName;
        uint64_t created;
        std::optional<ProcessOwner> owner = kOurs;  // none: its token cannot be read
        bool resists = false;                       // its termination is refused (higher rights)
        bool ended = false;
    };
    FakeSystem(std::vector<Process> listed, Ended whenEnded = Ended::Gone)
        : processes(std::move(listed)), ended(whenEnded) {}

    std::vector<Process> processes;
    Ended ended;
    std::optional<ProcessOwner> launcher = kOurs;
    std::function<void(FakeSystem&)> duringFirstPause;

    std::vector<uint32_t> terminations;  // every attempt, in order
    std::vector<uint32_t> ownersAsked;   // every process whose owner was asked for
    std::size_t offered = 0;             // entries offered to the walks
    int pauses = 0;

    Process* Find(uint32_t id) {
        auto found =
            std::find_if(processes.begin(), processes.end(), [&](const Process& p) { return p.id == id; });
        if (found == processes.end()) return nullptr;
        return found->ended && ended == Ended::ListedUnopenable ? nullptr : &*found;
    }

    ProcessControl Control() {
        return ProcessControl{
            [this](const ProcessVisitor& visit) {
                for (const Process& process : processes) {
                    ++offered;
                    if (!visit(ProcessEntry{process.id, process.exeName})) return;
                }
            },
            [this](uint32_t id) {
                ownersAsked.push_back(id);
                const Process* process = Find(id);
                return IsOwnProcess(process ? process->owner : std::nullopt, launcher);
            },
            [this](uint32_t id) -> uint64_t {
                const Process* process = Find(id);
                return process ? process->created : 0;
            },
            [this](uint32_t id) -> Termination {
                terminations.push_back(id);
                Process* process = Find(id);
                if (process == nullptr) return {};
                if (process->ended || process->resists) return {false, process->created};
                process->ended = true;
                return {true, process->created};
            },
            [this](int32_t ms) {
                EXPECT_EQ(ms, 100);
                if (ended == Ended::Gone) std::erase_if(processes, [](const Process& p) { return p.ended; });
                if (++pauses == 1 && duringFirstPause) duringFirstPause(*this);
            },
        };
    }

    std::vector<uint32_t> Running() const {
        std::vector<uint32_t> ids;
        for (const Process& process : processes) {
            if (!process.ended) ids.push_back(process.id);
        }
        return ids;
    }
};

const std::vector<FakeSystem::Process> kThreeClients = {
    {8, "svchost.exe", 108}, {12, "Tavrik.exe", 112}, {16, "TAVRIK.EXE", 116}, {20, "Tavrik.exe", 120}};

TEST(CloseAllProcesses, EndsEveryClientOnceWhetherEndedOnesLeaveTheListOrNot) {
    for (Ended ended : {Ended::Gone, Ended::Listed, Ended::ListedUnopenable}) {
        SCOPED_TRACE(static_cast<int>(ended));
        FakeSystem system(kThreeClients, ended);
        CloseAllProcesses(system.Control(), "Tavrik.exe");
        EXPECT_EQ(system.terminations, (std::vector<uint32_t>{12, 16, 20}));
        EXPECT_EQ(system.Running(), std::vector<uint32_t>{8});
        EXPECT_EQ(system.pauses, 3);
    }
}

TEST(CloseAllProcesses, AClientThatResistsIsTriedOnceAndShieldsNoOther) {
    FakeSystem system(kThreeClients, Ended::Listed);
    system.processes[1].resists = true;
    CloseAllProcesses(system.Control(), "Tavrik.exe");
    EXPECT_EQ(system.terminations, (std::vector<uint32_t>{12, 16, 20}));
    EXPECT_EQ(system.Running(), (std::vector<uint32_t>{8, 12}));
}

TEST(CloseAllProcesses, AnIdThatANewClientTookDuringTheClickIsNotPassedOver) {
    FakeSystem system({{12, "Tavrik.exe", 112}, {16, "Tavrik.exe", 116}}, Ended::Gone);
    system.duringFirstPause = [](FakeSystem& s) {
        s.processes.insert(s.processes.begin(), FakeSystem::Process{12, "Tavrik.exe", 900});
    };
    CloseAllProcesses(system.Control(), "Tavrik.exe");
    // Two clients counted, two passes: the second ends the new client, listed first; 16 stays running.
    EXPECT_EQ(system.terminations, (std::vector<uint32_t>{12, 12}));
    EXPECT_EQ(system.Running(), std::vector<uint32_t>{16});
}

TEST(CloseAllProcesses, WithoutAClientThereIsNoPassAndNoPause) {
    FakeSystem system({{8, "svchost.exe", 108}, {9, "Tavrik.exe.exe", 109}});
    CloseAllProcesses(system.Control(), "Tavrik.exe");
    EXPECT_TRUE(system.terminations.empty());
    EXPECT_EQ(system.pauses, 0);
}

// Get-path takes the first of the launcher's own clients, a launch counts the others that run, close-all counts
// and ends them: never a client of another user or another session, nor one whose owner cannot be read.
TEST(OwnProcesses, OnlyTheLaunchersUserInItsSessionIsFoundCountedAndEnded) {
    const std::optional<ProcessOwner> otherSession = ProcessOwner{2, kUser},
                                      otherUser = ProcessOwner{1, kOtherUser}, unreadable = std::nullopt;
    struct Case {
        const char* what;
        std::vector<FakeSystem::Process> listed;
        std::vector<uint32_t> own;
        std::optional<ProcessOwner> launcher = kOurs;
    };
    const Case cases[] = {
        {"ours", {{12, "Tavrik.exe", 112}, {16, "TAVRIK.EXE", 116}}, {12, 16}},
        {"the user's own in another session", {{12, "Tavrik.exe", 112, otherSession}}, {}},
        {"another user's in the launcher's session", {{12, "Tavrik.exe", 112, otherUser}}, {}},
        {"a token that cannot be read", {{12, "Tavrik.exe", 112, unreadable}}, {}},
        {"ours listed after others",
         {{8, "Tavrik.exe", 108, otherUser},
          {10, "TAVRIK.EXE", 110, otherSession},
          {12, "Tavrik.exe", 112, unreadable},
          {14, "svchost.exe", 114},
          {16, "tavrik.exe", 116},
          {20, "Tavrik.exe", 120},
          {24, "Tavrik.exe", 124, otherUser}},
         {16, 20}},
        {"the launcher's own owner cannot be read", {{12, "Tavrik.exe", 112}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem system(c.listed, Ended::Listed);
        system.launcher = c.launcher;
        const ProcessControl control = system.Control();
        EXPECT_EQ(FirstProcessNamed(control.walk, "Tavrik.exe", LetterCase::Ignored, control.isOwn),
                  c.own.empty() ? 0u : c.own.front());
        EXPECT_EQ(ProcessesNamed(control.walk, "Tavrik.exe", LetterCase::Ignored, control.isOwn), c.own);
        CloseAllProcesses(control, "Tavrik.exe");
        EXPECT_EQ(system.terminations, c.own);
        EXPECT_EQ(system.pauses, static_cast<int>(c.own.size()));
        // Only a client's owner is asked for: asking costs calls to the system.
        for (uint32_t asked : system.ownersAsked) EXPECT_NE(asked, 14u);
    }
}

TEST(ChooseProcessToTerminate, TakesTheFirstMatchThatTheClickHasNotHandled) {
    using enum LetterCase;
    const struct {
        const char* name;
        LetterCase letterCase;
        HandledProcesses handled;
        uint32_t chosen;
        std::size_t offered;  // the walk stops at the chosen entry
    } cases[] = {
        {"Tavrik.exe", Ignored, {}, 12, 2},
        {"Tavrik.exe", Ignored, {{12, 112}}, 16, 3},          // handled before: passed over
        {"Tavrik.exe", Matters, {{12, 112}}, 20, 4},          // letter case counts when asked
        {"Tavrik.exe", Ignored, {{8, 108}, {99, 1}}, 12, 2},  // other processes change nothing
        {"Tavrik.exe", Ignored, {{12, 5}}, 12, 2},            // the id now names a process created since
        {"Tavrik.exe", Ignored, {{12, 0}}, 16, 3},            // tried without being opened: passed over
        {"Tavrik.exe", Ignored, {{12, 112}, {16, 116}, {20, 120}}, 0, 4},
        {"Other.exe", Ignored, {}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " with " << c.handled.size() << " handled");
        FakeSystem system(kThreeClients);
        EXPECT_EQ(ChooseProcessToTerminate(system.Control(), c.name, c.letterCase, c.handled), c.chosen);
        EXPECT_EQ(system.offered, c.offered);
    }
}

}  // namespace
