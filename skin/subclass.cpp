#include "skin/subclass.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The window code below is x86 machine code: 32-bit for the product, 64-bit for the test rig's build.
#if defined(__x86_64__)
constexpr size_t kCodeSize = 48;
#elif defined(__i386__)
constexpr size_t kCodeSize = 16;
#else
#error "the window code is written for x86 and x86-64 only"
#endif
constexpr size_t kPageSize = 4096;
constexpr size_t kCodesPerPage = kPageSize / kCodeSize;
// Enough for the engine's windows and for windows let go of while subclassed over.
constexpr size_t kMaxPages = 8;

struct Page {
    uint8_t* code = nullptr;
    std::array<bool, kCodesPerPage> taken{};
    int used = 0;
};

std::array<Page, kMaxPages> pages;

uint8_t* TakeCode() {
    for (Page& page : pages) {
        if (!page.code) {
            page.code = static_cast<uint8_t*>(
                VirtualAlloc(nullptr, kPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READ));
            if (!page.code) return nullptr;
        }
        for (size_t i = 0; i < kCodesPerPage; ++i) {
            if (page.taken[i]) continue;
            page.taken[i] = true;
            ++page.used;
            return page.code + i * kCodeSize;
        }
    }
    return nullptr;
}

void GiveBack(void* code) {
    for (Page& page : pages) {
        const auto* at = static_cast<uint8_t*>(code);
        if (!page.code || at < page.code || at >= page.code + kPageSize) continue;
        page.taken[(at - page.code) / kCodeSize] = false;
        --page.used;
    }
}

// The pages are writable only while one window's code is being written. They stay executable meanwhile:
// when the DLL is unloaded from another thread, the windows' own thread may be running their code.
void Write(void* code, const uint8_t* bytes, size_t length) {
    DWORD old;
    VirtualProtect(code, kCodeSize, PAGE_EXECUTE_READWRITE, &old);
    std::memcpy(code, bytes, length);
    VirtualProtect(code, kCodeSize, PAGE_EXECUTE_READ, &old);
    FlushInstructionCache(GetCurrentProcess(), code, kCodeSize);
}

void PutValue(uint8_t* at, const void* value) { std::memcpy(at, &value, sizeof(value)); }

const void* CallWindowProcFor(bool unicode) {
    return unicode ? reinterpret_cast<const void*>(&CallWindowProcW)
                   : reinterpret_cast<const void*>(&CallWindowProcA);
}

#if defined(__i386__)

// jmp rel32, from the instruction at `at` inside `code`, which will run at `runsAt`.
void PutJump(uint8_t* at, const uint8_t* runsAt, const void* target) {
    at[0] = 0xE9;
    const auto distance =
        static_cast<int32_t>(reinterpret_cast<uintptr_t>(target) - reinterpret_cast<uintptr_t>(runsAt + 5));
    std::memcpy(at + 1, &distance, sizeof(distance));
}

// mov dword ptr [esp+4], record; jmp procedure. The record takes the window handle's place.
void WriteCalling(void* code, SkinnedWindow* record, RecordProcedure procedure) {
    uint8_t bytes[13] = {0xC7, 0x44, 0x24, 0x04};
    PutValue(bytes + 4, record);
    PutJump(bytes + 8, static_cast<uint8_t*>(code) + 8, reinterpret_cast<const void*>(procedure));
    Write(code, bytes, sizeof(bytes));
}

// pop eax; push previous; push eax; jmp CallWindowProc: the previous procedure joins the arguments as the
// first, and CallWindowProc, which takes one argument more than a window procedure, removes it again.
// User32 stays loaded for as long as any window exists, so this keeps working after this DLL is gone.
void WriteForwarding(void* code, WNDPROC previous, bool unicode) {
    uint8_t bytes[12] = {0x58, 0x68};
    PutValue(bytes + 2, reinterpret_cast<const void*>(previous));
    bytes[6] = 0x50;
    PutJump(bytes + 7, static_cast<uint8_t*>(code) + 7, CallWindowProcFor(unicode));
    Write(code, bytes, sizeof(bytes));
}

#else

// mov rcx, record; mov rax, procedure; jmp rax. The record takes the window handle's place (the first
// argument).
void WriteCalling(void* code, SkinnedWindow* record, RecordProcedure procedure) {
    uint8_t bytes[22] = {0x48, 0xB9, 0, 0, 0, 0, 0, 0, 0, 0, 0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0};
    PutValue(bytes + 2, record);
    PutValue(bytes + 12, reinterpret_cast<const void*>(procedure));
    Write(code, bytes, sizeof(bytes));
}

// A frame that calls CallWindowProc(previous, hwnd, message, wParam, lParam): the arguments move one place
// on, lParam to the stack as the fifth. User32 stays loaded for as long as any window exists, so this keeps
// working after this DLL is gone.
//   sub rsp, 56; mov [rsp+32], r9; mov r9, r8; mov r8, rdx; mov rdx, rcx; mov rcx, previous;
//   mov rax, CallWindowProc; call rax; add rsp, 56; ret
void WriteForwarding(void* code, WNDPROC previous, bool unicode) {
    uint8_t bytes[45] = {0x48, 0x83, 0xEC, 0x38, 0x4C, 0x89, 0x4C, 0x24, 0x20, 0x4D, 0x89, 0xC1, 0x49, 0x89, 0xD0,
                         0x48, 0x89, 0xCA, 0x48, 0xB9, 0,    0,    0,    0,    0,    0,    0,    0,    0x48, 0xB8,
                         0,    0,    0,    0,    0,    0,    0,    0,    0xFF, 0xD0, 0x48, 0x83, 0xC4, 0x38, 0xC3};
    PutValue(bytes + 20, reinterpret_cast<const void*>(previous));
    PutValue(bytes + 30, CallWindowProcFor(unicode));
    Write(code, bytes, sizeof(bytes));
}

#endif

LONG_PTR WindowProcedure(HWND hwnd, bool unicode) {
    return unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC) : GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
}

LONG_PTR SetWindowProcedure(HWND hwnd, bool unicode, LONG_PTR procedure) {
    return unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, procedure)
                   : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, procedure);
}

}  // namespace

bool InstallSubclass(HWND hwnd, SkinnedWindow* record, RecordProcedure procedure, Subclass& subclass) {
    void* code = TakeCode();
    if (!code) return false;
    WriteCalling(code, record, procedure);
    const bool unicode = IsWindowUnicode(hwnd) != FALSE;
    // Setting a window procedure sends no message, so none can reach ours before `previous` is known.
    const LONG_PTR previous = SetWindowProcedure(hwnd, unicode, reinterpret_cast<LONG_PTR>(code));
    if (!previous) {
        GiveBack(code);
        return false;
    }
    subclass = {code, reinterpret_cast<WNDPROC>(previous), unicode};
    return true;
}

void RemoveSubclass(HWND hwnd, Subclass& subclass) {
    if (!subclass.entry) return;
    const auto entry = reinterpret_cast<LONG_PTR>(subclass.entry);
    if (WindowProcedure(hwnd, subclass.unicode) == entry &&
        SetWindowProcedure(hwnd, subclass.unicode, reinterpret_cast<LONG_PTR>(subclass.previous)) == entry) {
        GiveBack(subclass.entry);
    } else {
        WriteForwarding(subclass.entry, subclass.previous, subclass.unicode);
    }
    subclass.entry = nullptr;
}

void AbandonSubclass(Subclass& subclass) {
    if (!subclass.entry) return;
    WriteForwarding(subclass.entry, subclass.previous, subclass.unicode);
    subclass.entry = nullptr;
}

LRESULT CallPrevious(const Subclass& subclass, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return subclass.unicode ? CallWindowProcW(subclass.previous, hwnd, message, wParam, lParam)
                            : CallWindowProcA(subclass.previous, hwnd, message, wParam, lParam);
}

void ReleaseUnusedCode() {
    for (Page& page : pages) {
        if (!page.code || page.used > 0) continue;
        VirtualFree(page.code, 0, MEM_RELEASE);
        page = Page{};
    }
}
