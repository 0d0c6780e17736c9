// A process as the system's process list gives it, and a walk over that list.
#pragma once

#include <cstdint>
#include <functional>

#include "core/pure/text.h"

struct ProcessEntry {
    uint32_t id = 0;
    Text exeName;           // the executable's file name alone, spelled as the list gives it
    uint32_t parentId = 0;  // the process that started it, as the list gives it
};

// A walk over process entries in the list's order: it offers each entry to the visitor until the visitor
// returns false.
using ProcessVisitor = std::function<bool(const ProcessEntry&)>;
using ProcessWalk = std::function<void(const ProcessVisitor&)>;
