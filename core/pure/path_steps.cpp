/*
 * Splits a path into its steps at backslashes; the byte after a lead byte is skipped, so a trail
 * byte 0x5C never splits a step.
 */
#include "core/pure/path_steps.h"

std::vector<std::string_view> PathSteps(std::string_view path, LeadBytePredicate isLeadByte) {
    std::vector<std::string_view> steps;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < path.size();) {
        if (isLeadByte(static_cast<unsigned char>(path[i]))) {
            i += 2;
        } else if (path[i] == '\\') {
            steps.push_back(path.substr(begin, i - begin));
            begin = ++i;
        } else {
            ++i;
        }
    }
    // The text after the last backslash is always pushed, so an empty path gives one empty step.
    steps.push_back(path.substr(begin));
    return steps;
}
