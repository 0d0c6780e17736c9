// A Windows command line split into its arguments, as the C runtime splits it.
#pragma once

#include <vector>

#include "core/pure/text.h"

// The arguments after the program's name. The name ends at the next double quote when it begins with one,
// else at the first blank. Then blanks separate arguments outside double quotes; backslashes are literal
// except before a double quote (2n of them give n and a quote that opens or closes; 2n+1 give n and a
// literal quote); "" inside quotes is one literal quote. Double-byte characters need no care: a path never
// holds a double quote, and backslashes count only right before one.
std::vector<Text> ProgramArguments(std::string_view commandLine);
