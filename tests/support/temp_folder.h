// A fresh folder under the temporary directory, removed with everything in it at the end of a test.
#pragma once

#include <windows.h>

#include <string>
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

// Names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& path);

// Removes a folder tree, clearing attributes that would refuse the delete.
void RemoveTree(const std::string& path);
