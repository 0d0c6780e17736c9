/*
 * Tests name lookups over a snapshot of running processes. FindProcessByName gives the first match
 * in snapshot order, or 0 when there is none. CollectProcessesByName replaces the caller's list
 * with every match and returns how many it found. Letter case is ignored unless
 * LetterCase::Matters is passed.
 */
#include "process/process_lookup.h"

#include <windows.h>

#include "tests/support/standin_fixture.h"

namespace {

using ProcessLookupTest = StandinTest;

TEST_F(ProcessLookupTest, FindsTheOldestMatchAndCollectsAllInSnapshotOrder) {
    uint32_t first = StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    uint32_t second = StartReady(JoinText(MakeInstall("b", "2", "TAVRIK.EXE"), "TAVRIK.EXE"));
    uint32_t third = StartReady(JoinText(MakeInstall("c", "3"), "Tavrik.exe"));

    EXPECT_EQ(FindProcessByName("Tavrik.exe"), first);
    // Under the default comparison, a name spelled in another case still finds the first copy.
    EXPECT_EQ(FindProcessByName("tavrik.EXE"), first);
    std::vector<uint32_t> ids = {77, 78};  // whatever the list held is replaced
    EXPECT_EQ(CollectProcessesByName("Tavrik.exe", ids), 3u);
    EXPECT_EQ(ids, (std::vector<uint32_t>{first, second, third}));

    // Letter case on disk counts when asked for.
    EXPECT_EQ(CollectProcessesByName("Tavrik.exe", ids, LetterCase::Matters), 2u);
    EXPECT_EQ(ids, (std::vector<uint32_t>{first, third}));
    // Only the copy installed as TAVRIK.EXE matches when case counts.
    EXPECT_EQ(FindProcessByName("TAVRIK.EXE", LetterCase::Matters), second);
}

TEST_F(ProcessLookupTest, NoMatchGivesZeroAndAnEmptyList) {
    StartReady(JoinText(MakeInstall("a", "1"), "Tavrik.exe"));
    std::vector<uint32_t> ids = {1, 2, 3};
    // No match gives 0, and the list held before is emptied.
    EXPECT_EQ(FindProcessByName("Tavrik2.exe"), 0u);
    EXPECT_EQ(CollectProcessesByName("Tavrik2.exe", ids), 0u);
    EXPECT_TRUE(ids.empty());
}

TEST(ProcessLookup, ComparesTheTestsOwnProcessLikeAnyOther) {
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    // The test's own file name is the part of its module path after the last backslash.
    Text ownName = Text(path, length).substr(Text(path, length).rfind('\\') + 1);
    std::vector<uint32_t> ids;
    // The test process is matched like any other, exactly once, rather than being skipped.
    EXPECT_EQ(CollectProcessesByName(ownName, ids), 1u);
    EXPECT_EQ(FindProcessByName(ownName), ::GetCurrentProcessId());
}

}  // namespace
