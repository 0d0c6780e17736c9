#include "ui/skin_attach.h"

#include <windows.h>

#include <vector>

#include "core/pure/paths.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "resources/texts.h"
#include "ui/window_kit.h"

namespace {

using AttachSkin = int(__stdcall*)(const unsigned char* skin, int length, const char* text, int, int, int);

UniqueModule skinLibrary;
AttachSkin attachSkin = nullptr;

// The engine is only ever written to and loaded from full paths: a relative one would lead to the current
// folder. Each place is empty when it cannot be given by a full path.
Text SkinLibraryBesideProgram() {
    Text path = PathBelow(RunDirectory(), kSkinLibraryName, IsAnsiLeadByte);
    return IsFullPath(path) ? path : Text();
}

// Where the engine goes when the launcher's own folder cannot be written: %LOCALAPPDATA%\Vornex.
Text PerUserSkinFolder() {
    Text local = EnvironmentValue("LOCALAPPDATA");
    return IsFullPath(local) ? PathBelow(local, "Vornex", IsAnsiLeadByte) : Text();
}

Text PerUserSkinLibrary() {
    Text folder = PerUserSkinFolder();
    return folder.empty() ? Text() : PathBelow(folder, kSkinLibraryName, IsAnsiLeadByte);
}

// Renamed into place from a temporary file, so a failed write never leaves a broken library; never over a
// file that is there; hidden.
bool WriteSkinLibrary(const Text& path) {
    if (ReplaceWholeFile(path, SkinLibraryImage(), false) != WriteOutcome::Written) return false;
    MarkFileHidden(path);
    return true;
}

// The engine imports only Windows' own libraries. Where Windows can be told so, they come from the system
// folder alone; before that (Windows 7 without its loader update), from the engine's folder and then the
// system's, never from the current folder or PATH.
DWORD EngineImportSearch() {
    static const bool searchFlagsKnown =
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "AddDllDirectory") != nullptr;
    return searchFlagsKnown ? LOAD_LIBRARY_SEARCH_SYSTEM32 : LOAD_WITH_ALTERED_SEARCH_PATH;
}

std::string_view Resource(int id) {
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (found == nullptr) return {};
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return std::string_view(static_cast<const char*>(data), ::SizeofResource(nullptr, found));
}

// The box names every place that was tried.
[[noreturn]] void FailToBind(const std::vector<Text>& places) {
    std::wstring message = OwnText(JoinText(kSkinBindingErrorText, "\r\n\r\n", kSkinPlacesLookedInText));
    for (const Text& place : places) message += L"\r\n" + WideFromAnsi(place);
    ShowErrorBox(message);
    ::ExitProcess(static_cast<UINT>(-1));
}

// Loads the library by full path only, beside the executable first, then the per-user copy (never by its
// bare name, which Windows would look for in the current folder and on PATH), and finds its entry point.
void BindSkinEngine() {
    std::vector<Text> places;
    for (Text place : {SkinLibraryBesideProgram(), PerUserSkinLibrary()}) {
        if (!place.empty()) places.push_back(place);
    }
    UniqueModule library;
    for (const Text& place : places) {
        library.reset(::LoadLibraryExA(place.c_str(), nullptr, EngineImportSearch()));
        if (library) break;
    }
    if (!library) FailToBind(places);
    auto entry =
        reinterpret_cast<AttachSkin>(reinterpret_cast<void*>(::GetProcAddress(library.get(), kSkinEntryPoint)));
    if (entry == nullptr) {
        library.reset();
        FailToBind(places);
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
    // A file already there stays, whatever it holds.
    if (Text beside = SkinLibraryBesideProgram();
        !beside.empty() && (FileExists(beside) || WriteSkinLibrary(beside))) {
        return;
    }
    Text perUser = PerUserSkinLibrary();
    if (perUser.empty() || FileExists(perUser)) return;
    ::CreateDirectoryA(PerUserSkinFolder().c_str(), nullptr);
    WriteSkinLibrary(perUser);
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
