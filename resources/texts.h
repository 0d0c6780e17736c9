// The launcher's own texts, in the ANSI code page (GBK) at run time.
#pragma once

extern const char kMainWindowCaption[];
extern const char kHelpWindowCaption[];
extern const char kGetClientPathButtonText[];   // 按钮2
extern const char kLaunchInstanceButtonText[];  // 按钮1
extern const char kCloseAllButtonText[];        // 按钮3
extern const char kHelpButtonText[];            // 按钮4
extern const char kButtonFontFace[];
extern const char kLabelFontFace[];
extern const char kUsageText[];
extern const char kSkinBindingErrorText[];
extern const char kSkinPlacesLookedInText[];  // followed by the places, one a line
extern const char kMainWindowErrorText[];
// The names under which the install directory is kept: the settings file beside the executable (with the
// backslash that joins it to the directory), its one section and key.
extern const char kSettingsFileName[];
extern const char kSettingsSection[];
extern const char kSettingsKey[];
