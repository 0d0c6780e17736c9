// Sizes: the launcher exe (which carries the engine inside) against its size before the work on clicks and
// the first start began, and the engine DLL against 1 MiB.
#include "bench/bench_kit.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr double kExeBefore = 393728.0;
constexpr double kOneMiB = 1024.0 * 1024.0;

BenchRow SizeRow(const char* fileName, double baseline, const std::string& baselineText) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(BuildPath(fileName).c_str(), GetFileExInfoStandard, &data)) {
        return {std::string(fileName) + " size", "missing", baselineText, NAN, "<= 1.0", 1.0};
    }
    return {std::string(fileName) + " size",
            std::to_string(data.nFileSizeLow) + " bytes",
            baselineText,
            static_cast<double>(data.nFileSizeLow) / baseline,
            "<= 1.0",
            1.0};
}

}  // namespace

std::vector<BenchRow> SizeBench() {
    return {SizeRow("Vornex.exe", kExeBefore, "393728 bytes (the exe before)"),
            SizeRow("SkinH_EL.dll", kOneMiB, "1048576 bytes (1 MiB)")};
}
