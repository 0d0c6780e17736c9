// Finding running processes by the file name of their executable. Every call walks a fresh snapshot.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"

// Whether a snapshot entry's executable file name is the name asked for: byte for byte when caseSensitive,
// otherwise with ASCII letters folded (double-byte characters are never folded). Entries hold the file name
// alone, so a name with a directory never matches.
bool ExecutableNameMatches(std::string_view exeName, std::string_view name, bool caseSensitive);

// The id of the first matching process in snapshot order, or 0 when none matches.
uint32_t FindProcessByName(std::string_view name, bool caseSensitive = false);

// Replaces the list's contents by the ids of all matching processes, in snapshot order; returns their count.
std::size_t CollectProcessesByName(std::string_view name, std::vector<uint32_t>& ids, bool caseSensitive = false);
