/*
 * Holds the benchmarks' helpers: a millisecond clock on the performance counter, a median that
 * fails as a whole when any sample failed, mouse moves and clicks sent through SendInput, and a
 * timer that runs an action while a second thread polls for a window.
 */
#include "bench/bench_kit.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

double NowMs() {
    // The counter's frequency is fixed while the system runs, so it is read once.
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
    // An even count averages the two middle values: for 4 sorted samples, middle is 2, giving
    // (samples[1] + samples[2]) / 2.
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

void MovePointer(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute moves span 0 to 65535 across the screen: on a 1920-pixel-wide screen, x 959 maps to
    // 959 * 65535 / 1919, which is 32750.
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL) / (::GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL) / (::GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
}

void PressAndRelease() {
    INPUT inputs[2]{};
    for (INPUT& input : inputs) input.type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof inputs[0]);
}

POINT CentreOf(HWND window) {
    RECT place{};
    ::GetWindowRect(window, &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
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
    // When no window is found, foundAt stays NaN, so the result is NaN.
    return foundAt - start;
}

std::string Milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}
