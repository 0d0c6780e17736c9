// Sizes of the launcher exe (which carries the engine inside) and of the engine DLL, against 1 MiB.
#include "bench/bench_kit.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr double kBudget = 1024.0 * 1024.0;

BenchRow SizeRow(const char* fileName) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(BuildPath(fileName).c_str(), GetFileExInfoStandard, &data)) {
        return {std::string(fileName) + " size", "missing", "1048576 bytes (1 MiB)", NAN, "<= 1.0", 1.0};
    }
    const double bytes = static_cast<double>(data.nFileSizeLow);
    return {std::string(fileName) + " size",
            std::to_string(data.nFileSizeLow) + " bytes",
            "1048576 bytes (1 MiB)",
            bytes / kBudget,
            "<= 1.0",
            1.0};
}

}  // namespace

std::vector<BenchRow> SizeBench() { return {SizeRow("Vornex.exe"), SizeRow("SkinH_EL.dll")}; }
