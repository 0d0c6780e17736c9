// The control ids of the main window, shared with the tests that drive it.
#pragma once

enum MainWindowControl : int {
    kPathFieldId = 100,       // 编辑框1
    kLaunchButtonId = 101,    // 按钮1 多开Tavrik
    kGetPathButtonId = 102,   // 按钮2 一键取Tavrik路径
    kCloseAllButtonId = 103,  // 按钮3 关闭所有Tavrik
    kHelpButtonId = 104,      // 按钮4 使用说明
};
