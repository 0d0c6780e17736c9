/*
 * Binds the close-all passes to the live system: snapshot walks, own-process filter, creation
 * times, a checked termination and event-dispatching pauses, which CloseAllClients runs for the
 * client's name.
 */
#include "process/close_all.h"

#include "core/pure/paths.h"
#include "core/win32/message_loop.h"
#include "core/win32/wide_text.h"
#include "process/win32/toolhelp.h"

ProcessControl SystemProcesses(std::string_view name, LetterCase letterCase) {
    return ProcessControl{
        VisitProcesses,
        OwnProcesses(),
        ProcessCreationTime,
        [name, letterCase](uint32_t id) {
            // The image is checked again on the opened process, since the id chosen from the walk
            // may since name another process.
            return TerminateProcessIfImage(id, [&](std::string_view imagePath) {
                return ImagePathMatches(imagePath, name, letterCase, IsAnsiLeadByte);
            });
        },
        DelayWithEvents,
    };
}

void CloseAllClients() {
    CloseAllProcesses(SystemProcesses(kClientExecutableName, LetterCase::Ignored), kClientExecutableName);
}
