// Finding running processes by the file name of their executable. Every call walks a fresh snapshot.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pure/text.h"

// The id of the first matching process in snapshot order, or 0 when none matches. Matching is
// ExecutableNameMatches: ASCII letters folded unless caseSensitive.
uint32_t FindProcessByName(std::string_view name, bool caseSensitive = false);

// Replaces the list's contents by the ids of all matching processes, in snapshot order; returns their count.
std::size_t CollectProcessesByName(std::string_view name, std::vector<uint32_t>& ids, bool caseSensitive = false);
