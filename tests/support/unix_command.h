// Linux commands run from a Windows test under Wine, for what Windows calls cannot make there: files that
// refuse changes, symbolic links standing in for junctions.
#pragma once

#include <string>
#include <vector>

// Wine's Linux path of a Windows path; empty off Wine.
std::string UnixPath(const std::string& windowsPath);

// Runs the Linux program with the arguments (Linux paths where it wants paths) and waits for it; true when it
// ended with success. False off Wine.
bool RunUnixCommand(const std::string& program, const std::vector<std::string>& arguments);

// Makes a Linux symbolic link at the Windows path that leads to the other, as a junction would on Windows.
bool MakeUnixLink(const std::string& linkPath, const std::string& targetPath);
