// The text primitives and the descriptor rewrites over large inputs, beside glibc's memmem over the same
// bytes. After the runs a table gives the ratios: FindText against memmem, and the cost per byte of a
// 64 MiB rewrite against a 4 KiB one (1.0 means linear).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "core/pure/descriptor.h"
#include "core/pure/text.h"

namespace {

constexpr std::size_t kLarge = 64u << 20;
const std::string kNeedle = "</application>";

// Letters only, so that no prefix of the needle stops the scan early; the needle at the very end.
std::string AsciiText(std::size_t size) {
    std::string text(size, 'a');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    text.replace(size - kNeedle.size(), kNeedle.size(), kNeedle);
    return text;
}

// Two double-byte characters ("中文" in GBK) for every ASCII letter, the needle at the end.
std::string GbkText(std::size_t size) {
    static const char kUnit[] = "\xD6\xD0\xCE\xC4x";  // "中文x" in GBK
    std::string text(size, ' ');
    for (std::size_t i = 0; i + 5 <= size; i += 5) std::memcpy(&text[i], kUnit, 5);
    text.replace(size - kNeedle.size(), kNeedle.size(), kNeedle);
    return text;
}

// A descriptor of about that size: the id element near the start, then filler elements.
std::string Descriptor(std::size_t size) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application>\r\n  <id>41</id>\r\n";
    while (text.size() + 40 < size) text += "  <name>\xD6\xD0\xCE\xC4 client name</name>\r\n";
    return text + "</application>\r\n";
}

// A descriptor of about that size whose comments and CDATA sections all hold an id element, the real one
// at the very end: the rewrite has to pass over every section.
std::string CommentedDescriptor(std::size_t size) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application>\r\n";
    while (text.size() + 100 < size) {
        text += "  <!-- <id>41</id> \xD6\xD0 -- old -->\r\n  <d><![CDATA[<id>41</id> <!-- ]]></d>\r\n";
    }
    return text + "  <id>41</id>\r\n</application>\r\n";
}

const std::string& Cached(const char* kind) {
    static std::map<std::string, std::string> texts;
    std::string& text = texts[kind];
    if (text.empty()) {
        const std::string k = kind;
        text = k == "ascii"           ? AsciiText(kLarge)
               : k == "gbk"           ? GbkText(kLarge)
               : k == "descriptor-4k" ? Descriptor(4096)
               : k == "commented-4k"  ? CommentedDescriptor(4096)
               : k == "commented-64m" ? CommentedDescriptor(kLarge)
                                      : Descriptor(kLarge);
    }
    return text;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void FindTextOver(benchmark::State& state, const char* kind) {
    const std::string& text = Cached(kind);
    for (auto _ : state) benchmark::DoNotOptimize(FindText(text, kNeedle));
    SetBytes(state, text.size());
}

void MemmemOver(benchmark::State& state, const char* kind) {
    const std::string& text = Cached(kind);
    for (auto _ : state)
        benchmark::DoNotOptimize(memmem(text.data(), text.size(), kNeedle.data(), kNeedle.size()));
    SetBytes(state, text.size());
}

void ReplaceTextOver(benchmark::State& state, const char* kind) {
    const std::string& text = Cached(kind);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ReplaceText(text, kNeedle, "</app>", std::nullopt, std::nullopt, LetterCase::Matters));
    SetBytes(state, text.size());
}

void RewriteOf(benchmark::State& state, const char* kind, DescriptorRewrite rewrite) {
    const std::string& text = Cached(kind);
    for (auto _ : state) benchmark::DoNotOptimize(RewriteDescriptorText(text, rewrite));
    SetBytes(state, text.size());
}

BENCHMARK_CAPTURE(FindTextOver, ascii, "ascii")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemmemOver, ascii, "ascii")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTextOver, gbk, "gbk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemmemOver, gbk, "gbk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceTextOver, ascii, "ascii")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceTextOver, gbk, "gbk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RewriteOf, reset_4k, "descriptor-4k", DescriptorRewrite::Reset);
BENCHMARK_CAPTURE(RewriteOf, reset_64m, "descriptor-64m", DescriptorRewrite::Reset)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RewriteOf, increment_4k, "descriptor-4k", DescriptorRewrite::Increment);
BENCHMARK_CAPTURE(RewriteOf, increment_64m, "descriptor-64m", DescriptorRewrite::Increment)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RewriteOf, commented_increment_4k, "commented-4k", DescriptorRewrite::Increment);
BENCHMARK_CAPTURE(RewriteOf, commented_increment_64m, "commented-64m", DescriptorRewrite::Increment)
    ->Unit(benchmark::kMillisecond);

// Keeps each run's time per byte, so that the ratios come from this very run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double bytes =
                run.counters.count("bytes_per_second") ? run.counters.at("bytes_per_second").value : 0;
            if (bytes > 0) nsPerByte_[run.benchmark_name()] = 1e9 / bytes;
        }
    }
    void PrintRatios() const {
        std::printf("\n| measure | ratio |\n|---|---|\n");
        Ratio("FindText / memmem, ASCII (goal <= 2)", "FindTextOver/ascii", "MemmemOver/ascii");
        Ratio("FindText / memmem, GBK", "FindTextOver/gbk", "MemmemOver/gbk");
        Ratio("Reset per byte, 64 MiB / 4 KiB (1 = linear)", "RewriteOf/reset_64m", "RewriteOf/reset_4k");
        Ratio("Increment per byte, 64 MiB / 4 KiB (1 = linear)", "RewriteOf/increment_64m",
              "RewriteOf/increment_4k");
        Ratio("Increment per byte, comments and CDATA all through, 64 MiB / 4 KiB (1 = linear)",
              "RewriteOf/commented_increment_64m", "RewriteOf/commented_increment_4k");
        Ratio("ReplaceText per byte, GBK / ASCII", "ReplaceTextOver/gbk", "ReplaceTextOver/ascii");
    }

private:
    void Ratio(const char* label, const std::string& measured, const std::string& baseline) const {
        auto a = nsPerByte_.find(measured), b = nsPerByte_.find(baseline);
        if (a == nsPerByte_.end() || b == nsPerByte_.end()) return;
        std::printf("| %s | %.2f |\n", label, a->second / b->second);
    }
    std::map<std::string, double> nsPerByte_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
