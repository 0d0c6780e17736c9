#include "bench/bench_kit.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

double NowMs() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency{};
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

double Median(std::vector<double> samples) {
    if (samples.empty() || std::any_of(samples.begin(), samples.end(), [](double s) { return std::isnan(s); })) {
        return NAN;
    }
    std::sort(samples.begin(), samples.end());
    std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double TimeUntilWindow(const char* className, const std::string& caption, const std::function<void()>& action) {
    const double start = NowMs();
    std::atomic<double> foundAt{NAN};
    std::thread watcher([&] {
        while (NowMs() - start < 10000) {
            if (::FindWindowA(className, caption.c_str()) != nullptr) {
                foundAt = NowMs();
                return;
            }
            ::Sleep(1);
        }
    });
    action();
    watcher.join();
    return foundAt - start;
}

std::string Milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}
