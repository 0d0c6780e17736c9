#include "skin/engine.h"

#include <windows.h>
#include <dwmapi.h>

#include <new>
#include <optional>

#include "core/win32/system_library.h"
#include "skin/dpi.h"

namespace {

// A fixed pool keeps the DLL free of the C++ library's heap machinery (and small). A thread with more
// windows than this gets the system's look for the rest.
constexpr size_t kMaxWindows = 512;

using SetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

struct Engine {
    DWORD threadId = 0;
    UniqueHook hook;
    // Bound on the first frame: a system without it has no composition to keep from drawing our frames.
    UniqueModule dwm;
    SetWindowAttribute setWindowAttribute = nullptr;
    std::optional<AttachedSkin> skin;
    // Retired windows keep their slot until the outermost subclass procedure returns.
    std::array<SkinnedWindow, kMaxWindows> slots;
    int retiredCount = 0;
    int procedureDepth = 0;
};

// The DLL runs without the C run time's start-up code, which would construct and destroy globals: the
// engine's state is built when the DLL is loaded and taken down when it is unloaded.
alignas(Engine) unsigned char engineStorage[sizeof(Engine)];
Engine* engine = nullptr;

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

// Held while a subclass procedure runs, so that windows let go of meanwhile stay valid until the
// outermost procedure returns.
class ProcedureScope {
public:
    ProcedureScope() { ++engine->procedureDepth; }
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;
    ~ProcedureScope() {
        if (--engine->procedureDepth > 0 || engine->retiredCount == 0) return;
        for (SkinnedWindow& window : engine->slots) {
            if (window.retired) window = SkinnedWindow{};
        }
        engine->retiredCount = 0;
    }
};

void Release(SkinnedWindow& window);

// The buttons kept from drawing are those whose handling of a message is under way, further down the stack;
// a notification they send on the way shows them first.
void ShowHeldButtons() {
    for (SkinnedWindow& window : engine->slots) {
        if (window.drawingHeld) ShowHeldButton(window);
    }
}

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

SkinnedWindow* FreeSlot() {
    for (SkinnedWindow& window : engine->slots) {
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
    SkinnedWindow* window = FreeSlot();
    if (!window) return;
    *window = SkinnedWindow{};
    window->hwnd = hwnd;
    window->kind = kind;
    // Each of these asks the system: only for the kind of window that shows it.
    window->active = kind == WindowKind::Frame && GetActiveWindow() == hwnd;
    window->focused = kind == WindowKind::PushButton && GetFocus() == hwnd;
    if (!InstallSubclass(hwnd, window, SkinProcedure, window->subclass)) return;
    window->inUse = true;
    if (kind == WindowKind::Frame) SetFrameDrawnByUs(hwnd, true);
}

void Release(SkinnedWindow& window) {
    LetButtonDraw(window);
    RemoveSubclass(window.hwnd, window.subclass);
    if (engine->procedureDepth > 0) {
        window.retired = true;
        ++engine->retiredCount;
    } else {
        window = SkinnedWindow{};
    }
}

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && engine->skin) {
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

void Repaint(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

const AttachedSkin* CurrentSkin() { return engine->skin ? &*engine->skin : nullptr; }

SkinnedWindow* FindSkinned(HWND hwnd) {
    for (SkinnedWindow& window : engine->slots) {
        if (window.inUse && !window.retired && window.hwnd == hwnd) return &window;
    }
    return nullptr;
}

bool ClassIs(HWND hwnd, const char* name) {
    char className[32];
    return GetClassNameA(hwnd, className, sizeof(className)) > 0 && lstrcmpiA(className, name) == 0;
}

LRESULT CallNext(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPrevious(window.subclass, window.hwnd, message, wParam, lParam);
}

bool AttachEngine(HMODULE module, skin::Skin look) {
    const DWORD thread = GetCurrentThreadId();
    if (engine->threadId != 0 && engine->threadId != thread) return false;
    if (!engine->hook) {
        engine->hook.reset(SetWindowsHookExA(WH_CBT, CreationHook, module, thread));
        if (!engine->hook) return false;
        engine->threadId = thread;
    }
    engine->skin.emplace(std::move(look));
    EnumThreadWindows(thread, SkinTopLevel, 0);
    // Each frame is drawn again with everything in it; one not shown yet is drawn whole when it shows.
    for (SkinnedWindow& window : engine->slots) {
        if (window.inUse && !window.retired && window.kind == WindowKind::Frame && IsWindowVisible(window.hwnd)) {
            Repaint(window.hwnd);
        }
    }
    return true;
}

void DetachEngine() {
    if (engine->threadId != GetCurrentThreadId()) return;
    engine->hook.reset();
    engine->skin.reset();
    engine->threadId = 0;
    for (SkinnedWindow& window : engine->slots) {
        if (!window.inUse || window.retired) continue;
        const HWND hwnd = window.hwnd;
        const bool frame = window.kind == WindowKind::Frame;
        Release(window);
        if (frame) SetFrameDrawnByUs(hwnd, false);
        Repaint(hwnd);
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
    for (SkinnedWindow& window : engine->slots) {
        if (window.inUse && !window.retired) AbandonSubclass(window.subclass);
    }
    ReleaseUnusedCode();
    engine->~Engine();
    engine = nullptr;
}
