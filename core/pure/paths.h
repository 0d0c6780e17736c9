// Paths below the client's install directory, and the command line that starts a program.
#pragma once

#include "core/pure/text.h"

constexpr std::string_view kDescriptorRelativePath = "META-INF\\AIR\\application.xml";
constexpr std::string_view kClientExecutableName = "Tavrik.exe";

// Paths come from the system in its ANSI code page: the walks below tell characters apart by the lead-byte
// rule of that code page, which the caller passes (LastBackslashIndex in text.h).

// The directory joined with a relative name, with exactly one backslash between them when the directory
// does not already end in one (a trail byte 0x5C of a double-byte character is no backslash). An empty
// directory leaves the name relative.
Text PathBelow(std::string_view directory, std::string_view relative, LeadBytePredicate isLeadByte);

// The command line as one quoted program path, so that a path with spaces never starts a file at a
// shorter prefix of it. A path holding a double quote cannot be quoted and gives the empty text.
Text QuotedProgramPath(std::string_view path);

// A path that names its drive and starts at its root (D:\...) or names a share (\\server\...): it never
// depends on the current folder or drive.
bool IsFullPath(std::string_view path);

// The folder that holds what the path names: the bytes before the path's last backslash (a trail byte 0x5C of a
// double-byte character is no backslash), without it; "D:" for "D:\x.exe", empty when the path has none.
Text DirectoryOfPath(std::string_view path, LeadBytePredicate isLeadByte);
