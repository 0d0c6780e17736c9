/*
 * Loads every .she skin source from SKIN_SOURCE_DIR into memory, sorted by file name, with a
 * number taken from each name's leading digits. Lookup by number and parsing both go through that
 * list.
 */
#include "tests/support/skin_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<SkinFile> AllSkinFiles() {
    std::vector<SkinFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(SKIN_SOURCE_DIR)) {
        if (entry.path().extension() != ".she") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        SkinFile file;
        file.fileName = entry.path().filename().string();
        // atoi reads the leading digits and stops at the dash: "02-harbour.she" gives 2. A name
        // without leading digits gives 0.
        file.number = std::atoi(file.fileName.c_str());
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    return files;
}

SkinFile SkinFileNumber(int number) {
    // Every call reads all files again. The first match in name order is returned as a copy out of
    // the temporary list.
    for (SkinFile& file : AllSkinFiles()) {
        if (file.number == number) return file;
    }
    return {};
}

skin::ParseResult Parse(const std::string& bytes) {
    return skin::ParseSkin(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
