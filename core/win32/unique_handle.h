// One move-only owner for every kind of Win32 handle, with the "empty" value as part of its type.
#pragma once

#include <windows.h>

#include <utility>

// Traits give the handle type, its empty value (a function, since INVALID_HANDLE_VALUE is no constant
// expression) and its close function.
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

namespace unique_handle_detail {
template <typename T, auto CloseFunction, bool InvalidIsEmpty = false>
struct Traits {
    using Type = T;
    static T Empty() {
        if constexpr (InvalidIsEmpty) return INVALID_HANDLE_VALUE;
        else return nullptr;
    }
    static void Close(T value) { CloseFunction(value); }
};
}  // namespace unique_handle_detail

// OpenProcess and process information handles: NULL means none.
using UniqueHandle = UniqueResource<unique_handle_detail::Traits<HANDLE, ::CloseHandle>>;
// CreateFile and CreateToolhelp32Snapshot: INVALID_HANDLE_VALUE means none.
using UniqueFile = UniqueResource<unique_handle_detail::Traits<HANDLE, ::CloseHandle, true>>;
using UniqueSnapshot = UniqueFile;
using UniqueFind = UniqueResource<unique_handle_detail::Traits<HANDLE, ::FindClose, true>>;
using UniqueKey = UniqueResource<unique_handle_detail::Traits<HKEY, ::RegCloseKey>>;
using UniqueModule = UniqueResource<unique_handle_detail::Traits<HMODULE, ::FreeLibrary>>;
using UniqueFont = UniqueResource<unique_handle_detail::Traits<HFONT, ::DeleteObject>>;
