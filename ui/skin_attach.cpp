#include "ui/skin_attach.h"

#include <windows.h>

#include <vector>

#include "core/pure/paths.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/system_library.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "resources/texts.h"
#include "skin/skin_engine.h"
#include "ui/window_kit.h"

namespace {

// The export's type is the engine's own declaration: a 32-bit __stdcall callee removes its arguments itself,
// so a type that drifted from it would unbalance the stack of every call, and only in the 32-bit product.
using AttachSkin = decltype(&SkinH_AttachRes);

UniqueModule skinLibrary;
AttachSkin attachSkin = nullptr;

// The engine is only ever written to and loaded from full paths: a relative one would lead to the current
// folder. Each place is empty when it cannot be given by a full path.
Text SkinLibraryBesideProgram() {
    Text path = PathBelow(RunDirectory(), kSkinLibraryName, IsAnsiLeadByte);
    return IsFullPath(path) ? path : Text();
}

// Where the engine goes when no engine of ours can be had beside the launcher: %LOCALAPPDATA%\Vornex.
Text PerUserSkinLibrary() {
    Text folder = LauncherDataFolder();
    return folder.empty() ? Text() : PathBelow(folder, kSkinLibraryName, IsAnsiLeadByte);
}

std::string_view Resource(int id) {
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (found == nullptr) return {};
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return std::string_view(static_cast<const char*>(data), ::SizeofResource(nullptr, found));
}

std::string_view CarriedEngine() { return Resource(IDR_SKIN_LIBRARY); }

// Written only where no file of that name is (never over one, whatever it holds), from a temporary file
// renamed into place so that a failed write never leaves a broken library; hidden.
void WriteEngineIfMissing(const Text& path) {
    if (FileExists(path) || !EnsureFolder(DirectoryOfPath(path, IsAnsiLeadByte))) return;
    if (WriteWholeFile(path, CarriedEngine(), false) == WriteOutcome::Written) MarkFileHidden(path);
}

// The engine at this place, written there when missing, and loaded only when the file holds exactly the
// engine this exe carries. The file is held from before the comparison until it is loaded, so that nobody can
// change, rename or delete it in between. A file that is not ours is left as it is and never loaded.
UniqueModule LoadCarriedEngine(const Text& path) {
    if (CarriedEngine().empty()) return UniqueModule();
    WriteEngineIfMissing(path);
    UniqueFile held = OpenHeldForReading(path);
    if (!held || !FileHoldsExactly(held.get(), CarriedEngine())) return UniqueModule();
    return UniqueModule(LoadLibraryByFullPath(WideFromAnsi(path).c_str()));
}

// The box names every place that was tried.
[[noreturn]] void FailToBind(const std::vector<Text>& places) {
    std::wstring message = OwnText(JoinText(kSkinBindingErrorText, "\r\n\r\n", kSkinPlacesLookedInText));
    for (const Text& place : places) message += L"\r\n" + WideFromAnsi(place);
    ShowErrorBox(message);
    ::ExitProcess(static_cast<UINT>(-1));
}

// Our engine, beside the executable first, then the per-user copy, and its entry point.
void BindSkinEngine() {
    std::vector<Text> places;
    for (Text place : {SkinLibraryBesideProgram(), PerUserSkinLibrary()}) {
        if (!place.empty()) places.push_back(place);
    }
    for (const Text& place : places) {
        UniqueModule library = LoadCarriedEngine(place);
        const auto entry = library ? reinterpret_cast<AttachSkin>(
                                         reinterpret_cast<void*>(::GetProcAddress(library.get(), kSkinEntryPoint)))
                                   : nullptr;
        if (entry == nullptr) continue;
        skinLibrary = std::move(library);
        attachSkin = entry;
        return;
    }
    FailToBind(places);
}

}  // namespace

ByteString SkinBytes(int32_t n) {
    if (n < 1 || n > SKIN_COUNT) return ByteString();
    return ByteString(Resource(IDR_SKIN_FIRST + n - 1));
}

void ApplySkin(int32_t n) {
    if (attachSkin == nullptr) BindSkinEngine();
    ByteString skin = SkinBytes(n);
    const char emptyText[] = "";
    // The engine takes what it needs during the call: the copy is released right after it.
    attachSkin(skin.empty() ? nullptr : reinterpret_cast<const unsigned char*>(skin.data()),
               static_cast<int>(skin.size()), emptyText, 0, 0, 0);
}

void UnloadSkinLibrary() {
    attachSkin = nullptr;
    skinLibrary.reset();
}
