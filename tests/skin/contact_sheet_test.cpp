// Pictures for people to look at: the main window in every skin on one sheet, and the launcher's skin
// with its help window. Written as BMP into the build folder; a CTest step turns them into PNG.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/skin/test_windows.h"
#include "tests/support/skin_files.h"

namespace {

constexpr int kColumns = 6, kGap = 12;

// Shows every state at once: a hovered, a pressed and a disabled button, and a focused edit box with text.
void ShowStates(const TestWindows& windows) {
    SetWindowTextA(windows.edit, "C:\\Program Files\\Client\\client.exe");
    SetFocus(windows.edit);
    SendMessageA(windows.buttons[2], BM_SETSTATE, TRUE, 0);
    EnableWindow(windows.buttons[3], FALSE);
    RECT bounds;
    GetWindowRect(windows.buttons[1], &bounds);
    SetCursorPos(bounds.left + 20, bounds.top + 10);
    PumpMessages(60);
}

// The pointer left the hovered button; the system notices that on a timer, so wait until the button
// shows its normal border again.
void LeaveHoveredButton(const TestWindows& windows, const skin::Skin& look) {
    ParkCursor();
    RECT client;
    GetClientRect(windows.buttons[1], &client);
    const POINT top = InWindow(windows.main, windows.buttons[1], {client.right / 2, 0});
    const DWORD deadline = GetTickCount() + 5000;
    while (CaptureWindow(windows.main).At(top) != look.Button(skin::ButtonState::Normal).border &&
           static_cast<int>(deadline - GetTickCount()) > 0) {
        PumpMessages(20);
    }
}

void Paste(Picture& sheet, const Picture& part, int left, int top) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left + x] = part.pixels[y * part.width + x];
        }
    }
}

// The engine loaded and a main window shown in the system's look, the pointer away from it.
class ContactSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MakeProcessDpiAware(); }

    void SetUp() override {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        ASSERT_TRUE(engine.loaded());
        ParkCursor();
        windows.CreateMain();
    }

    SkinEngine engine;
    TestWindows windows;
};

TEST_F(ContactSheetTest, MainWindowInEverySkin) {
    ShowStates(windows);
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/system-look.bmp", CaptureWindow(windows.main)));

    const std::vector<SkinFile> files = AllSkinFiles();
    Picture sheet;
    for (size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(engine.Attach(files[i].bytes), 1) << files[i].fileName;
        const std::string title = files[i].fileName.substr(0, files[i].fileName.size() - 4);
        SetWindowTextA(windows.main, title.c_str());
        const Picture shot = CaptureWindow(windows.main);
        if (sheet.pixels.empty()) {
            const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
            sheet.width = kGap + kColumns * (shot.width + kGap);
            sheet.height = kGap + rows * (shot.height + kGap);
            sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0x808080);
        }
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        Paste(sheet, shot, kGap + column * (shot.width + kGap), kGap + row * (shot.height + kGap));
    }
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/contact-sheet.bmp", sheet));
    ParkCursor();
}

TEST_F(ContactSheetTest, LauncherSkinWithHelpWindow) {
    ASSERT_EQ(engine.Attach(SkinFileNumber(2).bytes), 1);
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/skin02-main.bmp", CaptureWindow(windows.main)));
    ShowStates(windows);
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/skin02-main-states.bmp", CaptureWindow(windows.main)));
    LeaveHoveredButton(windows, *Parse(SkinFileNumber(2).bytes).skin);
    windows.CreateHelp();
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/skin02-help.bmp", CaptureWindow(windows.help)));
    ASSERT_TRUE(WriteBmp(SCREENSHOT_DIR "/skin02-main-inactive.bmp", CaptureWindow(windows.main)));
}

// The same at the screen's scale, named after it: run at 96, 120, 144 and 192 DPI.
TEST_F(ContactSheetTest, LauncherSkinAtTheScreensScale) {
    ASSERT_EQ(engine.Attach(SkinFileNumber(2).bytes), 1);
    const auto named = [](const char* name) {
        std::string path = SCREENSHOT_DIR "/";
        return path.append(name).append("-").append(std::to_string(ScreenDpi())).append("dpi.bmp");
    };
    ShowStates(windows);
    ASSERT_TRUE(WriteBmp(named("skin02-main-states"), CaptureWindow(windows.main)));
    LeaveHoveredButton(windows, *Parse(SkinFileNumber(2).bytes).skin);
    windows.CreateHelp();
    ASSERT_TRUE(WriteBmp(named("skin02-help"), CaptureWindow(windows.help)));
}

}  // namespace
