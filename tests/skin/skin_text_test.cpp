// The engine draws the texts of windows in UTF-16, so that a window made with the W calls shows its texts
// whatever the system's code page; and a button's caption stays inside the button's face.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "skin/caption_buttons.h"
#include "skin/pure/rounded_box.h"
#include "tests/skin/test_windows.h"
#include "tests/support/skin_files.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;
using skin::Rgb;

constexpr wchar_t kWideClass[] = L"SkinTest.Wide";
// Chinese and Korean: the Korean letters are in no Chinese code page, and under any other locale the Chinese
// ones are not in the ANSI code page either.
const std::wstring kCaption = L"\u4F7F\u7528\u5E2E\u52A9 \uD55C\uAE00";  // 使用帮助 한글
const std::wstring kFittingText = L"\u591A\u5F00 \uD55C\uAE00";          // 多开 한글
const std::wstring kOverlongText = L"\u5173\u95ED\u6240\u6709Tavrik \uD55C\uAE00 \u5173\u95ED\u6240\u6709Tavrik";

UniqueFont BoldFont(int height) {
    return UniqueFont(CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                  L"\u4EFF\u5B8B"));  // 仿宋
}

// The system's caption font in the weight skin 2 asks for, as the engine draws window titles.
UniqueFont CaptionFont(const skin::Skin& look) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    metrics.lfCaptionFont.lfWeight = look.Metric(skin::MetricKey::CaptionBold) ? FW_SEMIBOLD : FW_NORMAL;
    return UniqueFont(CreateFontIndirectW(&metrics.lfCaptionFont));
}

// The ink of one line of text as DrawTextW draws it on the background, with the font and colour given.
Picture TextInk(const std::wstring& text, HFONT font, Rgb color, Rgb background) {
    constexpr int kWidth = 800, kHeight = 120;
    const Canvas canvas(nullptr, kWidth, kHeight);
    canvas.Fill(RECT{0, 0, kWidth, kHeight}, background);
    const SelectScope selected(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(color.r, color.g, color.b));
    RECT area{20, 20, kWidth - 20, kHeight - 20};
    DrawTextW(canvas.dc(), text.c_str(), static_cast<int>(text.size()), &area, DT_SINGLELINE | DT_NOPREFIX);
    return InkIn(PictureOf(canvas), RECT{0, 0, kWidth, kHeight}, background);
}

// Named after the code page the test ran under, so that the runs under other locales stand side by side.
void SaveForPeople(const Picture& picture, const char* name) {
    std::filesystem::create_directories(SCREENSHOT_DIR);
    WriteBmp(std::string(SCREENSHOT_DIR "/") + name + "-cp" + std::to_string(GetACP()) + ".bmp", picture);
}

// A launcher-like window made with the W calls: a UTF-16 title, a button whose caption fits on one line and
// one whose caption wraps to more lines than the button holds.
class SkinTextTest : public ::testing::Test {
protected:
    static constexpr int kFitting = 0, kOverlong = 1;

    void SetUp() override {
        ASSERT_TRUE(engine.loaded());
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kWideClass;
        RegisterClassExW(&windowClass);
        main = CreateWindowExW(0, kWideClass, kCaption.c_str(),
                               WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 522, 359, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(main, nullptr);
        constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
        buttons[kFitting] = CreateWindowExW(0, L"BUTTON", kFittingText.c_str(), kButton, 323, 81, 145, 40, main,
                                            nullptr, GetModuleHandleW(nullptr), nullptr);
        buttons[kOverlong] = CreateWindowExW(0, L"BUTTON", kOverlongText.c_str(), kButton, 323, 151, 145, 40, main,
                                             nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(buttons[kFitting], WM_SETFONT, reinterpret_cast<WPARAM>(fittingFont.get()), FALSE);
        SendMessageW(buttons[kOverlong], WM_SETFONT, reinterpret_cast<WPARAM>(overlongFont.get()), FALSE);
        ShowWindow(main, SW_SHOWNORMAL);
        SetForegroundWindow(main);
        PumpMessages(50);
        ASSERT_EQ(engine.Attach(SkinFileNumber(2).bytes), 1);
        PumpMessages(30);
    }
    void TearDown() override {
        if (main) DestroyWindow(main);
        PumpMessages();
    }

    Picture ButtonPicture(int index) const {
        return PrintWindowParts(buttons[index], PRF_CLIENT | PRF_ERASEBKGND);
    }

    SkinEngine engine;
    const skin::Skin look = *Parse(SkinFileNumber(2).bytes).skin;
    UniqueFont fittingFont = BoldFont(21), overlongFont = BoldFont(20);
    HWND main = nullptr;
    HWND buttons[2]{};
};

TEST_F(SkinTextTest, TheTitleAndAButtonCaptionAreDrawnFromTheirUtf16Texts) {
    const Picture frame = PrintWindowParts(main, PRF_NONCLIENT);
    SaveForPeople(frame, "utf16-window");
    RECT bounds;
    POINT client{0, 0};
    GetWindowRect(main, &bounds);
    ClientToScreen(main, &client);
    const bool active = GetActiveWindow() == main;
    const Rgb caption = look.Color(active ? ColorKey::CaptionActive : ColorKey::CaptionInactive);
    const Rgb title = look.Color(active ? ColorKey::CaptionActiveText : ColorKey::CaptionInactiveText);
    const CaptionButtons captionButtons = CaptionButtonsOf(main);
    ASSERT_GT(captionButtons.count, 0);
    const int border = client.x - bounds.left;
    const RECT titleArea{border + 1, 1, static_cast<LONG>(captionButtons.items[captionButtons.count - 1].left),
                         client.y - bounds.top - look.Metric(skin::MetricKey::CaptionAccentHeight)};
    const Picture titleInk = InkIn(frame, titleArea, caption);
    ASSERT_GT(titleInk.width, 0) << "the title is drawn";
    EXPECT_TRUE(titleInk == TextInk(kCaption, CaptionFont(look).get(), title, caption)) << "the title's glyphs";

    const Picture button = ButtonPicture(kFitting);
    SaveForPeople(button, "utf16-button");
    const skin::ButtonColors colors = look.Button(ButtonState::Normal);
    // Clear of the border and of the rounded corners' blend.
    const int margin =
        std::max(look.Metric(skin::MetricKey::ButtonRadius), look.Metric(skin::MetricKey::ButtonBorderWidth) + 1);
    const Picture captionInk =
        InkIn(button, RECT{margin, margin, button.width - margin, button.height - margin}, colors.face);
    ASSERT_GT(captionInk.width, 0) << "the caption is drawn";
    EXPECT_TRUE(captionInk == TextInk(kFittingText, fittingFont.get(), colors.text, colors.face))
        << "the caption's glyphs";
}

TEST_F(SkinTextTest, ACaptionTallerThanItsButtonStaysInsideTheFace) {
    const Picture button = ButtonPicture(kOverlong);
    SaveForPeople(button, "utf16-overlong-button");
    const skin::ButtonColors colors = look.Button(ButtonState::Normal);
    const skin::BoxStyle style{look.Metric(skin::MetricKey::ButtonRadius),
                               look.Metric(skin::MetricKey::ButtonBorderWidth),
                               look.Color(ColorKey::WindowBackground), colors.border, colors.face};
    // The box as it is without a caption, and which of its pixels are not wholly face.
    std::vector<uint32_t> box(button.pixels.size());
    skin::PaintRoundedBox(box, button.width, button.height, style);
    constexpr uint32_t kMark = 0x010203;
    std::vector<uint32_t> edge(button.pixels.size(), kMark);
    skin::PaintRoundedBox(edge, button.width, button.height, style, skin::BoxPart::Edge);

    int faceInk = 0;
    for (size_t i = 0; i < box.size(); ++i) {
        if (edge[i] != kMark) {
            ASSERT_EQ(button.pixels[i], box[i])
                << "border or corner at " << i % button.width << "," << i / button.width;
        } else if (button.pixels[i] != box[i]) {
            ++faceInk;
        }
    }
    EXPECT_GT(faceInk, 100) << "the caption is drawn on the face";
    // Wrapped to more lines than fit, and centred: it fills the face from its top row to its bottom row.
    const int border = style.borderWidth;
    const RECT face{button.width / 4, border, button.width * 3 / 4, button.height - border};
    const Picture ink = InkIn(button, face, colors.face);
    EXPECT_EQ(ink.height, face.bottom - face.top) << "the caption runs over the face at the top and the bottom";
}

}  // namespace
