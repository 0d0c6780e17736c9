// What the engine tests work with: SkinH_EL.dll loaded from beside the test program, a window set laid
// out like the launcher's, and pictures of what those windows show on screen.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/win32/unique_handle.h"
#include "skin/gdi_guards.h"
#include "skin/pure/skin_format.h"

class SkinEngine {
public:
    SkinEngine();
    bool loaded() const { return attach_ != nullptr; }
    // Passes the empty text and 0, 0, 0, as the launcher does.
    int Attach(const unsigned char* bytes, int length) const;
    int Attach(const std::string& bytes) const;
    void Unload();

private:
    using AttachFunction = int(__stdcall*)(const unsigned char*, int, const char*, int, int, int);
    UniqueModule module_;
    AttachFunction attach_ = nullptr;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // top-down rows of 0x00RRGGBB

    skin::Rgb At(int x, int y) const;
    skin::Rgb At(POINT point) const { return At(point.x, point.y); }
    // Pixels in the area within `tolerance` of the colour on every channel.
    int CountNear(const RECT& area, skin::Rgb color, int tolerance) const;
    bool operator==(const Picture&) const = default;
};

// What has been drawn so far on the canvas (the engine's off-screen picture).
Picture PictureOf(const Canvas& canvas);

// Repaints the window and everything in it, then copies what it shows, frame included.
Picture CaptureWindow(HWND window);
// What the window shows at this moment, frame included, without asking anything to paint first.
Picture ScreenOf(HWND window);
// What the window draws of itself when asked with WM_PRINT (the parts are PRF_* flags), whatever lies over
// it on the screen. The picture has the window's outer size.
Picture PrintWindowParts(HWND window, LPARAM parts);
// The smallest rectangle of `area` that holds every pixel unlike `background` (empty when there is none),
// and that part's pixels.
RECT InkBounds(const Picture& picture, const RECT& area, skin::Rgb background);
Picture InkIn(const Picture& picture, const RECT& area, skin::Rgb background);
// Writes a 24-bit BMP.
bool WriteBmp(const std::string& path, const Picture& picture);
// Handles pending messages for at least the given time.
void PumpMessages(int milliseconds = 0);

// Where a point of a window's client area, or of a child control, lies in the window's picture.
POINT InWindow(HWND window, HWND control, POINT point);
POINT InWindow(HWND window, POINT clientPoint);

// The screen's DPI, as the window system gives it to this program.
int ScreenDpi();
// Asks for the screen's real pixels, as the launcher does (aware of each monitor's DPI where the system
// knows it), instead of a virtual 96 DPI. Before any window is made.
void MakeProcessDpiAware();

// A main window like the launcher's (522x359, fixed frame, topmost) with an edit box and four push
// buttons, and a help window with a transparent word-wrapping label, their sizes, places and fonts
// designed for 96 DPI and scaled to the screen's. The main window answers WM_NCHITTEST with HTCAPTION
// over its client background, moves to the rectangle WM_DPICHANGED suggests, and counts what its
// controls report.
class TestWindows {
public:
    static constexpr int kButtonCount = 4;

    TestWindows();
    TestWindows(const TestWindows&) = delete;
    TestWindows& operator=(const TestWindows&) = delete;
    ~TestWindows();

    void CreateMain();
    void CreateHelp();

    HWND main = nullptr;
    HWND edit = nullptr;
    std::array<HWND, kButtonCount> buttons{};
    HWND help = nullptr;
    HWND label = nullptr;

    struct Counts {
        std::array<int, kButtonCount> clicks{};
        int editChanges = 0;
        int closeRequests = 0;
        int dpiChanges = 0;
    };
    static Counts counts;
    // Runs inside the main window's procedure when a button reports a click, after it was counted.
    static std::function<void(int button)> onClick;

private:
    UniqueFont boldFont_;
    UniqueFont labelFont_;
};

// Keeps the pointer away from every test window, so nothing shows a hover state by accident.
void ParkCursor();
