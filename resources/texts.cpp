// Compiled with -fexec-charset=GBK: the UTF-8 literals below become GBK bytes.
#include "resources/texts.h"

const char kMainWindowCaption[] = "Vornex";
const char kHelpWindowCaption[] = "使用帮助";
const char kGetClientPathButtonText[] = "一键取Tavrik路径";
const char kLaunchInstanceButtonText[] = "多开Tavrik";
const char kCloseAllButtonText[] = "关闭所有Tavrik";
const char kHelpButtonText[] = "使用说明";
const char kButtonFontFace[] = "仿宋";
const char kLabelFontFace[] = "微软雅黑";

// Three paragraphs: CR LF CR LF between two of them, one CR LF after the last.
const char kUsageText[] =
    "1.电脑首次使用需先打开一个Tavrik，然后点击一键取Tavrik路径。路径就会显示在左边了。\r\n\r\n"
    "2.点击多开Tavrik即可多开，点一次多开一个号，无限制，根据你的电脑配置多少都可以开。"
    "本软件绿色版，不需要安装，不加载您的驱动，不占您的内存，界面舒适优雅。是现在市面上最好的Tavrik多开器。\r\n\r"
    "\n"
    "3.点击关闭所有Tavrik即可结束所有Tavrik进程，不用一个一个退出。\r\n";

const char kSkinBindingErrorText[] = "无法加载皮肤引擎 SkinH_EL.dll 或其入口 SkinH_AttachRes，程序将退出。";
const char kSkinPlacesLookedInText[] = "查找位置：";
const char kMainWindowErrorText[] = "无法创建主窗口，程序将退出。";

const char kSettingsFileName[] = "\\配置勿删.ini";
const char kSettingsSection[] = "编辑框内容";
const char kSettingsKey[] = "编辑框1";
