/*
 * Carries out a close-all click over ProcessControl: a single count fixes the passes, and each
 * pass ends the first unhandled own match and records its identity in a set shared by that click's
 * passes.
 */
#include "process/pure/close_all_passes.h"

namespace {

constexpr int32_t kPauseAfterPassMs = 100;

bool HandledAlready(const ProcessControl& system, const HandledProcesses& handled, uint32_t id) {
    // Records sort by id, then creation time, so a key with time 0 lands on this id's first
    // record, e.g. {7,0} finds {7,5} before {7,9}.
    auto recorded = handled.lower_bound(ProcessIdentity{id, 0});
    if (recorded == handled.end() || recorded->id != id) return false;
    const uint64_t now = system.creationTime(id);
    if (now == 0) return true;
    for (; recorded != handled.end() && recorded->id == id; ++recorded) {
        if (recorded->creationTime == 0 || recorded->creationTime == now) return true;
    }
    return false;
}

}  // namespace

uint32_t ChooseProcessToTerminate(const ProcessControl& system, std::string_view name, LetterCase letterCase,
                                  const HandledProcesses& handled) {
    return FirstProcessNamed(system.walk, name, letterCase, [&](uint32_t id) {
        return !HandledAlready(system, handled, id) && system.isOwn(id);
    });
}

bool TerminateProcessByName(const ProcessControl& system, std::string_view name, LetterCase letterCase,
                            HandledProcesses& handled) {
    const uint32_t chosen = ChooseProcessToTerminate(system, name, letterCase, handled);
    if (chosen == 0) return false;
    const Termination termination = system.terminate(chosen);
    // Kept under the creation time the termination saw, so a later process reusing the id is told
    // apart from it.
    handled.insert(ProcessIdentity{chosen, termination.creationTime});
    return termination.ended;
}

void CloseAllProcesses(const ProcessControl& system, std::string_view name) {
    // Counted once: three clients give three passes, even if some end or new ones start during the
    // pauses.
    const std::size_t passes = ProcessesNamed(system.walk, name, LetterCase::Ignored, system.isOwn).size();
    HandledProcesses handled;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        TerminateProcessByName(system, name, LetterCase::Ignored, handled);
        system.pause(kPauseAfterPassMs);
    }
}
