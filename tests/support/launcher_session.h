// Drives a real launcher exe as a person would: its own folder, real input through SendInput, and the
// files and registry value it leaves behind.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/win32/settings.h"
#include "tests/support/process_window.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window_controls.h"

std::string BuildPath(const char* relative);  // a file of the build tree, by its path below the build dir
std::string SourcePath(const char* relative);  // a file of the source tree

// HKEY_CLASSES_ROOT\Tavrik: type and data, or type 0 when the value is missing.
std::pair<DWORD, std::string> ReadTavrikRegistryValue();
void DeleteTavrikRegistryValue();

class LauncherSession {
public:
    // Copies the launcher (and, when given, a skin engine DLL) into a fresh folder.
    explicit LauncherSession(const std::string& skinLibrary = BuildPath("SkinH_EL.dll"));
    ~LauncherSession();

    TempFolder folder;
    std::string exePath;

    // The settings file's name in the ANSI code page (936 in the test run), and by its Unicode name.
    std::string SettingsFile() const { return folder.path + kSettingsFileName; }
    std::wstring WideSettingsFile() const;
    void WriteSettings(const std::string& directory) const;

    // Starts the launcher and waits until its main window is shown and idle.
    bool Start();
    // Starts it and waits for it to end (for start-ups that fail); the exit code, or -2 on a timeout.
    DWORD StartAndWaitForExit(DWORD timeoutMs);

    HWND Main() const { return main_; }
    HWND Control(int id) const { return ::GetDlgItem(main_, id); }
    std::string Text(HWND window) const;

    // Real input: a left click in the middle of a control (or at a screen point), keys, typed text.
    void Click(HWND control) const;
    void ClickAt(POINT screen) const;
    void Drag(POINT from, POINT to) const;
    // Clicks the controls one after the other in one batch of input, before the launcher handles any.
    void ClickInOneBatch(const std::vector<HWND>& controls) const;
    void Key(WORD virtualKey, std::vector<WORD> modifiers = {}) const;
    void Type(const std::string& ascii) const;

    // Pumps nothing; waits until the launcher has handled all input so far.
    void Settle() const;
    // The help window of this launcher, when one is shown.
    HWND HelpWindow() const;
    bool WaitFor(bool (*condition)(const LauncherSession&), DWORD timeoutMs) const;

    // Waits for the process to end; its exit code, or -2 on a timeout.
    DWORD WaitForExit(DWORD timeoutMs);
    bool Running() const;
    DWORD ProcessId() const { return processId_; }
    HANDLE Process() const { return process_; }

private:
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND main_ = nullptr;
};
