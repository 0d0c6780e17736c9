// A fresh folder under the temporary directory, removed with everything in it at the end of a test.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TempFolder {
    std::string path;

    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path + "\\" + name; }
    // Names in the folder, sorted, without "." and "..".
    std::vector<std::string> Entries() const;
};

// Creates or empties the file and writes the parts in order, as a test's fixture: true when all were written.
bool WriteTestFile(const std::string& path, std::initializer_list<std::string_view> parts);

// Names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& path);

// Removes a folder tree, clearing attributes that would refuse the delete.
void RemoveTree(const std::string& path);
