#include "core/pure/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramArguments, SplitsAsTheCRuntimeDoes) {
    struct Case {
        const char* line;
        std::vector<Text> arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"Vornex.exe", {}},
        {"\"C:\\Program Files\\Vornex.exe\"", {}},
        {"\"C:\\Program Files\\Vornex.exe\"  \t ", {}},
        // The program's name ends at its closing quote; backslashes in it are plain.
        {"\"C:\\a b\\\"x y", {"x", "y"}},
        {"Vornex.exe a  b\tc", {"a", "b", "c"}},
        {"Vornex.exe \"a b\" c\"d e\"f", {"a b", "cd ef"}},
        {"Vornex.exe \"\"", {""}},
        // Backslashes are literal unless a quote follows them.
        {"Vornex.exe C:\\a\\\\b\\", {"C:\\a\\\\b\\"}},
        {"Vornex.exe \"C:\\a b\\\\\" next", {"C:\\a b\\", "next"}},
        {"Vornex.exe a\\\"b", {"a\"b"}},
        {"Vornex.exe a\\\\\\\"b", {"a\\\"b"}},
        {"Vornex.exe \"a\"\"b\"", {"a\"b"}},
        // An unclosed quote runs to the end.
        {"Vornex.exe \"a b", {"a b"}},
        // Double-byte characters pass unchanged, a trail byte 0x5C included.
        {"Vornex.exe \"D:\\\xD3\xCE\xCF\xB7\\\x88\x5C\\x.xml\"", {"D:\\\xD3\xCE\xCF\xB7\\\x88\x5C\\x.xml"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgramArguments(c.line), c.arguments) << c.line;
}

}  // namespace
