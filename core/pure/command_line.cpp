/*
 * Splits a command line into the arguments after the program name in one walk, tracking whether it
 * is inside double quotes and treating a run of backslashes by what follows it.
 */
#include "core/pure/command_line.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<Text> ProgramArguments(std::string_view line) {
    std::size_t i = 0;
    if (!line.empty() && line[0] == '"') {
        std::size_t close = line.find('"', 1);
        // An unclosed quote makes the whole line the name, so no arguments follow.
        i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && !IsBlank(line[i])) ++i;
    }

    std::vector<Text> arguments;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return arguments;
        Text argument;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '\\') {
                // Example: three backslashes then a quote give one backslash and a literal quote,
                // while two give one backslash and the quote toggles quoting.
                std::size_t run = line.find_first_not_of('\\', i);
                if (run == std::string_view::npos) run = line.size();
                std::size_t count = run - i;
                bool beforeQuote = run < line.size() && line[run] == '"';
                argument.append(beforeQuote ? count / 2 : count, '\\');
                i = run;
                if (beforeQuote && count % 2 == 1) {
                    argument += '"';
                    ++i;
                }
            } else if (line[i] == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument += line[i++];
            }
        }
        // Quotes alone, as in "", still yield an argument, an empty one.
        arguments.push_back(std::move(argument));
    }
}
