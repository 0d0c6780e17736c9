// A launch click, apart from the calls that carry it out: how often the id is raised and a copy started.
#pragma once

#include <cstddef>
#include <functional>

// What became of a copy of the client by the end of the wait for it.
enum class CopyStart { Failed, Stayed, Ended };

struct LaunchSteps {
    std::function<void()> raiseId;         // the descriptor's id goes up by one
    std::function<CopyStart()> startCopy;  // a copy is started and waited for
    // The clients that run besides the copy just started.
    std::function<std::size_t()> otherClientsRunning;
};

// Raises the id and starts a copy. A copy that has ended by the end of the wait while other clients run most
// likely found its id taken (the launcher was started again while copies it had started ran on, and set the
// id back to 1): the id is raised and a copy started again, at most once for each client that ran when the
// first copy was found ended, until one stays. A copy that ends while no other client runs ended for a
// reason of its own and is not started again. Returns the number of copies started.
std::size_t LaunchOneMoreCopy(const LaunchSteps& steps);
