// SkinH_EL.dll through its real entry point, on real windows under a display.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "tests/skin/test_windows.h"
#include "tests/support/skin_files.h"
#include "tests/support/wait.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;
using skin::Rgb;

Rgb SystemColor(int index) {
    const COLORREF color = GetSysColor(index);
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

skin::Skin Look(int number) { return *Parse(SkinFileNumber(number).bytes).skin; }

// Everything about a window that the skin must leave as it was.
struct Geometry {
    RECT window{}, client{};
    POINT clientOrigin{};
    LONG_PTR style = 0, exStyle = 0;
    bool operator==(const Geometry& other) const {
        return EqualRect(&window, &other.window) && EqualRect(&client, &other.client) &&
               clientOrigin.x == other.clientOrigin.x && clientOrigin.y == other.clientOrigin.y &&
               style == other.style && exStyle == other.exStyle;
    }
};

Geometry GeometryOf(HWND window) {
    Geometry geometry;
    GetWindowRect(window, &geometry.window);
    GetClientRect(window, &geometry.client);
    ClientToScreen(window, &geometry.clientOrigin);
    geometry.style = GetWindowLongPtrA(window, GWL_STYLE);
    geometry.exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    return geometry;
}

// The hit test answers over a grid that covers the window and a margin around it.
std::vector<LRESULT> HitTests(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    std::vector<LRESULT> answers;
    for (int y = bounds.top - 3; y < bounds.bottom + 3; y += 3) {
        for (int x = bounds.left - 3; x < bounds.right + 3; x += 3) {
            answers.push_back(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)));
        }
    }
    return answers;
}

// A screen point the window's own hit test gives the part for, in the caption's middle row.
POINT FindCaptionPart(HWND window, LRESULT part) {
    RECT bounds;
    POINT origin{0, 0};
    GetWindowRect(window, &bounds);
    ClientToScreen(window, &origin);
    const int row = (bounds.top + origin.y) / 2;
    int first = -1, last = -1;
    for (int x = bounds.left; x < bounds.right; ++x) {
        if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, row)) != part) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first < 0 ? -1 : (first + last) / 2, row};
}

// The window procedure as the window's own character set gives it.
LONG_PTR ProcedureOf(HWND window) {
    return IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_WNDPROC)
                                   : GetWindowLongPtrA(window, GWLP_WNDPROC);
}

// A procedure put over the engine's, as another library in the process might do; or, put there before the
// engine attaches, beneath it, where it sees what the window's own procedure has just done.
WNDPROC underTestProcedure = nullptr;
int testProcedureCalls = 0;
std::function<void(UINT message)> afterOwnProcedure;

LRESULT CALLBACK TestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++testProcedureCalls;
    const LRESULT result = CallWindowProcA(underTestProcedure, window, message, wParam, lParam);
    if (afterOwnProcedure) afterOwnProcedure(message);
    return result;
}

void SubclassForTest(HWND window) {
    testProcedureCalls = 0;
    afterOwnProcedure = nullptr;
    underTestProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TestProcedure)));
}

void RemoveTestSubclass(HWND window) {
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(underTestProcedure));
}

LPARAM ClientPoint(HWND window, POINT screen) {
    ScreenToClient(window, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

class SkinEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        afterOwnProcedure = nullptr;
        ASSERT_TRUE(engine.loaded()) << "SkinH_EL.dll beside the test program, exporting SkinH_AttachRes";
        ParkCursor();
        windows.CreateMain();
        ASSERT_TRUE(WaitUntil([&] {
            PumpMessages();
            return GetForegroundWindow() == windows.main;
        }));
    }

    int AttachSkin(int number) { return engine.Attach(SkinFileNumber(number).bytes); }

    // A point on the face of a button, clear of its text.
    Rgb ButtonFace(const Picture& picture, int index) {
        RECT client;
        GetClientRect(windows.buttons[index], &client);
        return picture.At(InWindow(windows.main, windows.buttons[index], {4, client.bottom / 2}));
    }
    Rgb ButtonBorder(const Picture& picture, int index) {
        RECT client;
        GetClientRect(windows.buttons[index], &client);
        return picture.At(InWindow(windows.main, windows.buttons[index], {client.right / 2, 0}));
    }
    // The middle of the caption, right of any title and left of the buttons.
    Rgb Caption(const Picture& picture) {
        POINT origin{0, 0};
        ClientToScreen(windows.main, &origin);
        RECT bounds;
        GetWindowRect(windows.main, &bounds);
        return picture.At(picture.width * 3 / 5, (origin.y - bounds.top) / 2);
    }
    Rgb Background(const Picture& picture) { return picture.At(InWindow(windows.main, {20, 300})); }

    // Declared first, destroyed last: the windows go before the DLL, as in the launcher.
    SkinEngine engine;
    TestWindows windows;
};

// Each window as it is at the time: the active frame, and the button that has the keyboard focus.
TEST_F(SkinEngineTest, AttachingDrawsTheWindowsThatExist) {
    const int focused = 3;
    SetFocus(windows.buttons[focused]);
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    const Picture picture = CaptureWindow(windows.main);

    EXPECT_EQ(Background(picture), look.Color(ColorKey::WindowBackground));
    EXPECT_EQ(Caption(picture), look.Color(ColorKey::CaptionActive));
    EXPECT_EQ(picture.At(0, picture.height / 2), look.Color(ColorKey::FrameActive));
    for (int i = 0; i < TestWindows::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        const skin::ButtonColors colors = look.Button(i == focused ? ButtonState::Focused : ButtonState::Normal);
        EXPECT_EQ(ButtonFace(picture, i), colors.face);
        EXPECT_EQ(ButtonBorder(picture, i), colors.border);
        RECT client;
        GetClientRect(windows.buttons[i], &client);
        const POINT topLeft = InWindow(windows.main, windows.buttons[i], {0, 0});
        const RECT area{topLeft.x, topLeft.y, topLeft.x + client.right, topLeft.y + client.bottom};
        EXPECT_GT(picture.CountNear(area, colors.text, 24), 10) << "caption text";
    }
    RECT editClient;
    GetClientRect(windows.edit, &editClient);
    EXPECT_EQ(picture.At(InWindow(windows.main, windows.edit, {-2, editClient.bottom / 2})),
              look.Color(ColorKey::EditBorder));
    EXPECT_EQ(picture.At(InWindow(windows.main, windows.edit, {editClient.right - 3, editClient.bottom / 2})),
              look.Color(ColorKey::EditBackground));
}

TEST_F(SkinEngineTest, WindowsCreatedLaterAreDrawnAndTheLabelStaysTransparent) {
    ASSERT_EQ(AttachSkin(2), 1);
    windows.CreateHelp();
    const skin::Skin look = Look(2);
    const Picture picture = CaptureWindow(windows.help);

    RECT labelClient;
    GetClientRect(windows.label, &labelClient);
    const POINT topLeft = InWindow(windows.help, windows.label, {0, 0});
    const RECT labelArea{topLeft.x, topLeft.y, topLeft.x + labelClient.right, topLeft.y + labelClient.bottom};
    EXPECT_EQ(picture.At(labelArea.right - 2, labelArea.bottom - 2), look.Color(ColorKey::WindowBackground));
    EXPECT_GT(picture.CountNear(labelArea, look.Color(ColorKey::LabelText), 16), 50);
    EXPECT_EQ(picture.CountNear(labelArea, Rgb{0, 0, 0}, 8), 0) << "the label keeps the skin's text colour";
    EXPECT_EQ(picture.At(picture.width * 3 / 5, 8), look.Color(ColorKey::CaptionActive));
}

// A transparent label draws a new text over the skin's background, not over its old text.
TEST_F(SkinEngineTest, ALabelsNewTextReplacesTheOld) {
    ASSERT_EQ(AttachSkin(2), 1);
    windows.CreateHelp();
    const skin::Skin look = Look(2);
    RECT labelClient;
    GetClientRect(windows.label, &labelClient);
    const POINT topLeft = InWindow(windows.help, windows.label, {0, 0});
    const RECT labelArea{topLeft.x, topLeft.y, topLeft.x + labelClient.right, topLeft.y + labelClient.bottom};
    ASSERT_GT(CaptureWindow(windows.help).CountNear(labelArea, look.Color(ColorKey::LabelText), 16), 50);

    SetWindowTextA(windows.label, "");
    PumpMessages(30);
    // What the screen shows by now, without asking anything to be drawn again.
    EXPECT_EQ(ScreenOf(windows.help).CountNear(labelArea, look.Color(ColorKey::LabelText), 16), 0);
}

TEST_F(SkinEngineTest, SizesHitTestsStylesAndEventsStayAsTheyWere) {
    windows.CreateHelp();
    SetForegroundWindow(windows.main);
    std::vector<HWND> all{windows.main, windows.edit, windows.help, windows.label};
    all.insert(all.end(), windows.buttons.begin(), windows.buttons.end());
    std::vector<Geometry> before;
    for (HWND window : all) before.push_back(GeometryOf(window));
    const std::vector<LRESULT> mainHits = HitTests(windows.main), helpHits = HitTests(windows.help);

    ASSERT_EQ(AttachSkin(2), 1);
    CaptureWindow(windows.main);
    CaptureWindow(windows.help);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(GeometryOf(all[i]) == before[i]) << "window " << i;
    EXPECT_EQ(HitTests(windows.main), mainHits);
    EXPECT_EQ(HitTests(windows.help), helpHits);

    for (int i = 0; i < TestWindows::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        SendMessageA(windows.buttons[i], BM_CLICK, 0, 0);
        EXPECT_EQ(TestWindows::counts.clicks[i], 1);
        PostMessageA(windows.buttons[i], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        PostMessageA(windows.buttons[i], WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        PumpMessages(20);
        EXPECT_EQ(TestWindows::counts.clicks[i], 2);
    }
    SetWindowTextA(windows.edit, "C:\\Client");
    EXPECT_EQ(TestWindows::counts.editChanges, 1);
    SetFocus(windows.edit);
    SendMessageA(windows.edit, WM_CHAR, 'x', 0);
    EXPECT_EQ(TestWindows::counts.editChanges, 2);
    EXPECT_EQ(GetFocus(), windows.edit);
}

TEST_F(SkinEngineTest, EveryButtonStateHasItsLook) {
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    HWND button = windows.buttons[0];
    // The pointer is one for the whole display, and its coming and going may be noticed on a timer.
    auto faceBecomes = [&](ButtonState state) {
        return WaitUntil([&] { return ButtonFace(CaptureWindow(windows.main), 0) == look.Button(state).face; });
    };
    struct Case {
        const char* name;
        std::function<void()> enter, leave;
        ButtonState face, border;
    };
    const Case cases[] = {
        {"normal", [] {}, [] {}, ButtonState::Normal, ButtonState::Normal},
        {"hot",
         [&] {
             RECT bounds;
             GetWindowRect(button, &bounds);
             SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
             faceBecomes(ButtonState::Hot);
         },
         [&] {
             ParkCursor();
             faceBecomes(ButtonState::Normal);
         },
         ButtonState::Hot, ButtonState::Hot},
        {"pressed", [&] { SendMessageA(button, BM_SETSTATE, TRUE, 0); },
         [&] { SendMessageA(button, BM_SETSTATE, FALSE, 0); }, ButtonState::Pressed, ButtonState::Pressed},
        {"focused", [&] { SetFocus(button); }, [&] { SetFocus(windows.main); }, ButtonState::Focused,
         ButtonState::Focused},
        // The face of the press, the border of the focus.
        {"pressed by the space bar",
         [&] {
             SetFocus(button);
             SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
         },
         [&] {
             SendMessageA(button, WM_KEYUP, VK_SPACE, 0);
             SetFocus(windows.main);
         },
         ButtonState::Pressed, ButtonState::Focused},
        {"disabled", [&] { EnableWindow(button, FALSE); }, [&] { EnableWindow(button, TRUE); },
         ButtonState::Disabled, ButtonState::Disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        PumpMessages();
        // As the change left the screen, and painted anew.
        for (const Picture& picture : {ScreenOf(windows.main), CaptureWindow(windows.main)}) {
            EXPECT_EQ(ButtonFace(picture, 0), look.Button(c.face).face);
            EXPECT_EQ(ButtonBorder(picture, 0), look.Button(c.border).border);
        }
        c.leave();
    }
}

// The system's button draws itself, straight onto the screen, at every step of a click: the focus, the press,
// the release. None of that may show: after each step the screen shows one of the skin's looks, and the
// window's handler of the click finds the button shown, released.
TEST_F(SkinEngineTest, AClickShowsOnlyTheSkinsLooksAndItsHandlerFindsTheButtonReleased) {
    HWND button = windows.buttons[0];
    SubclassForTest(button);  // before the engine's procedure, which then lies over it
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    CaptureWindow(windows.main);
    std::vector<Rgb> stepFaces;
    afterOwnProcedure = [&](UINT message) {
        if (message != WM_PAINT) stepFaces.push_back(ButtonFace(ScreenOf(windows.main), 0));
    };
    Rgb handlerFace{};
    bool shownToHandler = false;
    TestWindows::onClick = [&](int) {
        handlerFace = ButtonFace(ScreenOf(windows.main), 0);
        shownToHandler = IsWindowVisible(button) != FALSE;
    };
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages(30);
    afterOwnProcedure = nullptr;

    ASSERT_EQ(TestWindows::counts.clicks[0], 1);
    const std::vector<Rgb> skinFaces{look.Button(ButtonState::Normal).face, look.Button(ButtonState::Pressed).face,
                                     look.Button(ButtonState::Focused).face};
    ASSERT_FALSE(stepFaces.empty());
    for (const Rgb& face : stepFaces) {
        EXPECT_TRUE(std::find(skinFaces.begin(), skinFaces.end(), face) != skinFaces.end())
            << "a step shows the face " << int(face.r) << "," << int(face.g) << "," << int(face.b);
    }
    EXPECT_TRUE(shownToHandler);
    EXPECT_EQ(handlerFace, look.Button(ButtonState::Focused).face);
    EXPECT_EQ(ButtonFace(ScreenOf(windows.main), 0), look.Button(ButtonState::Focused).face);
}

// A button that goes back to a look it had is shown from the picture kept of it; a picture is kept for the
// text and font it was drawn with, never shown for others.
TEST_F(SkinEngineTest, AButtonShowsItsTextAndFontAsTheyAreNowAlsoInALookItHadBefore) {
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    HWND button = windows.buttons[0];
    RECT client;
    GetClientRect(button, &client);
    const POINT topLeft = InWindow(windows.main, button, {0, 0});
    const RECT area{topLeft.x, topLeft.y, topLeft.x + client.right, topLeft.y + client.bottom};
    const Rgb face = look.Button(ButtonState::Normal).face;
    auto caption = [&] {
        PumpMessages();
        return InkIn(ScreenOf(windows.main), area, face);
    };
    const auto font = static_cast<WPARAM>(SendMessageA(button, WM_GETFONT, 0, 0));
    const UniqueFont bigger(CreateFontA(-30, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                        "Tahoma"));
    CaptureWindow(windows.main);
    const Picture first = caption();

    SetWindowTextA(button, "Other text");
    const Picture otherText = caption();
    SetWindowTextA(button, "Find client");
    EXPECT_TRUE(caption() == first);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(bigger.get()), TRUE);
    const Picture otherFont = caption();
    SendMessageA(button, WM_SETFONT, font, TRUE);
    EXPECT_TRUE(caption() == first);
    EXPECT_FALSE(otherText == first);
    EXPECT_FALSE(otherFont == first);
    EXPECT_FALSE(otherFont == otherText);
}

TEST_F(SkinEngineTest, EditBorderShowsFocus) {
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    RECT client;
    GetClientRect(windows.edit, &client);
    const POINT outer = InWindow(windows.main, windows.edit, {-2, client.bottom / 2});
    const POINT inner = InWindow(windows.main, windows.edit, {-1, client.bottom / 2});

    Picture picture = CaptureWindow(windows.main);
    EXPECT_EQ(picture.At(outer), look.Color(ColorKey::EditBorder));
    EXPECT_EQ(picture.At(inner), look.Color(ColorKey::EditBackground));
    SetFocus(windows.edit);
    picture = CaptureWindow(windows.main);
    EXPECT_EQ(picture.At(outer), look.Color(ColorKey::EditFocusBorder));
    EXPECT_EQ(picture.At(inner), look.Color(ColorKey::EditFocusBorder));
}

TEST_F(SkinEngineTest, CaptionButtonsShowHoverAndAct) {
    ASSERT_EQ(AttachSkin(2), 1);
    const skin::Skin look = Look(2);
    const POINT close = FindCaptionPart(windows.main, HTCLOSE);
    const POINT minimize = FindCaptionPart(windows.main, HTMINBUTTON);
    ASSERT_GE(close.x, 0);
    ASSERT_GE(minimize.x, 0);

    SetCursorPos(close.x, close.y);
    RECT bounds;
    GetWindowRect(windows.main, &bounds);
    // Just inside the button's lower left, clear of the glyph in its centre.
    const int hitRight = close.x - bounds.left;
    auto closeButtonLook = [&] { return CaptureWindow(windows.main).At(hitRight - 5, close.y - bounds.top + 3); };
    WaitUntil([&] { return closeButtonLook() == look.Color(ColorKey::CloseHot); });
    EXPECT_EQ(closeButtonLook(), look.Color(ColorKey::CloseHot));
    ParkCursor();

    // Pressed and let go over the button: one close request. Let go elsewhere: none.
    SendMessageA(windows.main, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(close.x, close.y));
    SendMessageA(windows.main, WM_LBUTTONUP, 0, ClientPoint(windows.main, close));
    EXPECT_EQ(TestWindows::counts.closeRequests, 1);
    SendMessageA(windows.main, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(close.x, close.y));
    SendMessageA(windows.main, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(windows.main, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(TestWindows::counts.closeRequests, 1);
    EXPECT_EQ(GetCapture(), nullptr);

    SendMessageA(windows.main, WM_NCLBUTTONDOWN, HTMINBUTTON, MAKELPARAM(minimize.x, minimize.y));
    SendMessageA(windows.main, WM_LBUTTONUP, 0, ClientPoint(windows.main, minimize));
    EXPECT_TRUE(WaitUntil([&] {
        PumpMessages();
        return IsIconic(windows.main) != FALSE;
    }));
    ShowWindow(windows.main, SW_RESTORE);
}

TEST_F(SkinEngineTest, RefusedSkinsKeepTheSystemLookAndNeverCrash) {
    const Picture systemLook = CaptureWindow(windows.main);
    const std::string good = SkinFileNumber(2).bytes;
    const std::string otherMagic = ".SHX" + good.substr(4);
    EXPECT_EQ(engine.Attach(nullptr, 100), 0);
    EXPECT_EQ(engine.Attach(reinterpret_cast<const unsigned char*>(good.data()), 0), 0);
    EXPECT_EQ(engine.Attach(reinterpret_cast<const unsigned char*>(good.data()), -5), 0);
    EXPECT_EQ(engine.Attach(otherMagic), 0);
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_EQ(engine.Attach(reinterpret_cast<const unsigned char*>(good.data()), static_cast<int>(length)), 0)
            << "cut at " << length;
    }
    const Picture after = CaptureWindow(windows.main);
    EXPECT_EQ(Background(after), SystemColor(COLOR_BTNFACE));
    EXPECT_TRUE(after == systemLook);
}

TEST_F(SkinEngineTest, RefusedSkinAfterAGoodOneReturnsTheSystemLook) {
    const Picture systemLook = CaptureWindow(windows.main);
    ASSERT_EQ(AttachSkin(2), 1);
    EXPECT_FALSE(CaptureWindow(windows.main) == systemLook);
    const std::string good = SkinFileNumber(2).bytes;
    EXPECT_EQ(
        engine.Attach(reinterpret_cast<const unsigned char*>(good.data()), static_cast<int>(good.size()) - 5), 0);
    EXPECT_TRUE(CaptureWindow(windows.main) == systemLook);
    SendMessageA(windows.buttons[0], BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[0], 1);
}

TEST_F(SkinEngineTest, SecondSkinReplacesTheFirstEverywhere) {
    ASSERT_EQ(AttachSkin(2), 1);
    CaptureWindow(windows.main);
    ASSERT_EQ(AttachSkin(6), 1);
    const skin::Skin look = Look(6);
    const Picture picture = CaptureWindow(windows.main);
    EXPECT_EQ(Background(picture), look.Color(ColorKey::WindowBackground));
    EXPECT_EQ(Caption(picture), look.Color(ColorKey::CaptionActive));
    EXPECT_EQ(ButtonFace(picture, 2), look.Button(ButtonState::Normal).face);
}

TEST_F(SkinEngineTest, UnloadingReturnsTheSystemLookAndWindowsKeepWorking) {
    const Picture systemLook = CaptureWindow(windows.main);
    ASSERT_EQ(AttachSkin(2), 1);
    CaptureWindow(windows.main);
    engine.Unload();
    EXPECT_TRUE(CaptureWindow(windows.main) == systemLook);

    // Messages that the skin's procedures handled now reach the windows' own code, and nothing
    // calls into the unloaded DLL.
    RECT bounds;
    GetWindowRect(windows.buttons[0], &bounds);
    SetCursorPos(bounds.left + 5, bounds.top + 5);
    PumpMessages(40);
    SendMessageA(windows.buttons[0], BM_CLICK, 0, 0);
    SetFocus(windows.edit);
    SetWindowTextA(windows.edit, "x");
    EXPECT_EQ(TestWindows::counts.clicks[0], 1);
    EXPECT_EQ(TestWindows::counts.editChanges, 1);
    windows.CreateHelp();
    const Picture help = CaptureWindow(windows.help);
    EXPECT_EQ(help.At(help.width - 10, help.height - 10), SystemColor(COLOR_BTNFACE));
}

TEST_F(SkinEngineTest, EveryWindowGetsItsOwnProcedureBackAndKeepsItsCharacterSet) {
    const std::wstring hangul = L"\uD55C\uAE00 Tavrik";  // no character of it is in code page 936
    HWND wide = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 96, 200, 176, 40,
                                windows.main, nullptr, GetModuleHandleW(nullptr), nullptr);
    std::vector<HWND> all{windows.main, windows.edit, wide};
    all.insert(all.end(), windows.buttons.begin(), windows.buttons.end());
    std::vector<LONG_PTR> procedures;
    std::vector<BOOL> unicode;
    for (HWND window : all) {
        procedures.push_back(ProcedureOf(window));
        unicode.push_back(IsWindowUnicode(window));
    }
    ASSERT_TRUE(IsWindowUnicode(wide));
    ASSERT_FALSE(IsWindowUnicode(windows.buttons[0]));

    ASSERT_EQ(AttachSkin(2), 1);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(ProcedureOf(all[i]), procedures[i]) << "window " << i << " is drawn by the engine";
        EXPECT_EQ(IsWindowUnicode(all[i]), unicode[i]) << "window " << i;
    }
    // A UTF-16 text reaches a UTF-16 window whole, never through the ANSI code page.
    SetWindowTextW(wide, hangul.c_str());
    wchar_t text[64];
    GetWindowTextW(wide, text, 64);
    EXPECT_EQ(std::wstring(text), hangul);

    ASSERT_EQ(engine.Attach(nullptr, 0), 0);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(ProcedureOf(all[i]), procedures[i]) << "window " << i;
}

// Another library subclasses a window after the engine did. Whichever of the two lets go first, the window
// keeps the rest of its chain, also once the DLL is unloaded.
TEST_F(SkinEngineTest, AWindowSubclassedAfterTheEngineKeepsItsChainWhenTheEngineGoesFirst) {
    const Picture systemLook = CaptureWindow(windows.main);
    HWND button = windows.buttons[0];
    ASSERT_EQ(AttachSkin(2), 1);
    SubclassForTest(button);

    ASSERT_EQ(engine.Attach(nullptr, 0), 0);
    EXPECT_TRUE(CaptureWindow(windows.main) == systemLook);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[0], 1);
    const int callsWhileLoaded = testProcedureCalls;
    EXPECT_GT(callsWhileLoaded, 0);

    engine.Unload();
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[0], 2);
    EXPECT_GT(testProcedureCalls, callsWhileLoaded);
    SetFocus(windows.main);  // the click gave the button the focus
    EXPECT_TRUE(CaptureWindow(windows.main) == systemLook);

    RemoveTestSubclass(button);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[0], 3);
}

TEST_F(SkinEngineTest, AWindowSubclassedAfterTheEngineGetsItsOwnProcedureBackWhenTheEngineGoesLast) {
    HWND button = windows.buttons[0];
    const LONG_PTR original = ProcedureOf(button);
    ASSERT_EQ(AttachSkin(2), 1);
    SubclassForTest(button);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_GT(testProcedureCalls, 0);
    RemoveTestSubclass(button);

    ASSERT_EQ(engine.Attach(nullptr, 0), 0);
    EXPECT_EQ(ProcedureOf(button), original);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[0], 2);
}

// A click's handler detaches the engine while the engine's procedures for the button and for its window
// are still running beneath it; they finish without touching either window again.
TEST_F(SkinEngineTest, DetachingInsideAMessageTheEngineIsHandlingLeavesBothWindowsWorking) {
    const Picture systemLook = CaptureWindow(windows.main);
    const LONG_PTR original = ProcedureOf(windows.buttons[1]);
    ASSERT_EQ(AttachSkin(2), 1);
    int refused = -1;
    TestWindows::onClick = [&](int) {
        if (refused < 0) refused = engine.Attach(nullptr, 0);
    };
    PostMessageA(windows.buttons[1], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(windows.buttons[1], WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages(30);
    EXPECT_EQ(TestWindows::counts.clicks[1], 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(ProcedureOf(windows.buttons[1]), original);
    SetFocus(windows.main);  // the click gave the button the focus
    EXPECT_TRUE(CaptureWindow(windows.main) == systemLook);
    SendMessageA(windows.buttons[1], BM_CLICK, 0, 0);
    EXPECT_EQ(TestWindows::counts.clicks[1], 2);
}

// A window elsewhere detaches the engine while buttons are kept from drawing themselves: the focus leaves one
// button for another being pressed, and the first one's own handling of the focus loss detaches. Both buttons
// draw themselves again at once, so the system's look shows on them too.
TEST_F(SkinEngineTest, DetachingWhileButtonsAreKeptFromDrawingLetsThemDrawThemselvesAgain) {
    const Picture systemLook = CaptureWindow(windows.main);
    HWND first = windows.buttons[0], second = windows.buttons[1];
    SubclassForTest(first);  // before the engine's procedure, which then lies over it
    ASSERT_EQ(AttachSkin(2), 1);
    SetFocus(first);
    int refused = -1;
    afterOwnProcedure = [&](UINT message) {
        if (message == WM_KILLFOCUS && refused < 0) refused = engine.Attach(nullptr, 0);
    };
    PostMessageA(second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(second, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages(30);
    afterOwnProcedure = nullptr;
    RemoveTestSubclass(first);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(TestWindows::counts.clicks[1], 1);
    SetFocus(windows.main);  // the click gave the second button the focus
    PumpMessages(30);
    // What the screen shows by now, without asking anything to be drawn again.
    EXPECT_TRUE(ScreenOf(windows.main) == systemLook);
}

TEST_F(SkinEngineTest, CallsFromAnotherThreadAreRefusedAndChangeNothing) {
    ASSERT_EQ(AttachSkin(2), 1);
    int replaced = -1, refusedBad = -1;
    std::thread other([&] {
        replaced = AttachSkin(6);
        refusedBad = engine.Attach(nullptr, 0);
    });
    other.join();
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(refusedBad, 0);
    EXPECT_EQ(Background(CaptureWindow(windows.main)), Look(2).Color(ColorKey::WindowBackground));
}

}  // namespace
