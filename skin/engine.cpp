#include "skin/engine.h"

#include <windows.h>
#include <dwmapi.h>

#include <new>
#include <optional>

#include "core/win32/system_library.h"
#include "skin/dpi.h"
#include "skin/edit_box.h"
#include "skin/frame_window.h"
#include "skin/label.h"
#include "skin/push_button.h"
#include "skin/skinned_window.h"

namespace {

// What each kind of window does with a message while the engine draws it.
using MessageHandler = LRESULT (*)(SkinnedWindow&, UINT, WPARAM, LPARAM);

MessageHandler HandlerFor(WindowKind kind) {
    switch (kind) {
        case WindowKind::Frame:
            return FrameMessage;
        case WindowKind::PushButton:
            return PushButtonMessage;
        case WindowKind::EditBox:
            return EditBoxMessage;
        case WindowKind::Label:
            return LabelMessage;
    }
    return nullptr;
}

using SetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

struct Engine {
    DWORD threadId = 0;
    UniqueHook hook;
    // Bound on the first frame: a system without it has no composition to keep from drawing our frames.
    UniqueModule dwm;
    SetWindowAttribute setWindowAttribute = nullptr;
    std::optional<AttachedSkin> skin;  // what CurrentSkin() gives the kinds of window
    // Retired windows keep their record until the outermost subclass procedure returns.
    int retiredCount = 0;
    int procedureDepth = 0;
};

// The DLL runs without the C run time's start-up code, which would construct and destroy globals: the
// engine's state is built when the DLL is loaded and taken down when it is unloaded.
alignas(Engine) unsigned char engineStorage[sizeof(Engine)];
Engine* engine = nullptr;

// Held while a subclass procedure runs, so that windows let go of meanwhile stay valid until the
// outermost procedure returns.
class ProcedureScope {
public:
    ProcedureScope() { ++engine->procedureDepth; }
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;
    ~ProcedureScope() {
        if (--engine->procedureDepth > 0 || engine->retiredCount == 0) return;
        for (SkinnedWindow& window : AllRecords()) {
            if (window.retired) window = SkinnedWindow{};
        }
        engine->retiredCount = 0;
    }
};

void Release(SkinnedWindow& window);

// The procedure of every window the engine draws. It keeps retired windows alive while it runs, hands every
// message of a window that is no longer drawn straight on, and lets go of the window at WM_NCDESTROY. A
// notification shows first the buttons whose drawing is held further down the stack.
LRESULT CALLBACK SkinProcedure(SkinnedWindow* record, UINT message, WPARAM wParam, LPARAM lParam) {
    ProcedureScope scope;
    SkinnedWindow& window = *record;
    if (message == WM_NCDESTROY) {
        const LRESULT result = CallNext(window, message, wParam, lParam);
        if (window.inUse && !window.retired) Release(window);
        return result;
    }
    if (message == WM_COMMAND || message == WM_NOTIFY) ShowHeldButtons();
    if (!IsSkinned(window)) return CallNext(window, message, wParam, lParam);
    return HandlerFor(window.kind)(window, message, wParam, lParam);
}

SkinnedWindow* FreeRecord() {
    for (SkinnedWindow& window : AllRecords()) {
        if (!window.inUse) return &window;
    }
    return nullptr;
}

bool IsPlainPushButton(LONG_PTR style) {
    const LONG_PTR type = style & BS_TYPEMASK;
    return (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && !(style & (BS_BITMAP | BS_ICON));
}

bool IsTextLabel(LONG_PTR style) {
    switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;
    }
}

// Which part of the skin draws the window, if any: captioned top-level windows, and the push buttons,
// edit boxes and text labels inside them.
bool ChooseKind(HWND hwnd, HWND parent, WindowKind& kind) {
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    if (!(style & WS_CHILD)) {
        kind = WindowKind::Frame;
        return (style & WS_CAPTION) == WS_CAPTION;
    }
    const SkinnedWindow* root = parent ? FindSkinned(GetAncestor(parent, GA_ROOT)) : nullptr;
    if (!root || root->kind != WindowKind::Frame) return false;
    if (ClassIs(hwnd, "Button") && IsPlainPushButton(style)) {
        kind = WindowKind::PushButton;
    } else if (ClassIs(hwnd, "Edit")) {
        kind = WindowKind::EditBox;
    } else if (ClassIs(hwnd, "Static") && IsTextLabel(style)) {
        kind = WindowKind::Label;
    } else {
        return false;
    }
    return true;
}

// Windows Vista and later draw the frame themselves unless asked not to; our WM_NCPAINT would not show.
void SetFrameDrawnByUs(HWND hwnd, bool drawnByUs) {
    if (!engine->dwm) {
        engine->dwm.reset(LoadSystemLibrary(L"dwmapi.dll"));
        if (!engine->dwm) return;
        engine->setWindowAttribute = reinterpret_cast<SetWindowAttribute>(
            reinterpret_cast<void*>(GetProcAddress(engine->dwm.get(), "DwmSetWindowAttribute")));
    }
    if (!engine->setWindowAttribute) return;
    const DWORD policy = drawnByUs ? DWMNCRP_DISABLED : DWMNCRP_USEWINDOWSTYLE;
    engine->setWindowAttribute(hwnd, DWMWA_NCRENDERING_POLICY, &policy, sizeof(policy));
}

void SkinWindow(HWND hwnd, HWND parent) {
    WindowKind kind;
    if (FindSkinned(hwnd) || !ChooseKind(hwnd, parent, kind)) return;
    SkinnedWindow* window = FreeRecord();
    if (!window) return;
    *window = SkinnedWindow{};
    window->hwnd = hwnd;
    window->kind = kind;
    // The kinds that keep a state of their own build it before any message of the window can reach them.
    if (kind == WindowKind::Frame) StartFrame(*window);
    if (kind == WindowKind::PushButton) StartPushButton(*window);
    if (!InstallSubclass(hwnd, window, SkinProcedure, window->subclass)) return;
    window->inUse = true;
    if (kind == WindowKind::Frame) SetFrameDrawnByUs(hwnd, true);
}

void Release(SkinnedWindow& window) {
    if (window.kind == WindowKind::PushButton) LetButtonDraw(window);
    RemoveSubclass(window.hwnd, window.subclass);
    if (engine->procedureDepth > 0) {
        window.retired = true;
        ++engine->retiredCount;
    } else {
        window = SkinnedWindow{};
    }
}

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && CurrentSkin()) {
        const auto* creation = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        SkinWindow(reinterpret_cast<HWND>(wParam), creation->lpcs->hwndParent);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK SkinChild(HWND child, LPARAM) {
    if (GetWindowThreadProcessId(child, nullptr) == engine->threadId) SkinWindow(child, GetParent(child));
    return TRUE;
}

BOOL CALLBACK SkinTopLevel(HWND hwnd, LPARAM) {
    SkinWindow(hwnd, nullptr);
    EnumChildWindows(hwnd, SkinChild, 0);
    return TRUE;
}

}  // namespace

bool AttachEngine(HMODULE module, skin::Skin look) {
    const DWORD thread = GetCurrentThreadId();
    if (engine->threadId != 0 && engine->threadId != thread) return false;
    if (!engine->hook) {
        engine->hook.reset(SetWindowsHookExA(WH_CBT, CreationHook, module, thread));
        if (!engine->hook) return false;
        engine->threadId = thread;
    }
    engine->skin.emplace(std::move(look));
    SetCurrentSkin(&*engine->skin);
    EnumThreadWindows(thread, SkinTopLevel, 0);
    // Each frame is drawn again with everything in it; one not shown yet is drawn whole when it shows.
    for (SkinnedWindow& window : AllRecords()) {
        if (window.inUse && !window.retired && window.kind == WindowKind::Frame && IsWindowVisible(window.hwnd)) {
            RedrawWhole(window.hwnd);
        }
    }
    return true;
}

void DetachEngine() {
    if (engine->threadId != GetCurrentThreadId()) return;
    engine->hook.reset();
    SetCurrentSkin(nullptr);
    engine->skin.reset();
    engine->threadId = 0;
    for (SkinnedWindow& window : AllRecords()) {
        if (!window.inUse || window.retired) continue;
        const HWND hwnd = window.hwnd;
        const bool frame = window.kind == WindowKind::Frame;
        Release(window);
        if (frame) SetFrameDrawnByUs(hwnd, false);
        RedrawWhole(hwnd);
    }
    engine->setWindowAttribute = nullptr;
    engine->dwm.reset();
}

void StartEngine() {
    engine = new (engineStorage) Engine;
    BindDpiCalls();
}

void UnloadEngine() {
    if (engine->threadId == GetCurrentThreadId()) DetachEngine();
    for (SkinnedWindow& window : AllRecords()) {
        if (window.inUse && !window.retired) AbandonSubclass(window.subclass);
    }
    ReleaseUnusedCode();
    SetCurrentSkin(nullptr);
    engine->~Engine();
    engine = nullptr;
}
