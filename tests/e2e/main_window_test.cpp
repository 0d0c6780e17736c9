// The launcher's windows, start-up and event rules, driven through real input on the real exe.
#include <gtest/gtest.h>

#include "core/win32/files.h"
#include "tests/support/launcher_session.h"
#include "tests/support/screen_capture.h"

namespace {

// Compared byte for byte with the field's ANSI text and with the registry value, so the tests hold
// only while these GBK bytes pass through unchanged.
const std::string kGbkDirectory = "D:\\\xD3\xCE\xCF\xB7\\Tavrik\\";  // "D:\游戏\Tavrik\"

std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }

// GetWindowRect gives screen coordinates, and MapWindowPoints with a count of two converts both
// corners into the parent's client coordinates. For example, a control whose left edge is at 400
// on screen, under a client area that starts at 341, gets a left of 59.
RECT ClientRectOf(HWND control, HWND parent) {
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Whether the window system holds `upper` above `lower` in its order of top-level windows. Wine's desktop does
// not always draw windows in that order (a later window can show over an always-on-top one that the order
// keeps above it), so stacking is read from the order, never from the screen.
bool IsAbove(HWND upper, HWND lower) {
    // Walks from lower up through the windows ahead of it until the top of the order. False means
    // upper was not met on that walk, and IsAbove(w, w) is false.
    for (HWND window = ::GetWindow(lower, GW_HWNDPREV); window != nullptr;
         window = ::GetWindow(window, GW_HWNDPREV)) {
        if (window == upper) return true;
    }
    return false;
}

bool HelpShown(const LauncherSession& s) { return s.HelpWindow() != nullptr; }
bool HelpGone(const LauncherSession& s) { return s.HelpWindow() == nullptr; }

class MainWindowTest : public ::testing::Test {
protected:
    // Each test begins with the registry value deleted, so any value read afterwards was written
    // by the launcher during that test.
    void SetUp() override { DeleteTavrikRegistryValue(); }
};

TEST_F(MainWindowTest, StartWithoutSettingsLeavesTheFieldEmptyAndWritesAnEmptyRegistryValue) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), "");
    // The program's own set fires the text-changed event even though the text did not change.
    EXPECT_EQ(ReadTavrikRegistryValue(), (std::pair<DWORD, std::string>{REG_SZ, std::string(1, '\0')}));
    // Start-up alone does not create the settings file, and neither does closing with Esc below.
    EXPECT_FALSE(FileExists(launcher.SettingsFile()));
    launcher.Key(VK_ESCAPE);
    EXPECT_EQ(launcher.WaitForExit(), 0u);
    EXPECT_FALSE(FileExists(launcher.SettingsFile()));
}

TEST_F(MainWindowTest, StartWithASavedGbkDirectoryShowsItAndMirrorsItIntoTheRegistry) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    launcher.WriteSettings(kGbkDirectory);
    const std::string settingsBefore = ReadFile(launcher.SettingsFile());
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(launcher.Text(launcher.Control(kPathFieldId)), kGbkDirectory);
    // The expected value includes the string's trailing NUL, as read back from the registry.
    EXPECT_EQ(ReadTavrikRegistryValue(), (std::pair<DWORD, std::string>{REG_SZ, kGbkDirectory + '\0'}));
    // Showing the saved directory leaves the settings file byte for byte as it was.
    EXPECT_EQ(ReadFile(launcher.SettingsFile()), settingsBefore);
}

TEST_F(MainWindowTest, TypingMirrorsEveryKeystrokeIntoTheRegistryButNotTheSettingsFile) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    launcher.WriteSettings("C:\\");
    const std::string settingsBefore = ReadFile(launcher.SettingsFile());
    ASSERT_TRUE(launcher.Start());
    HWND field = launcher.Control(kPathFieldId);
    ASSERT_TRUE(launcher.Click(field));
    launcher.Key(VK_END);
    std::string expected = "C:\\";
    // The field answers for its text only after the handlers of its change have run.
    auto fieldShows = [&](const std::string& text) {
        return WaitUntil([&] { return launcher.Text(field) == text; });
    };
    // The four keystrokes give C:\E, C:\E\, C:\E\X and C:\E\X\, and the registry must hold each of
    // them, with its NUL, as soon as the field shows it.
    for (char c : std::string("E\\X\\")) {
        launcher.Type(std::string(1, c));
        expected += c;
        EXPECT_TRUE(fieldShows(expected)) << launcher.Text(field);
        EXPECT_EQ(ReadTavrikRegistryValue().second, expected + '\0');
    }
    // Backspace drops the last backslash, and the registry follows the shorter text as well.
    launcher.Key(VK_BACK);
    EXPECT_TRUE(fieldShows("C:\\E\\X")) << launcher.Text(field);
    EXPECT_EQ(ReadTavrikRegistryValue().second, "C:\\E\\X" + std::string(1, '\0'));
    // None of these edits reaches the settings file.
    EXPECT_EQ(ReadFile(launcher.SettingsFile()), settingsBefore);
}

TEST_F(MainWindowTest, GeometryStylesAndTexts) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    HWND main = launcher.Main();
    RECT outer{};
    ::GetWindowRect(main, &outer);
    EXPECT_EQ(outer.right - outer.left, 522);
    EXPECT_EQ(outer.bottom - outer.top, 359);
    // Centred by integer division: on a 1024 by 768 screen the window's top-left corner is at
    // (251, 204).
    EXPECT_EQ(outer.left, (::GetSystemMetrics(SM_CXSCREEN) - 522) / 2);
    EXPECT_EQ(outer.top, (::GetSystemMetrics(SM_CYSCREEN) - 359) / 2);

    LONG style = ::GetWindowLongA(main, GWL_STYLE);
    LONG exStyle = ::GetWindowLongA(main, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(launcher.Text(main), "Vornex");

    struct Expected {
        int id;
        RECT place;
        std::string text;
        bool tabStop;
    };
    // Each place is left, top, right, bottom in the main window's client coordinates. The launch
    // button is the only control built without a tab stop.
    const Expected controls[] = {
        {kPathFieldId, {59, 8, 319, 43}, "", true},
        {kGetPathButtonId, {323, 8, 468, 48}, "一键取Tavrik路径", true},
        {kLaunchButtonId, {323, 81, 468, 121}, "多开Tavrik", false},
        {kCloseAllButtonId, {323, 151, 468, 191}, "关闭所有Tavrik", true},
        {kHelpButtonId, {96, 72, 272, 120}, "使用说明", true},
    };
    for (const auto& c : controls) {
        HWND control = launcher.Control(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        RECT place = ClientRectOf(control, main);
        EXPECT_TRUE(::EqualRect(&place, &c.place))
            << c.id << ": " << place.left << "," << place.top << " " << place.right << "," << place.bottom;
        EXPECT_EQ(launcher.Text(control), c.text) << c.id;
        EXPECT_EQ((::GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP) != 0, c.tabStop) << c.id;
    }
    LONG fieldStyle = ::GetWindowLongA(launcher.Control(kPathFieldId), GWL_STYLE);
    EXPECT_TRUE(fieldStyle & ES_AUTOHSCROLL);
    // The field scrolls sideways as its text grows. It is a plain single-line, editable field with
    // none of the case, password or selection styles.
    EXPECT_FALSE(fieldStyle &
                 (ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_UPPERCASE | ES_LOWERCASE | ES_NOHIDESEL));
    EXPECT_TRUE(::GetWindowLongA(launcher.Control(kPathFieldId), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    LONG buttonStyle = ::GetWindowLongA(launcher.Control(kLaunchButtonId), GWL_STYLE);
    // BS_TYPEMASK isolates the button kind, which must be a plain push button whose caption may
    // wrap onto more than one line.
    EXPECT_EQ(buttonStyle & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_TRUE(buttonStyle & BS_MULTILINE);
}

TEST_F(MainWindowTest, ControlFontsAsCreated) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    // The recording engine lists the fonts of the launcher's controls from inside its process.
    const std::string fonts = ReadFile(launcher.folder.Path("fonts.txt"));
    const std::string songti = "仿宋";
    // Fonts 101 and 103 are matched on their full lines, so the face, the height and every further
    // field must agree.
    EXPECT_NE(fonts.find("101 " + songti + " -21 700 0 0 0 1 2 0\n"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("103 " + songti + " -20 700 0 0 0 1 2 0\n"), std::string::npos) << fonts;
    // Controls 100, 102 and 104 are matched only on face and height, both taken from this
    // machine's DEFAULT_GUI_FONT, so they follow the system's GUI font. The trailing space after
    // each id keeps "100" from matching a longer id.
    LOGFONTA gui{};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    for (const char* id : {"100 ", "102 ", "104 "}) {
        EXPECT_NE(fonts.find(std::string(id) + gui.lfFaceName + " " + std::to_string(gui.lfHeight) + " "),
                  std::string::npos)
            << id << fonts;
    }
}

TEST_F(MainWindowTest, EscapeClosesWithExitCodeZeroButNotWithAModifier) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    ASSERT_TRUE(launcher.Click(launcher.Control(kGetPathButtonId)));  // focus on a control: Esc still closes
    // Ctrl+Esc and Shift+Esc are consumed without closing the launcher.
    for (WORD modifier : {VK_CONTROL, VK_SHIFT}) {
        launcher.Key(VK_ESCAPE, {modifier});
        EXPECT_TRUE(launcher.InputHandled()) << modifier;
        EXPECT_TRUE(launcher.Running()) << modifier;
    }
    // Enter is handled too, and it opens no help window even though a button has the focus.
    launcher.Key(VK_RETURN);
    EXPECT_TRUE(launcher.InputHandled());
    EXPECT_TRUE(launcher.Running());
    EXPECT_EQ(launcher.HelpWindow(), nullptr);
    launcher.Key(VK_ESCAPE);
    EXPECT_EQ(launcher.WaitForExit(), 0u);
}

TEST_F(MainWindowTest, APressOnTheBackgroundDragsTheWindowAndOneOnAButtonDoesNot) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    HWND main = launcher.Main();
    RECT before{};
    ::GetWindowRect(main, &before);
    POINT background{20, 200};  // client coordinates clear of every control
    ::ClientToScreen(main, &background);
    // Dragging 40 pixels left and 30 down from the background moves the window by exactly that
    // much.
    ASSERT_TRUE(launcher.Drag(background, POINT{background.x - 40, background.y + 30}));
    RECT after{};
    ::GetWindowRect(main, &after);
    EXPECT_EQ(after.left - before.left, -40);
    EXPECT_EQ(after.top - before.top, 30);

    RECT button{};
    ::GetWindowRect(launcher.Control(kCloseAllButtonId), &button);
    // The centre of the close-all button, in screen coordinates. A drag from there leaves the
    // window where the first drag put it.
    POINT onButton{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ASSERT_TRUE(launcher.Drag(onButton, POINT{onButton.x + 50, onButton.y + 50}));
    RECT unmoved{};
    ::GetWindowRect(main, &unmoved);
    EXPECT_TRUE(::EqualRect(&unmoved, &after));
}

TEST_F(MainWindowTest, HelpWindowIsModalOwnedAboveTheMainWindowAndClosedByEscapeAlone) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    ASSERT_TRUE(launcher.Start());
    launcher.Click(launcher.Control(kHelpButtonId));
    ASSERT_TRUE(launcher.WaitFor(HelpShown));
    HWND help = launcher.HelpWindow();
    // The main window is disabled while help is open, which is what makes help modal.
    EXPECT_FALSE(::IsWindowEnabled(launcher.Main()));
    EXPECT_EQ(launcher.Text(help), "使用帮助");
    RECT outer{};
    ::GetWindowRect(help, &outer);
    EXPECT_EQ(outer.right - outer.left, 558);
    EXPECT_EQ(outer.bottom - outer.top, 403);
    // Centred on the screen by the same integer division as the main window.
    EXPECT_EQ(outer.left, (::GetSystemMetrics(SM_CXSCREEN) - 558) / 2);
    EXPECT_EQ(outer.top, (::GetSystemMetrics(SM_CYSCREEN) - 403) / 2);
    EXPECT_FALSE(::GetWindowLongA(help, GWL_STYLE) & WS_MAXIMIZEBOX);
    // Owned by the main window: no taskbar button of its own, and above its always-on-top owner, where a
    // window of its own would open behind it.
    EXPECT_EQ(::GetWindow(help, GW_OWNER), launcher.Main());
    EXPECT_FALSE(::GetWindowLongA(help, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsAbove(help, launcher.Main()));
    EXPECT_FALSE(IsAbove(launcher.Main(), help));

    // The first Static child of the help window holds the usage text.
    HWND label = ::FindWindowExA(help, nullptr, "Static", nullptr);
    ASSERT_NE(label, nullptr);
    RECT labelPlace = ClientRectOf(label, help);
    const RECT expectedLabel{8, 8, 536, 360};
    EXPECT_TRUE(::EqualRect(&labelPlace, &expectedLabel));
    const std::string usage = launcher.Text(label);
    EXPECT_EQ(usage.rfind("1.", 0), 0u);
    // Five LF characters in all: two before "2.", two before "3.", and the one at the end.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 5);
    EXPECT_NE(usage.find("\r\n\r\n2."), std::string::npos);
    EXPECT_NE(usage.find("\r\n\r\n3."), std::string::npos);
    EXPECT_EQ(usage.substr(usage.size() - 4), "。\r\n");  // one CR LF at the end

    // A click on the disabled main window does nothing (a second help window would outlast the Esc below).
    launcher.SendClick(launcher.Control(kHelpButtonId));
    EXPECT_EQ(launcher.HelpWindow(), help);

    ::SetForegroundWindow(help);
    launcher.Key(VK_ESCAPE);
    ASSERT_TRUE(launcher.WaitFor(HelpGone));
    // Esc closes only the help window, and the main window is enabled again.
    EXPECT_TRUE(launcher.Running());
    EXPECT_TRUE(::IsWindowEnabled(launcher.Main()));
    // The main window is the active one again, and Esc reaches it.
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == launcher.Main(); }));
    launcher.Key(VK_ESCAPE);
    EXPECT_EQ(launcher.WaitForExit(), 0u);
}

TEST_F(MainWindowTest, AClickWaitingWhenTheHelpWindowStartsToLoadRunsFirst) {
    LauncherSession launcher(RecordingEngine(), RecordingLauncher());
    // A temporary install whose descriptor carries a non-numeric id, which the launcher's start-up
    // replaces with 1.
    TempFolder install;
    ::CreateDirectoryA(install.Path("META-INF").c_str(), nullptr);
    ::CreateDirectoryA(install.Path("META-INF\\AIR").c_str(), nullptr);
    const std::string descriptor = install.Path("META-INF\\AIR\\application.xml");
    ASSERT_TRUE(WriteTestFile(descriptor, {"<application><id>com.example.chat</id></application>"}));
    launcher.WriteSettings(install.path + "\\");
    ASSERT_TRUE(launcher.Start());
    EXPECT_EQ(ReadFile(descriptor), "<application><id>1</id></application>");

    // The launch click waits in the queue while the help click's handler starts loading the help window.
    launcher.ClickInOneBatch({launcher.Control(kHelpButtonId), launcher.Control(kLaunchButtonId)});
    ASSERT_TRUE(launcher.WaitFor(HelpShown));
    // Id 2 shows that the launch click took effect even though the help window opened, and the
    // main window stays disabled after it.
    EXPECT_EQ(ReadFile(descriptor), "<application><id>2</id></application>");
    EXPECT_FALSE(::IsWindowEnabled(launcher.Main()));
}

TEST_F(MainWindowTest, BothWindowsShowTheLaunchersSkinAndAreSavedAsScreenshots) {
    LauncherSession launcher("");  // the engine the launcher carries
    ASSERT_TRUE(launcher.Start());
    const RECT main = OuterRect(launcher.Main());
    // Skin 2's active caption, in the middle of the caption bar where no text or button is drawn.
    const POINT caption{(main.left + main.right) / 2, main.top + 4};
    // Polled until the skin paints this colour. On failure, the last pixel found is printed in
    // hex.
    EXPECT_TRUE(WaitUntil([&] { return WindowPixel(launcher.Main(), caption) == RGB(0x21, 0x40, 0x5F); }))
        << std::hex << WindowPixel(launcher.Main(), caption);
    EXPECT_TRUE(launcher.SaveShot(launcher.Main(), "launcher-main.bmp"));

    launcher.Click(launcher.Control(kHelpButtonId));
    ASSERT_TRUE(launcher.WaitFor(HelpShown));
    EXPECT_TRUE(launcher.SaveShot(launcher.HelpWindow(), "launcher-help.bmp"));
    launcher.Key(VK_ESCAPE);
    ASSERT_TRUE(launcher.WaitFor(HelpGone));
}

}  // namespace
