/*
 * Gives the baseline programs a window class whose window, once destroyed, posts the quit message
 * that ends the message loop run here.
 */
#include "bench/baseline_window.h"

namespace {

LRESULT CALLBACK BaselineWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterBaselineClass(HINSTANCE instance, const wchar_t* name, int backgroundColor) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BaselineWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Win32 reads a system colour index plus one as the brush of that colour.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColor + 1));
    windowClass.lpszClassName = name;
    return ::RegisterClassW(&windowClass) != 0;
}

int RunBaselineLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage, which is 0 here.
    return static_cast<int>(message.wParam);
}
