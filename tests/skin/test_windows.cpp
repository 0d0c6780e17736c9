/*
 * Loads the skin engine's DLL and calls its attach export, builds the launcher-like test windows,
 * and turns what windows draw into Picture values that tests compare, crop and save. The two ANSI
 * window procedures report control notifications by bumping the static TestWindows::counts and
 * calling onClick. A TestWindows must be constructed before CreateMain or CreateHelp, because the
 * constructor registers both classes and resets the shared statics; CreateHelp makes main its
 * owner. Sizes and places are written for 96 DPI and pass through Scaled. Painting only happens
 * while messages are pumped, which is why the creation and capture helpers call PumpMessages.
 */
#include "tests/skin/test_windows.h"

#include <algorithm>
#include <cstdio>

#include "skin/pure/scaled_sizes.h"

// Shared by every TestWindows and by MainProc, which has no instance to reach; the constructor
// zeroes it.
TestWindows::Counts TestWindows::counts;
std::function<void(int)> TestWindows::onClick;

namespace {

constexpr char kMainClass[] = "SkinTest.Main";
constexpr char kHelpClass[] = "SkinTest.Help";
// Button i gets id 101 + i, so WM_COMMAND can turn the id back into an index by subtracting
// kFirstButtonId.
constexpr int kEditId = 100, kFirstButtonId = 101;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST: {
            const LRESULT hit = DefWindowProcA(window, message, wParam, lParam);
            // Client-area hits become HTCAPTION, so dragging the bare background moves the window;
            // children hit-test themselves.
            return hit == HTCLIENT ? HTCAPTION : hit;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id == kEditId && HIWORD(wParam) == EN_CHANGE) ++TestWindows::counts.editChanges;
            // Example: id 103 with BN_CLICKED counts clicks[2]; ids outside 101..104 or other
            // notifications are ignored.
            if (id >= kFirstButtonId && id < kFirstButtonId + TestWindows::kButtonCount &&
                HIWORD(wParam) == BN_CLICKED) {
                ++TestWindows::counts.clicks[id - kFirstButtonId];
                // Called after the count, so the callback already sees the updated clicks entry.
                if (TestWindows::onClick) TestWindows::onClick(id - kFirstButtonId);
            }
            return 0;
        }
        case WM_CTLCOLOREDIT: {  // what the launcher answers; the skin's colours win
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
            SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        case WM_CLOSE:
            // Returning without DefWindowProcA keeps the window alive; a close request is only
            // counted.
            ++TestWindows::counts.closeRequests;
            return 0;
        case WM_DPICHANGED: {  // as the launcher does
            ++TestWindows::counts.dpiChanges;
            // For WM_DPICHANGED, lParam points to the suggested outer rectangle in screen
            // coordinates, turned here into a width and height.
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK HelpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {  // a transparent label, as the launcher's help window has
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registering a name that already exists fails and the result is ignored, so later TestWindows
// reuse the first registration.
void RegisterClassOnce(const char* name, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
}

constexpr DWORD kFixedFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

// Asks ScreenDpi afresh on every call.
int Scaled(int designPixels) { return skin::ScaleToDpi(designPixels, ScreenDpi()); }

// The place is left, top, width and height in the 96-DPI design.
HWND AddControl(HWND parent, const char* className, const char* text, DWORD style, DWORD exStyle, int id,
                RECT place, HFONT font) {
    // place.right and place.bottom are a width and height, passed as nWidth and nHeight; the id
    // travels in the HMENU slot as the child id.
    HWND control =
        CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, Scaled(place.left),
                        Scaled(place.top), Scaled(place.right), Scaled(place.bottom), parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    // FALSE skips an immediate redraw; the control is painted once the window is shown.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Brought to the foreground so it is the active window, then pumped so the first paint completes
// before a test looks.
void ShowActive(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    UpdateWindow(window);
    PumpMessages(50);
}

}  // namespace

SkinEngine::SkinEngine() {
    char path[MAX_PATH];
    // Keeps the directory up to its last backslash; with none, npos + 1 wraps to 0 and only the
    // DLL name is left.
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name(path, length);
    name = name.substr(0, name.find_last_of('\\') + 1) + "SkinH_EL.dll";
    module_.reset(LoadLibraryA(name.c_str()));
    // When the DLL fails to load, attach_ stays null, loaded() reports false, and Attach must not
    // be called.
    if (module_) {
        attach_ = reinterpret_cast<AttachFunction>(
            reinterpret_cast<void*>(GetProcAddress(module_.get(), "SkinH_AttachRes")));
    }
}

int SkinEngine::Attach(const unsigned char* bytes, int length) const {
    return attach_(bytes, length, "", 0, 0, 0);
}

int SkinEngine::Attach(const std::string& bytes) const {
    return Attach(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void SkinEngine::Unload() {
    // attach_ is cleared first so loaded() turns false before the code it pointed into is freed.
    attach_ = nullptr;
    module_.reset();
}

skin::Rgb Picture::At(int x, int y) const {
    // Row-major: in a picture 145 wide, (2, 1) is index 147; red sits in bits 16 to 23.
    const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}

int Picture::CountNear(const RECT& area, skin::Rgb color, int tolerance) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const skin::Rgb pixel = At(x, y);
            // Inclusive on each channel: with tolerance 0 only the exact colour counts.
            if (std::abs(pixel.r - color.r) <= tolerance && std::abs(pixel.g - color.g) <= tolerance &&
                std::abs(pixel.b - color.b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

Picture PictureOf(const Canvas& canvas) {
    // Sized before the check, so a canvas that failed still gives zeroed pixels of its stated
    // size.
    Picture picture{canvas.width(), canvas.height(),
                    std::vector<uint32_t>(static_cast<size_t>(canvas.width()) * canvas.height())};
    if (!canvas) return picture;
    // GdiFlush makes queued GDI drawing reach the bitmap's bits before they are read; the mask
    // drops the top byte so == compares colour only.
    GdiFlush();
    std::ranges::transform(canvas.pixels(), picture.pixels.begin(),
                           [](uint32_t pixel) { return pixel & 0xFFFFFF; });
    return picture;
}

Picture CaptureWindow(HWND window) {
    // RDW_FRAME repaints the non-client frame and RDW_ALLCHILDREN the controls; RDW_UPDATENOW
    // paints before returning, and the pump handles anything posted.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(30);
    return ScreenOf(window);
}

Picture ScreenOf(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    const Canvas picture(nullptr, bounds.right - bounds.left, bounds.bottom - bounds.top);
    const BorrowedDc source(window, BorrowedDc::WholeWindow);
    BitBlt(picture.dc(), 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top, source.get(), 0, 0,
           SRCCOPY);
    return PictureOf(picture);
}

Picture PrintWindowParts(HWND window, LPARAM parts) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    const Canvas picture(nullptr, bounds.right - bounds.left, bounds.bottom - bounds.top);
    // The window draws straight into the canvas's DC, so windows lying over it on screen do not
    // appear.
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(picture.dc()), parts);
    return PictureOf(picture);
}

RECT InkBounds(const Picture& picture, const RECT& area, skin::Rgb background) {
    // Starts inverted so the first ink pixel sets every edge; with no ink it stays inverted and
    // right <= left marks it empty. Example: area {0,0,10,10} with one ink pixel at (3,4) gives
    // {3,4,4,5}.
    RECT ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (picture.At(x, y) == background) continue;
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                   std::max<LONG>(ink.bottom, y + 1)};
        }
    }
    return ink;
}

Picture InkIn(const Picture& picture, const RECT& area, skin::Rgb background) {
    const RECT ink = InkBounds(picture, area, background);
    Picture part;
    // An empty result has width and height 0, which the tests check with width > 0.
    if (ink.right <= ink.left) return part;
    part.width = ink.right - ink.left;
    part.height = ink.bottom - ink.top;
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) {
            part.pixels.push_back(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
        }
    }
    return part;
}

bool WriteBmp(const std::string& path, const Picture& picture) {
    // Rows pad to a multiple of four bytes: width 145 needs 435 bytes, rounded to 436.
    const int rowBytes = (picture.width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    // A positive height declares a bottom-up bitmap, hence the reversed row loop.
    BITMAPINFOHEADER info{sizeof(info), picture.width, picture.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // The standard BMP signature, "BM" read as a little-endian word.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + rowBytes * picture.height;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info, sizeof(info), 1, out);
    std::vector<unsigned char> row(rowBytes);
    for (int y = picture.height - 1; y >= 0; --y) {  // BMP rows run bottom-up
        for (int x = 0; x < picture.width; ++x) {
            const skin::Rgb pixel = picture.At(x, y);
            row[x * 3] = pixel.b;
            row[x * 3 + 1] = pixel.g;
            row[x * 3 + 2] = pixel.r;
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

void PumpMessages(int milliseconds) {
    // Subtracting in unsigned arithmetic and casting to int keeps the comparison right across a
    // tick-counter wrap.
    const DWORD until = GetTickCount() + milliseconds;
    // Runs at least once: with 0 it empties the queue once without sleeping and stops.
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (milliseconds > 0) Sleep(5);
    } while (static_cast<int>(until - GetTickCount()) > 0);
}

POINT InWindow(HWND window, HWND control, POINT point) {
    // Maps through screen coordinates, then subtracts the window's outer top-left, because
    // pictures include the frame.
    MapWindowPoints(control, nullptr, &point, 1);
    RECT bounds;
    GetWindowRect(window, &bounds);
    return {point.x - bounds.left, point.y - bounds.top};
}

// Passing the window as its own control maps a point of its own client area.
POINT InWindow(HWND window, POINT clientPoint) { return InWindow(window, window, clientPoint); }

int ScreenDpi() {
    const UniqueScreenDc screen(GetDC(nullptr));
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

void MakeProcessDpiAware() {
    using AwarenessCall = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    // Found at run time so the program still runs where the call is absent; per-monitor V2 is
    // tried, then V1, then system-wide awareness.
    const auto setAwareness = reinterpret_cast<AwarenessCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setAwareness && (setAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
                         setAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))) {
        return;
    }
    SetProcessDPIAware();
}

TestWindows::TestWindows()
    : boldFont_(CreateFontA(Scaled(-21), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Tahoma")),
      labelFont_(CreateFontA(Scaled(-20), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Tahoma")) {
    // Reset so a new fixture sees neither the previous test's counts nor its callback.
    counts = {};
    onClick = nullptr;
    RegisterClassOnce(kMainClass, MainProc);
    RegisterClassOnce(kHelpClass, HelpProc);
}

TestWindows::~TestWindows() {
    // Cleared first so no callback runs while the windows are torn down; help, which main owns,
    // goes before main so it is not destroyed twice.
    onClick = nullptr;
    if (help) DestroyWindow(help);
    if (main) DestroyWindow(main);
    PumpMessages();
}

void TestWindows::CreateMain() {
    // Topmost, so other windows are less likely to cover what ScreenOf copies from the screen.
    main = CreateWindowExA(WS_EX_TOPMOST, kMainClass, "Vornex", kFixedFrame, 0, 0, Scaled(522), Scaled(359),
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    const auto guiFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    constexpr DWORD kButton = BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE | WS_TABSTOP;
    edit = AddControl(main, "EDIT", "", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kEditId,
                      RECT{59, 8, 260, 35}, guiFont);
    const RECT places[kButtonCount] = {
        {323, 8, 145, 40}, {323, 81, 145, 40}, {323, 151, 145, 40}, {96, 72, 176, 48}};
    const char* texts[kButtonCount] = {"Find client", "Start another", "Close all", "Help"};
    for (int i = 0; i < kButtonCount; ++i) {
        // Buttons 1 and 2 get the bold Tahoma, the others the stock GUI font.
        buttons[i] = AddControl(main, "BUTTON", texts[i], kButton, 0, kFirstButtonId + i, places[i],
                                i == 1 || i == 2 ? boldFont_.get() : guiFont);
    }
    ShowActive(main);
}

void TestWindows::CreateHelp() {
    help = CreateWindowExA(0, kHelpClass, "Help", kFixedFrame, Scaled(466), Scaled(362), Scaled(558), Scaled(403),
                           main, nullptr, GetModuleHandleA(nullptr), nullptr);
    label = AddControl(help, "STATIC",
                       "How to use: choose the client program with the first button, then start as many copies "
                       "as you like. Close all ends every copy at once. The path you pick is kept for next time.",
                       SS_LEFT | SS_NOPREFIX, WS_EX_TRANSPARENT, 100, RECT{8, 8, 528, 352}, labelFont_.get());
    ShowActive(help);
}

void ParkCursor() {
    // In design pixels the main window spans x 0..522 and the help window y 362..765, so (1015,
    // 120) lies outside both.
    SetCursorPos(Scaled(1015), Scaled(120));
    PumpMessages(30);
}
