// One top-level window class per C++ class: the instance is attached to its window at WM_NCCREATE and let go
// at WM_NCDESTROY, the last message a window gets; in between every message goes to the instance's
// HandleMessage, which hands what it does not handle to DefWindowProc.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/win32/wide_text.h"
#include "ui/dpi.h"
#include "ui/window_kit.h"

template <typename Window>
class WindowClass {
public:
    HWND hwnd() const { return hwnd_; }

protected:
    // Registers the class on first use; later windows of the class find it registered.
    static bool RegisterOnce(const wchar_t* className) {
        static const bool registered = [className] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = Procedure;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            windowClass.lpszClassName = className;
            return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
        }();
        return registered;
    }

    // Creates the window of a registered class with this instance attached and one of the launcher's own
    // texts as its caption; null on failure.
    HWND CreateTopLevel(DWORD exStyle, const wchar_t* className, std::string_view caption, DWORD style,
                        POINT origin, SIZE size, HWND owner) {
        if (!RegisterOnce(className)) return nullptr;
        return ::CreateWindowExW(exStyle, className, OwnText(caption).c_str(), style, origin.x, origin.y, size.cx,
                                 size.cy, owner, nullptr, ::GetModuleHandleW(nullptr), static_cast<Window*>(this));
    }

    // Creates the window centred on the primary screen, its 96-DPI design size scaled to the system's DPI.
    // A window that finds itself at another DPI (the primary screen's scale changed since the user logged
    // on) is sized and centred again for that one. The window's DPI; 0 when it cannot be created.
    UINT CreateCentred(DWORD exStyle, const wchar_t* className, std::string_view caption, DWORD style,
                       SIZE designSize, HWND owner) {
        UINT dpi = SystemDpi();
        SIZE size = ScaleToDpi(designSize, dpi);
        if (CreateTopLevel(exStyle, className, caption, style, CenteredOrigin(size), size, owner) == nullptr)
            return 0;
        if (const UINT own = WindowDpi(hwnd_); own != dpi) {
            dpi = own;
            size = ScaleToDpi(designSize, dpi);
            const POINT origin = CenteredOrigin(size);
            ::SetWindowPos(hwnd_, nullptr, origin.x, origin.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return dpi;
    }

    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* instance = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            instance->hwnd_ = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(instance));
        }
        auto* instance = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (instance == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
        const LRESULT result = instance->HandleMessage(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            instance->hwnd_ = nullptr;
        }
        return result;
    }

    HWND hwnd_ = nullptr;
};
