// Sizes: the launcher exe (which carries the engine inside) against its size before the work on clicks and
// the first start began, and the engine DLL against 1 MiB. They are the product's, the 32-bit build's, whose
// folder scripts/bench.sh names also where the benchmarks run the 64-bit build; each row says which build its
// file comes from.
#include "bench/bench_kit.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "tests/support/launcher_session.h"

namespace {

constexpr double kExeBefore = 393728.0;
constexpr double kOneMiB = 1024.0 * 1024.0;

// The product's folder (a Windows path) when scripts/bench.sh names one, else this build's.
std::string ProductPath(const char* fileName) {
    const Text folder = EnvironmentValue("VORNEX_PRODUCT_DIR");
    return folder.empty() ? BuildPath(fileName) : folder + "\\" + fileName;
}

// The processor a program is for, from the machine field of its PE header.
std::string BuildOf(const std::string& path) {
    const ByteString image = ReadWholeFile(path);
    const auto byteAt = [&image](size_t at) { return at < image.size() ? static_cast<uint8_t>(image[at]) : 0u; };
    const size_t header = byteAt(0x3C) | byteAt(0x3D) << 8 | byteAt(0x3E) << 16 | byteAt(0x3F) << 24;
    if (header > image.size() || image.compare(header, 4, std::string("PE\0\0", 4)) != 0) return "not a program";
    const unsigned machine = byteAt(header + 4) | byteAt(header + 5) << 8;
    return machine == IMAGE_FILE_MACHINE_I386    ? "32-bit build"
           : machine == IMAGE_FILE_MACHINE_AMD64 ? "64-bit build"
                                                 : "another processor's build";
}

BenchRow SizeRow(const char* fileName, double baseline, const std::string& baselineText) {
    const std::string path = ProductPath(fileName);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return {std::string(fileName) + " size", "missing", baselineText, NAN, "<= 1.0", 1.0};
    }
    return {std::string(fileName) + " size (" + BuildOf(path) + ")",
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
