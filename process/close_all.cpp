#include "process/close_all.h"

#include "core/pure/paths.h"
#include "core/win32/message_loop.h"
#include "core/win32/wide_text.h"
#include "process/win32/toolhelp.h"

namespace {

// The system's processes, terminated only once the image is confirmed to be of that name.
ProcessControl SystemProcesses(std::string_view name, LetterCase letterCase) {
    return ProcessControl{
        VisitProcesses,
        OwnProcesses(),
        ProcessCreationTime,
        [name, letterCase](uint32_t id) {
            return TerminateProcessIfImage(id, [&](std::string_view imagePath) {
                return ImagePathMatches(imagePath, name, letterCase, IsAnsiLeadByte);
            });
        },
        DelayWithEvents,
    };
}

}  // namespace

bool TerminateProcessByName(std::string_view name, LetterCase letterCase, HandledProcesses* handledThisClick) {
    HandledProcesses none;
    return TerminateFirstProcess(SystemProcesses(name, letterCase), name, letterCase,
                                 handledThisClick ? *handledThisClick : none);
}

void CloseAllClients() {
    CloseAllProcesses(SystemProcesses(kClientExecutableName, LetterCase::Ignored), kClientExecutableName);
}
