#include "process/pure/process_rules.h"

#include <gtest/gtest.h>

#include "core/pure/paths.h"
#include "tests/native/lead_byte_rules.h"

namespace {

struct NameCase {
    const char* exeName;
    const char* name;
    bool matchesIgnoringCase;
    bool matchesCaseSensitive;
};

TEST(ExecutableNameMatches, FoldsAsciiLettersOnlyWhenCaseIsIgnored) {
    const NameCase cases[] = {
        {"Tavrik.exe", "Tavrik.exe", true, true},
        {"TAVRIK.EXE", "Tavrik.exe", true, false},
        {"tAvRiK.ExE", "Tavrik.exe", true, false},
        {"Tavrik.exe", "Tavrik.ex", false, false},
        {"Tavrik.exe.exe", "Tavrik.exe", false, false},
        {"Tavrik.exe", "C:\\Apps\\Tavrik.exe", false, false},  // entries hold the file name alone
        {"", "Tavrik.exe", false, false},
        // Full-width Ｔ (A3D4) and ｔ (A3F4): double-byte characters are never folded.
        {"\xA3\xD4"
         "avrik.exe",
         "\xA3\xF4"
         "avrik.exe",
         false, false},
        {"\xA3\xD4"
         "avrik.exe",
         "\xA3\xD4"
         "avrik.exe",
         true, true},
        // The trail byte 0x41 ('A') of a double-byte character is not lowered to match 'a'.
        {"\x81\x41.exe", "\x81\x61.exe", false, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exeName << " vs " << c.name);
        EXPECT_EQ(ExecutableNameMatches(c.exeName, c.name, LetterCase::Ignored), c.matchesIgnoringCase);
        EXPECT_EQ(ExecutableNameMatches(c.exeName, c.name, LetterCase::Matters), c.matchesCaseSensitive);
    }
}

TEST(RepairKernelPath, ReplacesOnlyTheExactKernelPrefixes) {
    const struct {
        const char* imagePath;
        const char* repaired;
    } cases[] = {
        {"\\SystemRoot\\System32\\smss.exe", "C:\\Windows\\System32\\smss.exe"},
        {"\\SystemRoot", "C:\\Windows"},
        {"\\systemroot\\System32\\smss.exe", "\\systemroot\\System32\\smss.exe"},  // letter case counts
        {"\\??\\C:\\Windows\\System32\\csrss.exe", "C:\\Windows\\System32\\csrss.exe"},
        {"\\??C:\\x.exe", "\\??C:\\x.exe"},
        {"C:\\Apps\\Tavrik\\Tavrik.exe", "C:\\Apps\\Tavrik\\Tavrik.exe"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairKernelPath(c.imagePath, "C:\\Windows"), c.repaired) << c.imagePath;
    }
    // An unset SystemRoot leaves the rest of the path, from its backslash on.
    EXPECT_EQ(RepairKernelPath("\\SystemRoot\\System32\\smss.exe", ""), "\\System32\\smss.exe");
}

TEST(ClientCommandLine, IsTheQuotedExecutableBelowTheDirectory) {
    const struct {
        const char* directory;
        const char* commandLine;
    } cases[] = {
        {"D:\\Apps\\Tavrik\\", "\"D:\\Apps\\Tavrik\\Tavrik.exe\""},
        {"D:\\Apps\\Tavrik", "\"D:\\Apps\\Tavrik\\Tavrik.exe\""},
        {"D:\\My Apps\\Tavrik\\", "\"D:\\My Apps\\Tavrik\\Tavrik.exe\""},
        {"", ""},  // no directory known: nothing to start
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientCommandLine(c.directory, GbkLeadByte), c.commandLine) << c.directory;
    }
    // A last folder ending in a character of the code page in force: one backslash before the name.
    EXPECT_EQ(ClientCommandLine("D:\\Caf\xE9\\", NoLeadByte), "\"D:\\Caf\xE9\\Tavrik.exe\"");
    EXPECT_EQ(ClientCommandLine("D:\\\x95\x5C", ShiftJisLeadByte), "\"D:\\\x95\x5C\\Tavrik.exe\"");
}

TEST(ImagePathMatches, JudgesTheFileNameAfterTheLastBackslash) {
    const struct {
        const char* imagePath;
        LeadBytePredicate isLeadByte;
        bool matchesIgnoringCase;
    } cases[] = {
        {"C:\\Apps\\Tavrik\\Tavrik.exe", GbkLeadByte, true},
        {"C:\\Apps\\Tavrik\\TAVRIK.EXE", GbkLeadByte, true},
        {"C:\\Tavrik.exe\\Other.exe", GbkLeadByte, false},  // a folder of that name is no client
        {"Tavrik.exe", GbkLeadByte, true},                  // no folder at all
        {"", GbkLeadByte, false},                           // a path that could not be read
        // 0x5C after a lead byte is the second byte of a character, not a backslash.
        {"C:\\\x81\\Tavrik.exe", GbkLeadByte, false},
        // Under code page 1252 é is one character: the client in Café\ is the client it is.
        {"C:\\Caf\xE9\\Tavrik.exe", NoLeadByte, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImagePathMatches(c.imagePath, "Tavrik.exe", LetterCase::Ignored, c.isLeadByte),
                  c.matchesIgnoringCase)
            << c.imagePath;
    }
    EXPECT_FALSE(ImagePathMatches("C:\\Apps\\TAVRIK.EXE", "Tavrik.exe", LetterCase::Matters, GbkLeadByte));
}

TEST(QuotedProgramPath, QuotesAPathWithSpacesAndRefusesAQuote) {
    EXPECT_EQ(QuotedProgramPath("C:\\Program Files\\Tavrik\\Tavrik.exe"),
              "\"C:\\Program Files\\Tavrik\\Tavrik.exe\"");
    EXPECT_EQ(QuotedProgramPath(""), "");
    EXPECT_EQ(QuotedProgramPath("C:\\a\"b\\Tavrik.exe"), "");
}

}  // namespace
