// The decisions of client process control, apart from the calls that carry them out: which snapshot entry
// is a client, how a module path is repaired and how the client is started.
#pragma once

#include <cstdint>
#include <functional>

#include "core/pure/text.h"

struct ProcessEntry {
    uint32_t id = 0;
    Text exeName;  // the executable's file name alone, spelled as the snapshot gives it
};

// Whether a snapshot entry's executable file name is the name asked for: byte for byte when letter case
// matters, otherwise with ASCII letters folded (double-byte characters are never folded). Entries hold the file
// name alone, so a name with a directory never matches.
bool ExecutableNameMatches(std::string_view exeName, std::string_view name, LetterCase letterCase);

// An executable's path in one of the kernel's forms, as Windows may report it for system programs, made
// usable: "\SystemRoot" (exactly these bytes, letter case significant) becomes the given SystemRoot value,
// and a leading "\??\" is dropped.
Text RepairKernelPath(std::string_view imagePath, std::string_view systemRoot);

// The command line that starts the client below the install directory: its executable's path, quoted so
// that a directory with spaces never starts a file at a shorter prefix of it. Empty for an empty directory.
// The directory is walked by the lead-byte rule of its code page.
Text ClientCommandLine(std::string_view installDirectory, LeadBytePredicate isLeadByte);

// A walk over process entries in snapshot order: it offers each entry to the visitor until the visitor
// returns false.
using ProcessVisitor = std::function<bool(const ProcessEntry&)>;
using ProcessWalk = std::function<void(const ProcessVisitor&)>;

// Whether the executable at this full path is one the name asks for: a process id may have been reused
// by another program since the snapshot listed it. The path is walked by the lead-byte rule of its code page.
bool ImagePathMatches(std::string_view imagePath, std::string_view name, LetterCase letterCase,
                      LeadBytePredicate isLeadByte);
