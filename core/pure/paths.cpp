/*
 * Builds and inspects Windows path strings: it joins a name under a folder, quotes a program path,
 * cuts a path's last step off, and tells full paths from relative ones.
 */
#include "core/pure/paths.h"

Text PathBelow(std::string_view directory, std::string_view relative, LeadBytePredicate isLeadByte) {
    if (directory.empty()) return Text(relative);
    // The directory is not empty here, so size() - 1 cannot wrap; "D:\game\" has its last
    // backslash at index 7, which is size() - 1, so no second backslash is added.
    bool endsInSlash = LastBackslashIndex(directory, isLeadByte) == directory.size() - 1;
    return endsInSlash ? JoinText(directory, relative) : JoinText(directory, "\\", relative);
}

Text QuotedProgramPath(std::string_view path) {
    if (path.empty() || path.find('"') != std::string_view::npos) return Text();
    return JoinText("\"", path, "\"");
}

Text DirectoryOfPath(std::string_view path, LeadBytePredicate isLeadByte) {
    const std::size_t slash = LastBackslashIndex(path, isLeadByte);
    return slash == std::string_view::npos ? Text() : Text(path.substr(0, slash));
}

bool IsFullPath(std::string_view path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') {
        char drive = path[0];
        return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    }
    // Exactly two leading backslashes then a name: "\\\x" and the bare "\\" are refused.
    return path.size() > 2 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
}
