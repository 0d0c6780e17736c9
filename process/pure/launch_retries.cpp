/*
 * Starts one copy under a raised id and, only while copies end, retries under fresh ids at most
 * once per other running client, returning the starts.
 */
#include "process/pure/launch_retries.h"

std::size_t LaunchOneMoreCopy(const LaunchSteps& steps) {
    steps.raiseId();
    if (steps.startCopy() != CopyStart::Ended) return 1;
    const std::size_t retries = steps.otherClientsRunning();
    std::size_t started = 1;
    for (std::size_t retry = 0; retry < retries; ++retry) {
        steps.raiseId();
        ++started;
        if (steps.startCopy() != CopyStart::Ended) break;
    }
    return started;
}
