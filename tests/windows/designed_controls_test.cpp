// A window's controls as designed at 96 DPI: created at the window's scale with the fonts their designs name,
// and moved, with fonts of the new scale, when the window moves to a monitor of another scale.
#include <windows.h>
#include <gtest/gtest.h>

#include "resources/texts.h"
#include "ui/window_kit.h"

namespace {

const ControlDesign kDesigns[] = {
    {1, L"BUTTON", kLaunchInstanceButtonText, BS_PUSHBUTTON, 0, {10, 20, 100, 30}, {kButtonFontFace, 21, FW_BOLD}},
    {2, L"EDIT", "", ES_LEFT, WS_EX_CLIENTEDGE, {5, 60, 150, 25}},
};

class DesignedControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Vornex.DesignedControlsTest";
        ::RegisterClassW(&windowClass);
        window = ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { ::DestroyWindow(window); }

    // The control's place in the window's client area.
    RECT PlaceOf(int id) const {
        RECT place{};
        const HWND control = ::GetDlgItem(window, id);
        ::GetWindowRect(control, &place);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }
    HFONT FontOf(int id) const {
        return reinterpret_cast<HFONT>(::SendMessageW(::GetDlgItem(window, id), WM_GETFONT, 0, 0));
    }
    static LOGFONTW Described(HFONT font) {
        LOGFONTW described{};
        EXPECT_EQ(::GetObjectW(font, sizeof described, &described), static_cast<int>(sizeof described));
        return described;
    }

    HWND window = nullptr;
};

TEST_F(DesignedControlsTest, AreLaidOutAtTheScaleAndFollowANewOne) {
    DesignedControls controls(kDesigns);
    controls.Create(window, 96);
    EXPECT_EQ(PlaceOf(1).left, 10);
    EXPECT_EQ(PlaceOf(1).bottom, 50);
    EXPECT_EQ(PlaceOf(2).right, 155);
    // The button's own font at its character height; the edit box in the default GUI font.
    const HFONT button = FontOf(1), gui = FontOf(2);
    EXPECT_EQ(Described(button).lfHeight, -21);
    EXPECT_EQ(Described(button).lfWeight, FW_BOLD);
    EXPECT_EQ(Described(gui).lfHeight, Described(GuiFontAt(96).get()).lfHeight);

    const RECT suggested{40, 50, 640, 450};
    controls.Rescale(window, 192, suggested);
    RECT moved{};
    ::GetWindowRect(window, &moved);
    EXPECT_EQ(moved.left, 40);
    EXPECT_EQ(moved.bottom, 450);
    EXPECT_EQ(PlaceOf(1).left, 20);
    EXPECT_EQ(PlaceOf(1).bottom, 100);
    EXPECT_EQ(PlaceOf(2).right, 310);
    EXPECT_EQ(Described(FontOf(1)).lfHeight, -42);
    EXPECT_EQ(Described(FontOf(2)).lfHeight, Described(GuiFontAt(192).get()).lfHeight);
    // The fonts of the old scale are gone.
    LOGFONTW gone{};
    EXPECT_EQ(::GetObjectW(button, sizeof gone, &gone), 0);
    EXPECT_EQ(::GetObjectW(gui, sizeof gone, &gone), 0);
}

}  // namespace
