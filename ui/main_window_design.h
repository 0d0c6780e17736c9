// The main window as designed at 96 DPI: its class, size and controls with their fonts. The
// benchmarks' plain-button window copies the launch button from here, so that it stays the launcher's.
#pragma once

#include <windows.h>

#include "resources/texts.h"
#include "ui/main_window_controls.h"
#include "ui/window_kit.h"

inline constexpr wchar_t kMainWindowClassName[] = L"Vornex.MainWindow";
inline constexpr SIZE kMainWindowDesignSize{522, 359};
inline constexpr DWORD kMainWindowButtonStyle = BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
// In 仿宋 bold, as the close-all button.
inline constexpr ControlDesign kLaunchButtonDesign{kLaunchButtonId,
                                                   L"BUTTON",
                                                   kLaunchInstanceButtonText,
                                                   kMainWindowButtonStyle,
                                                   0,
                                                   {323, 81, 145, 40},
                                                   {kButtonFontFace, 21, FW_BOLD}};

// The controls in their tab order.
inline constexpr ControlDesign kMainWindowControls[] = {
    {kPathFieldId, L"EDIT", "", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {59, 8, 260, 35}},
    {kGetPathButtonId,
     L"BUTTON",
     kGetClientPathButtonText,
     kMainWindowButtonStyle | WS_TABSTOP,
     0,
     {323, 8, 145, 40}},
    kLaunchButtonDesign,
    {kCloseAllButtonId,
     L"BUTTON",
     kCloseAllButtonText,
     kMainWindowButtonStyle | WS_TABSTOP,
     0,
     {323, 151, 145, 40},
     {kButtonFontFace, 20, FW_BOLD}},
    {kHelpButtonId, L"BUTTON", kHelpButtonText, kMainWindowButtonStyle | WS_TABSTOP, 0, {96, 72, 176, 48}},
};
