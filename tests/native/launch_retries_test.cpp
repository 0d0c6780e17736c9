#include "process/pure/launch_retries.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The client's runtime as far as a launch sees it: one running copy per id, the id read from the descriptor
// at the start. A copy whose id is taken ends at once; so does every copy of a client that cannot run.
struct FakeRuntime {
    std::set<int> running;  // the ids of the copies that run
    int descriptorId;
    bool everyCopyEnds = false;
    bool cannotStart = false;

    LaunchSteps Steps() {
        return LaunchSteps{
            [this] { ++descriptorId; },
            [this] {
                if (cannotStart) return CopyStart::Failed;
                if (everyCopyEnds || !running.insert(descriptorId).second) return CopyStart::Ended;
                return CopyStart::Stayed;
            },
            [this] { return running.size(); },  // a copy that ended is not among them
        };
    }
};

TEST(LaunchOneMoreCopy, EndsWithOneMoreRunningCopyWhereItCan) {
    const struct {
        const char* situation;
        std::set<int> running;
        int idBefore;
        bool everyCopyEnds, cannotStart;
        std::size_t starts;
        int idAfter;
        std::size_t runningAfter;
    } cases[] = {
        {"the copy stays", {}, 1, false, false, 1, 2, 1},
        {"a restart with three copies running", {2, 3, 4}, 1, false, false, 4, 5, 4},
        {"a restart with copies 2 and 4 running", {2, 4}, 1, false, false, 2, 3, 3},
        // A copy that ends while no other client runs is not started again: a thousand clicks give 1001.
        {"a copy that ends at once, alone", {}, 1, true, false, 1, 2, 0},
        {"a client that always ends, two others running", {7, 8}, 1, true, false, 3, 4, 2},
        {"a client that cannot start", {2, 3}, 1, false, true, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        FakeRuntime runtime{c.running, c.idBefore, c.everyCopyEnds, c.cannotStart};
        EXPECT_EQ(LaunchOneMoreCopy(runtime.Steps()), c.starts);
        EXPECT_EQ(runtime.descriptorId, c.idAfter);
        EXPECT_EQ(runtime.running.size(), c.runningAfter);
    }
}

}  // namespace
