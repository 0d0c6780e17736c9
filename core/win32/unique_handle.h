// One move-only owner for every kind of Win32 handle, with the "empty" value as part of its type, and
// one alias per kind: kernel handles, snapshots, searches, keys, modules, hooks, GDI objects, the screen's
// DC. Shared by the launcher and the skin engine (header only).
#pragma once

#include <windows.h>

#include <utility>

// Traits give the handle type, its empty value and its close function (HandleTraits below).
template <typename Traits>
class UniqueResource {
    using T = typename Traits::Type;

public:
    UniqueResource() = default;
    explicit UniqueResource(T value) : value_(value) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueResource() { reset(); }

    T get() const { return value_; }
    explicit operator bool() const { return value_ != Traits::Empty(); }
    T release() { return std::exchange(value_, Traits::Empty()); }
    void reset(T value = Traits::Empty()) {
        T old = std::exchange(value_, value);
        if (old != Traits::Empty()) Traits::Close(old);
    }

private:
    T value_ = Traits::Empty();
};

// The traits of one kind of handle: its type, its empty value (a function, since INVALID_HANDLE_VALUE is
// no constant expression) and the function that closes it.
template <typename T, auto CloseFunction, bool InvalidIsEmpty = false>
struct HandleTraits {
    using Type = T;
    static T Empty() {
        if constexpr (InvalidIsEmpty)
            return INVALID_HANDLE_VALUE;
        else
            return nullptr;
    }
    static void Close(T value) { CloseFunction(value); }
};

// OpenProcess and process information handles: NULL means none.
using UniqueHandle = UniqueResource<HandleTraits<HANDLE, ::CloseHandle>>;
// CreateFile and CreateToolhelp32Snapshot: INVALID_HANDLE_VALUE means none.
using UniqueFile = UniqueResource<HandleTraits<HANDLE, ::CloseHandle, true>>;
using UniqueSnapshot = UniqueFile;
using UniqueFind = UniqueResource<HandleTraits<HANDLE, ::FindClose, true>>;
using UniqueKey = UniqueResource<HandleTraits<HKEY, ::RegCloseKey>>;
using UniqueModule = UniqueResource<HandleTraits<HMODULE, ::FreeLibrary>>;
using UniqueHook = UniqueResource<HandleTraits<HHOOK, ::UnhookWindowsHookEx>>;
// Memory that Windows hands out with LocalAlloc: security descriptors, access lists, SIDs and their texts.
using UniqueLocalMemory = UniqueResource<HandleTraits<HLOCAL, ::LocalFree>>;
// GDI objects and memory device contexts.
using UniqueFont = UniqueResource<HandleTraits<HFONT, ::DeleteObject>>;
using UniqueBrush = UniqueResource<HandleTraits<HBRUSH, ::DeleteObject>>;
using UniquePen = UniqueResource<HandleTraits<HPEN, ::DeleteObject>>;
using UniqueBitmap = UniqueResource<HandleTraits<HBITMAP, ::DeleteObject>>;
using UniqueMemoryDc = UniqueResource<HandleTraits<HDC, ::DeleteDC>>;
// GetDC(nullptr): the screen's DC, borrowed from the window system and given back with ReleaseDC.
inline int ReleaseScreenDc(HDC dc) { return ::ReleaseDC(nullptr, dc); }
using UniqueScreenDc = UniqueResource<HandleTraits<HDC, ReleaseScreenDc>>;
