// Finding the launcher's own running processes by the file name of their executable: those that run in its
// session under its user (IsOwnProcess); another user's are never found. Every call walks a fresh snapshot.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pure/text.h"

// The id of the first matching process in snapshot order, or 0 when none matches. Names match as
// ExecutableNameMatches has them, by default with ASCII letter case ignored.
uint32_t FindProcessByName(std::string_view name, LetterCase letterCase = LetterCase::Ignored);

// Replaces the list's contents by the ids of all matching processes, in snapshot order; returns their count.
std::size_t CollectProcessesByName(std::string_view name, std::vector<uint32_t>& ids,
                                   LetterCase letterCase = LetterCase::Ignored);
