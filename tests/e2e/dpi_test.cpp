// The launcher at the display scale of its Wine prefix (VORNEX_DPI, dots per inch; 96 when unset): run at 96,
// 120, 144 and 192 DPI, both windows and their controls are the 96-DPI design scaled, the fonts' heights
// scale with them, no caption wraps that does not wrap at 96 DPI, and screenshots show each scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "skin/gdi_guards.h"
#include "tests/support/launcher_session.h"
#include "tests/support/screen_capture.h"

namespace {

int PrefixDpi() {
    const char* dpi = std::getenv("VORNEX_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

int Scaled(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, 96); }

RECT ScaledRect(int left, int top, int width, int height, int dpi) {
    return RECT{Scaled(left, dpi), Scaled(top, dpi), Scaled(left, dpi) + Scaled(width, dpi),
                Scaled(top, dpi) + Scaled(height, dpi)};
}

RECT ClientRectOf(HWND control, HWND parent) {
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The recording engine's list of the controls' fonts: control id -> (face, height, weight).
struct FontLine {
    std::string face;
    int height = 0, weight = 0;
};
std::map<int, FontLine> RecordedFonts(const std::string& listing) {
    std::map<int, FontLine> fonts;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // "id face height weight" and six more numbers; the face may hold spaces.
        std::vector<std::string> words;
        std::istringstream fields(line);
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.size() < 10) continue;
        FontLine font;
        for (std::size_t i = 1; i + 8 < words.size(); ++i) {
            if (i > 1) font.face += ' ';
            font.face += words[i];
        }
        font.height = std::stoi(words[words.size() - 8]);
        font.weight = std::stoi(words[words.size() - 7]);
        fonts[std::stoi(words[0])] = font;
    }
    return fonts;
}

// How many lines DrawText makes of the caption in a button of that width, with the font.
int CaptionLines(const std::wstring& caption, const FontLine& font, int width) {
    UniqueFont made(::CreateFontW(font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                  WideFromAnsi(font.face).c_str()));
    const UniqueScreenDc screen(::GetDC(nullptr));
    const SelectScope selected(screen.get(), made.get());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen.get(), &metrics);
    RECT box{0, 0, width, 0};
    ::DrawTextW(screen.get(), caption.c_str(), static_cast<int>(caption.size()), &box, DT_CALCRECT | DT_WORDBREAK);
    return metrics.tmHeight > 0 ? (box.bottom + metrics.tmHeight - 1) / metrics.tmHeight : 0;
}

class DpiTest : public ::testing::Test {
protected:
    // Geometry in real pixels, as the launcher sees it, also on Windows where an unaware test would be
    // given scaled-down figures.
    static void SetUpTestSuite() { ::SetProcessDPIAware(); }
};

TEST_F(DpiTest, BothWindowsAreTheDesignScaled) {
    const int dpi = PrefixDpi();
    LauncherSession launcher("");  // the engine the launcher carries
    ASSERT_TRUE(launcher.Start());
    const std::string scale = JoinText("-", std::to_string(dpi), "dpi.bmp");

    RECT outer{};
    ::GetWindowRect(launcher.Main(), &outer);
    EXPECT_EQ(outer.right - outer.left, Scaled(522, dpi));
    EXPECT_EQ(outer.bottom - outer.top, Scaled(359, dpi));
    EXPECT_EQ(outer.left, (::GetSystemMetrics(SM_CXSCREEN) - Scaled(522, dpi)) / 2);
    EXPECT_EQ(outer.top, (::GetSystemMetrics(SM_CYSCREEN) - Scaled(359, dpi)) / 2);
    const struct {
        int id;
        RECT place;
    } controls[] = {
        {kPathFieldId, ScaledRect(59, 8, 260, 35, dpi)},
        {kGetPathButtonId, ScaledRect(323, 8, 145, 40, dpi)},
        {kLaunchButtonId, ScaledRect(323, 81, 145, 40, dpi)},
        {kCloseAllButtonId, ScaledRect(323, 151, 145, 40, dpi)},
        {kHelpButtonId, ScaledRect(96, 72, 176, 48, dpi)},
    };
    for (const auto& c : controls) {
        const RECT place = ClientRectOf(launcher.Control(c.id), launcher.Main());
        EXPECT_TRUE(::EqualRect(&place, &c.place))
            << c.id << ": " << Describe(place) << " for " << Describe(c.place);
    }
    EXPECT_TRUE(launcher.SaveShot(launcher.Main(), "launcher-main" + scale));

    launcher.Click(launcher.Control(kHelpButtonId));
    ASSERT_TRUE(launcher.WaitFor([](const LauncherSession& s) { return s.HelpWindow() != nullptr; }, 5000));
    RECT help{};
    ::GetWindowRect(launcher.HelpWindow(), &help);
    EXPECT_EQ(help.right - help.left, Scaled(558, dpi));
    EXPECT_EQ(help.bottom - help.top, Scaled(403, dpi));
    const RECT label = ClientRectOf(::GetDlgItem(launcher.HelpWindow(), 100), launcher.HelpWindow());
    const RECT expectedLabel = ScaledRect(8, 8, 528, 352, dpi);
    EXPECT_TRUE(::EqualRect(&label, &expectedLabel)) << Describe(label);
    EXPECT_TRUE(launcher.SaveShot(launcher.HelpWindow(), "launcher-help" + scale));
    launcher.Key(VK_ESCAPE);
}

TEST_F(DpiTest, FontsScaleAndNoCaptionWrapsThatDoesNotWrapAtTheDesignScale) {
    const int dpi = PrefixDpi();
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    const std::map<int, FontLine> fonts = RecordedFonts(ReadWholeFile(launcher.folder.Path("fonts.txt")));
    ASSERT_EQ(fonts.size(), 5u);
    EXPECT_EQ(fonts.at(kLaunchButtonId).height, -Scaled(21, dpi));
    EXPECT_EQ(fonts.at(kCloseAllButtonId).height, -Scaled(20, dpi));
    // The default GUI font keeps its face and grows with the scale.
    LOGFONTW gui{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    const int systemDpi = ::GetDeviceCaps(UniqueScreenDc(::GetDC(nullptr)).get(), LOGPIXELSY);
    EXPECT_EQ(fonts.at(kHelpButtonId).height, ::MulDiv(gui.lfHeight, dpi, systemDpi));

    const struct {
        int id;
        const wchar_t* caption;
        int width;
    } buttons[] = {
        {kGetPathButtonId, L"一键取Tavrik路径", 145},
        {kLaunchButtonId, L"多开Tavrik", 145},
        {kCloseAllButtonId, L"关闭所有Tavrik", 145},
        {kHelpButtonId, L"使用说明", 176},
    };
    for (const auto& b : buttons) {
        FontLine atDesign = fonts.at(b.id);
        atDesign.height = ::MulDiv(atDesign.height, 96, dpi);
        EXPECT_LE(CaptionLines(b.caption, fonts.at(b.id), Scaled(b.width, dpi)),
                  CaptionLines(b.caption, atDesign, b.width))
            << b.id;
    }
}

}  // namespace
