// Drives a real launcher exe as a person would: its own folder, real input through SendInput, and the
// files and registry value it leaves behind.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/win32/settings.h"
#include "tests/support/process_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"
#include "ui/main_window_controls.h"

std::string BuildPath(const char* relative);   // a file of the build tree, by its path below the build dir
std::string SourcePath(const char* relative);  // a file of the source tree

// HKEY_CLASSES_ROOT\Tavrik: type and data, or type 0 when the value is missing.
std::pair<DWORD, std::string> ReadTavrikRegistryValue();
void DeleteTavrikRegistryValue();

// A launcher built for the tests that carries the recording engine (test-engines/recording/SkinH_EL.dll)
// instead of the product's: it loads that engine, which writes down what it was handed.
std::string RecordingLauncher();
std::string RecordingEngine();

class LauncherSession {
public:
    // Copies the launcher (and, when given, a skin engine DLL) into a fresh folder.
    explicit LauncherSession(const std::string& skinLibrary = BuildPath("SkinH_EL.dll"),
                             const std::string& launcher = BuildPath("Vornex.exe"));
    ~LauncherSession();

    TempFolder folder;
    std::string exePath;
    // The launcher's %LOCALAPPDATA%: a folder of this session's own unless a test names another, so that
    // what the launcher keeps there (a per-user engine, kept descriptors) belongs to this session alone.
    TempFolder userData;
    std::string localAppData = userData.path;

    // The settings file's name in the ANSI code page (936 in the test run), and by its Unicode name.
    std::string SettingsFile() const { return folder.path + kSettingsFileName; }
    std::wstring WideSettingsFile() const;
    void WriteSettings(const std::string& directory) const;

    // Starts the launcher and waits until its main window is shown, idle and in front.
    bool Start();
    // Makes the launcher's main window the active one again, as a person looking back at it would after a
    // client took the activation; false when it never became so.
    bool BringToFront() const;
    // Starts it and waits for it to end (for start-ups that fail); the exit code, or -2 on a timeout.
    DWORD StartAndWaitForExit(DWORD timeoutMs);

    HWND Main() const { return main_; }
    HWND Control(int id) const { return ::GetDlgItem(main_, id); }
    std::string Text(HWND window) const;

    // Real input through SendInput. Click presses and lets go in the middle of a control and returns once the
    // launcher has handled it: the control took the mouse on the press (so all input sent before had been
    // handled), let it go on the release, and then the launcher's thread came back for messages. That is
    // when the click's handler has returned, or where it first handles messages itself (the launch waiting
    // for the new copy, a close-all pause, the help window's loop): wait for the effect of those. False when
    // the launcher never took the click.
    bool Click(HWND control) const;
    // The click alone, for a window that cannot take it (a disabled one).
    void SendClick(HWND control) const;
    // Presses at one point, moves to the other and lets go; returns like Click.
    bool Drag(POINT from, POINT to) const;
    // Clicks the controls one after the other in one batch of input, before the launcher handles any; the
    // caller waits for their effects.
    void ClickInOneBatch(const std::vector<HWND>& controls) const;
    // Keys and typed text are only sent: wait for their effect, or for InputHandled.
    void Key(WORD virtualKey, std::vector<WORD> modifiers = {}) const;
    void Type(const std::string& ascii) const;
    // Whether the launcher has handled all input sent so far: a press on the main window's background is
    // taken only after everything queued before it, and without a movement it moves nothing.
    bool InputHandled() const;

    // A pause, then the launcher's thread answering a sent message: for benchmarks only, as it proves
    // nothing about input (a sent message is handled before queued input).
    void Settle() const;
    // Saves, into the test artefacts' screenshots folder, what the screen shows of one of the launcher's
    // windows once it is at rest: the pointer parked off it (no hover look), the window in front with the
    // launcher's skin's active caption, and the picture no longer changing. False when it never got there.
    bool SaveShot(HWND window, const std::string& bmpName) const;

    // Waits for the launcher's error box (a message box), closes it and gives the texts it showed, one line
    // per control; empty when no box showed while the launcher ran.
    std::string CloseErrorBox() const;

    // The help window of this launcher, when one is shown.
    HWND HelpWindow() const;
    bool WaitFor(bool (*condition)(const LauncherSession&), DWORD timeoutMs = kHangLimitMs) const;

    // Waits for the process to end; its exit code, or -2 on a timeout.
    DWORD WaitForExit(DWORD timeoutMs = kHangLimitMs);
    bool Running() const;
    DWORD ProcessId() const { return processId_; }
    HANDLE Process() const { return process_; }

private:
    // The window of the launcher's thread that holds the mouse, or null.
    HWND MouseCapture() const;
    // Presses at one point, moves along the path, lets go at the other and waits as Click does.
    bool PressAndRelease(POINT press, const std::vector<POINT>& path, POINT release) const;

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND main_ = nullptr;
};
