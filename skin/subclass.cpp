#include "skin/subclass.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "skin/pure/window_code.h"

namespace {

// The window code is x86 machine code: 32-bit for the product, 64-bit for the test rig's build.
#if defined(__x86_64__)
constexpr skin::Machine kMachine = skin::Machine::X64;
#elif defined(__i386__)
constexpr skin::Machine kMachine = skin::Machine::X86;
#else
#error "the window code is written for x86 and x86-64 only"
#endif
constexpr size_t kCodeSize = skin::WindowCodeSlot(kMachine);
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
void Write(void* code, const skin::WindowCode& bytes) {
    DWORD old;
    VirtualProtect(code, kCodeSize, PAGE_EXECUTE_READWRITE, &old);
    std::memcpy(code, bytes.bytes.data(), bytes.length);
    VirtualProtect(code, kCodeSize, PAGE_EXECUTE_READ, &old);
    FlushInstructionCache(GetCurrentProcess(), code, kCodeSize);
}

uint64_t AddressOf(const void* at) { return reinterpret_cast<uintptr_t>(at); }

void WriteCalling(void* code, SkinnedWindow* record, RecordProcedure procedure) {
    Write(code, skin::CallingCode(kMachine, AddressOf(code), AddressOf(record),
                                  AddressOf(reinterpret_cast<const void*>(procedure))));
}

// User32 stays loaded for as long as any window exists, so the forwarding keeps working after this DLL is gone.
void WriteForwarding(void* code, WNDPROC previous, bool unicode) {
    const void* callWindowProc = unicode ? reinterpret_cast<const void*>(&CallWindowProcW)
                                         : reinterpret_cast<const void*>(&CallWindowProcA);
    Write(code, skin::ForwardingCode(kMachine, AddressOf(code), AddressOf(reinterpret_cast<const void*>(previous)),
                                     AddressOf(callWindowProc)));
}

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
