/*
 * Creates a uniquely named folder in the system temporary directory and removes it with its
 * contents when the object goes out of scope. The constructor first clears any leftover tree of
 * the same name. The same helpers serve tests directly: writing a file from parts, listing a
 * folder sorted, and removing a tree.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <atomic>

namespace {

// Shared by every TempFolder of the process, so folders made within one clock tick still get
// distinct names. It is atomic so that threads can create folders at the same time.
std::atomic<int> counter{0};

}  // namespace

TempFolder::TempFolder() {
    char base[MAX_PATH + 1] = {};
    ::GetTempPathA(MAX_PATH, base);
    // Process ids come back quickly under Wine: the counter of the clock keeps names apart across runs.
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    // This gives a name like ...\Temp\vornex-test-1234-98765432-0. GetTempPathA's result already
    // ends in a backslash, so none is added.
    path = std::string(base) + "vornex-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
           std::to_string(now.QuadPart) + "-" + std::to_string(counter++);
    // Removing first clears a name left by a run that was cut short. A failed CreateDirectoryA is
    // not reported.
    RemoveTree(path);
    ::CreateDirectoryA(path.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path); }

std::vector<std::string> TempFolder::Entries() const { return FolderEntries(path); }

bool WriteTestFile(const std::string& path, std::initializer_list<std::string_view> parts) {
    HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = true;
    for (std::string_view part : parts) {
        DWORD done = 0;
        // Once one write fails or comes up short, && skips the remaining WriteFile calls, though
        // the loop still runs to its end.
        written = written && ::WriteFile(file, part.data(), static_cast<DWORD>(part.size()), &done, nullptr) &&
                  done == part.size();
    }
    // The handle is closed even after a failed write. The result is true only when the close and
    // every write succeeded.
    return ::CloseHandle(file) && written;
}

std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((path + "\\*").c_str(), &found);
    // A missing or unreadable folder gives an empty list.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    // FindNextFileA returns names in no fixed order, so sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found{};
    // The path takes no trailing backslash; the separator is added here.
    HANDLE search = ::FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            // Subdirectories are emptied recursively first, because RemoveDirectoryA removes only
            // empty folders. Read-only files and folders refuse deletion, so each gets
            // FILE_ATTRIBUTE_NORMAL before it is removed.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                ::SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileA(child.c_str());
            }
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::RemoveDirectoryA(path.c_str());
}
