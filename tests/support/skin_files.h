// The skin sources in the repository, read by the tests.
#pragma once

#include <string>
#include <vector>

#include "skin/pure/skin_format.h"

struct SkinFile {
    int number = 0;        // from the "NN-" prefix of the file name
    std::string fileName;  // e.g. "02-harbour.she"
    std::string bytes;
};

// Every *.she file of resources/skins, in file name order.
std::vector<SkinFile> AllSkinFiles();
// The skin with this number; empty bytes when there is none.
SkinFile SkinFileNumber(int number);

skin::ParseResult Parse(const std::string& bytes);
