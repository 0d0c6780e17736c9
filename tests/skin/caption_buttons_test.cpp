// The engine draws the caption buttons where its layout says, and the system's hit test decides where a
// click lands: the two must agree for every frame the engine draws.
#include "skin/caption_buttons.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "tests/skin/test_windows.h"

namespace {

constexpr wchar_t kPlainClass[] = L"CaptionTest.Plain";
constexpr wchar_t kNoIconClass[] = L"CaptionTest.NoIcon";
constexpr wchar_t kReportingClass[] = L"CaptionTest.Reporting";

bool IsCaptionButton(LRESULT code) {
    return code == HTCLOSE || code == HTMAXBUTTON || code == HTMINBUTTON || code == HTHELP;
}

// Lets the window be narrower than its caption buttons, which the system would not allow by default.
LRESULT CALLBACK AnyWidthProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETMINMAXINFO) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The buttons a window of kReportingClass reports, relative to its top-left corner.
TITLEBARINFOEX reported;

LRESULT CALLBACK ReportingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETTITLEBARINFOEX) {
        RECT bounds;
        GetWindowRect(window, &bounds);
        auto* info = reinterpret_cast<TITLEBARINFOEX*>(lParam);
        *info = reported;
        for (RECT& place : info->rgrect) OffsetRect(&place, bounds.left, bounds.top);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterTestClass(const wchar_t* name, WNDPROC procedure, bool icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon ? LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)) : nullptr;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// Larger caption bars, buttons and sizing borders for as long as it lives; the windows made meanwhile
// take them.
class LargerCaptions {
public:
    LargerCaptions() {
        saved_.cbSize = sizeof(saved_);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(saved_), &saved_, 0);
        NONCLIENTMETRICSW larger = saved_;
        larger.iCaptionHeight = 30;
        larger.iCaptionWidth = 26;
        larger.iSmCaptionHeight = 24;
        larger.iSmCaptionWidth = 20;
        larger.iBorderWidth = 3;
        changed_ = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(larger), &larger, 0) != FALSE;
    }
    LargerCaptions(const LargerCaptions&) = delete;
    LargerCaptions& operator=(const LargerCaptions&) = delete;
    ~LargerCaptions() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(saved_), &saved_, 0); }
    bool changed() const { return changed_; }

private:
    NONCLIENTMETRICSW saved_{};
    bool changed_ = false;
};

struct Frame {
    const char* name;
    const wchar_t* windowClass;
    DWORD style, exStyle;
    int width;  // set after creation, past the size the system would allow on creation
};

constexpr DWORD kFixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

const Frame kFrames[] = {
    {"the launcher's windows", kPlainClass, kFixed | WS_MINIMIZEBOX, WS_EX_TOPMOST, 522},
    {"minimise and maximise", kPlainClass, kFixed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 300},
    {"maximise only", kPlainClass, kFixed | WS_MAXIMIZEBOX, 0, 300},
    {"close only", kPlainClass, kFixed, 0, 300},
    {"sizing frame", kPlainClass, WS_OVERLAPPEDWINDOW, 0, 300},
    {"tool window", kPlainClass, kFixed | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, 300},
    {"sizing tool window", kPlainClass, WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, 300},
    {"no system menu", kPlainClass, WS_OVERLAPPED | WS_CAPTION | WS_MINIMIZEBOX, 0, 300},
    {"context help", kPlainClass, kFixed, WS_EX_CONTEXTHELP, 300},
    {"modal frame, no icon", kNoIconClass, kFixed | WS_MINIMIZEBOX, WS_EX_DLGMODALFRAME, 300},
    {"narrower than its buttons", kPlainClass, kFixed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 60},
    {"narrow, modal frame, no icon", kNoIconClass, kFixed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_EX_DLGMODALFRAME,
     60},
};

// Everywhere in the caption bar where the window's hit test answers a caption button, the layout has that
// button; along the bar's middle row, every column of every button in the layout answers that button.
void ExpectLayoutAgreesWithHitTest(const Frame& frame) {
    SCOPED_TRACE(frame.name);
    HWND window = CreateWindowExW(frame.exStyle, frame.windowClass, L"Caption", frame.style, 20, 20, 300, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    SetWindowPos(window, nullptr, 0, 0, frame.width, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    RECT bounds;
    GetWindowRect(window, &bounds);
    ASSERT_EQ(bounds.right - bounds.left, frame.width);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    const CaptionButtons buttons = CaptionButtonsOf(window);

    const auto spanAt = [&](int x) -> const CaptionButton* {
        for (int i = 0; i < buttons.count; ++i) {
            if (x >= buttons.items[i].left && x < buttons.items[i].right) return &buttons.items[i];
        }
        return nullptr;
    };
    const int width = bounds.right - bounds.left;
    int hits = 0;
    for (int y = 0; y < clientOrigin.y - bounds.top; ++y) {
        for (int x = 0; x < width; ++x) {
            const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bounds.left + x, bounds.top + y));
            if (!IsCaptionButton(hit)) continue;
            ++hits;
            const CaptionButton* span = spanAt(x);
            ASSERT_TRUE(span != nullptr && span->hitCode == hit) << "hit test " << hit << " at " << x << "," << y;
        }
    }
    const int middleRow = bounds.top + (clientOrigin.y - bounds.top) / 2;
    for (int i = 0; i < buttons.count; ++i) {
        for (int x = buttons.items[i].left; x < buttons.items[i].right; ++x) {
            ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bounds.left + x, middleRow)),
                      buttons.items[i].hitCode)
                << "button " << i << " at " << x;
        }
    }
    if (frame.style & WS_SYSMENU) {
        EXPECT_GT(hits, 0) << "the frame has caption buttons to compare";
    }
    DestroyWindow(window);
}

class CaptionButtonsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterTestClass(kPlainClass, AnyWidthProc, true);
        RegisterTestClass(kNoIconClass, AnyWidthProc, false);
        RegisterTestClass(kReportingClass, ReportingProc, true);
    }
};

TEST_F(CaptionButtonsTest, AgreeWithTheWindowsOwnHitTest) {
    for (const Frame& frame : kFrames) ExpectLayoutAgreesWithHitTest(frame);
}

TEST_F(CaptionButtonsTest, AgreeWithTheWindowsOwnHitTestUnderLargerCaptions) {
    const int captionHeight = GetSystemMetrics(SM_CYCAPTION);
    LargerCaptions larger;
    ASSERT_TRUE(larger.changed());
    ASSERT_NE(GetSystemMetrics(SM_CYCAPTION), captionHeight);
    for (const Frame& frame : kFrames) ExpectLayoutAgreesWithHitTest(frame);
}

// Where the window reports its buttons (Windows lays them out by its visual style), the report is taken
// as it is: every visible button, rightmost first, in window coordinates.
TEST_F(CaptionButtonsTest, AWindowsOwnReportOfItsButtonsWins) {
    reported = {};
    reported.cbSize = sizeof(reported);
    reported.rgrect[5] = {250, 1, 296, 21};  // close, wider than the others
    reported.rgrect[4] = {222, 1, 250, 21};  // help
    reported.rgrect[3] = {194, 1, 222, 21};  // maximise, reported but invisible
    reported.rgstate[3] = STATE_SYSTEM_INVISIBLE;
    reported.rgrect[2] = {166, 1, 194, 21};  // minimise
    HWND window = CreateWindowExW(0, kReportingClass, L"Caption", kFixed | WS_MINIMIZEBOX, 20, 20, 300, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    const CaptionButtons buttons = CaptionButtonsOf(window);
    DestroyWindow(window);

    ASSERT_EQ(buttons.count, 3);
    const CaptionButton expected[] = {{HTCLOSE, 250, 296}, {HTHELP, 222, 250}, {HTMINBUTTON, 166, 194}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons.items[i].hitCode, expected[i].hitCode) << i;
        EXPECT_EQ(buttons.items[i].left, expected[i].left) << i;
        EXPECT_EQ(buttons.items[i].right, expected[i].right) << i;
    }
}

}  // namespace
