#include "ui/skin_attach.h"

#include <windows.h>

#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "resources/resource_ids.h"
#include "resources/texts.h"
#include "ui/window_kit.h"

namespace {

using AttachSkin = int(__stdcall*)(const unsigned char* skin, int length, const char* text, int, int, int);

UniqueModule skinLibrary;
AttachSkin attachSkin = nullptr;

Text SkinLibraryPath() { return JoinText(RunDirectory(), "\\", kSkinLibraryName); }

std::string_view Resource(int id) {
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (found == nullptr) return {};
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return std::string_view(static_cast<const char*>(data), ::SizeofResource(nullptr, found));
}

[[noreturn]] void FailToBind() {
    ShowErrorBox(kSkinBindingErrorText);
    ::ExitProcess(static_cast<UINT>(-1));
}

// Loads the library by its full path, then by the standard search, and finds its entry point.
void BindSkinEngine() {
    UniqueModule library(::LoadLibraryA(SkinLibraryPath().c_str()));
    if (!library) library.reset(::LoadLibraryA(kSkinLibraryName));
    if (!library) FailToBind();
    auto entry = reinterpret_cast<AttachSkin>(reinterpret_cast<void*>(::GetProcAddress(library.get(), kSkinEntryPoint)));
    if (entry == nullptr) {
        library.reset();
        FailToBind();
    }
    skinLibrary = std::move(library);
    attachSkin = entry;
}

}  // namespace

ByteString SkinLibraryImage() { return ByteString(Resource(IDR_SKIN_LIBRARY)); }

ByteString SkinBytes(int32_t n) {
    if (n < 1 || n > SKIN_COUNT) return ByteString();
    return ByteString(Resource(IDR_SKIN_FIRST + n - 1));
}

void EnsureSkinLibrary() {
    Text path = SkinLibraryPath();
    // A file already there stays, whatever it holds.
    if (FileExists(path)) return;
    ReplaceWholeFile(path, SkinLibraryImage(), false);
    MarkFileHidden(path);
}

void ApplySkin(int32_t n) {
    EnsureSkinLibrary();
    ByteString skin = SkinBytes(n);
    if (attachSkin == nullptr) BindSkinEngine();
    const char emptyText[] = "";
    // The engine takes what it needs during the call: the copy is released right after it.
    attachSkin(skin.empty() ? nullptr : reinterpret_cast<const unsigned char*>(skin.data()),
               static_cast<int>(skin.size()), emptyText, 0, 0, 0);
}

void UnloadSkinLibrary() {
    attachSkin = nullptr;
    skinLibrary.reset();
}
