#include "core/win32/elevation.h"

#include <objbase.h>
#include <shellapi.h>

#include "core/win32/environment.h"
#include "core/win32/message_loop.h"
#include "core/win32/system_library.h"
#include "core/win32/unique_handle.h"

namespace {

// shell32 and ole32 are needed only here and would cost every start tens of milliseconds under Wine: they
// are loaded on first use, from the system folder, and stay loaded (the shell may leave threads of its own
// running).
FARPROC SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadSystemLibrary(library);
    return module == nullptr ? nullptr : ::GetProcAddress(module, name);
}

template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(SystemFunction(library, name)));
}

using ShellExecuteFunction = BOOL WINAPI(SHELLEXECUTEINFOA*);
using InitializeComFunction = HRESULT WINAPI(void*, DWORD);
using UninitializeComFunction = void WINAPI();

// What the starting thread needs and what it hands back.
struct ElevatedStart {
    Text program;
    Text arguments;
    HWND owner = nullptr;
    ShellExecuteFunction* shellExecute = nullptr;
    InitializeComFunction* initializeCom = nullptr;
    UninitializeComFunction* uninitializeCom = nullptr;
    bool ended = false;
    DWORD exitCode = 0;
};

// ShellExecuteEx returns only when the prompt has been answered, so it runs on a thread of its own while
// the window thread keeps dispatching events.
DWORD WINAPI StartAndWait(void* context) {
    ElevatedStart& start = *static_cast<ElevatedStart*>(context);
    // The shell may pass the start on to extensions that need COM on the calling thread.
    HRESULT com = start.initializeCom(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = start.owner;
    info.lpVerb = "runas";
    info.lpFile = start.program.c_str();
    info.lpParameters = start.arguments.c_str();
    info.nShow = SW_HIDE;
    if (start.shellExecute(&info) && info.hProcess != nullptr) {
        UniqueHandle process(info.hProcess);
        ::WaitForSingleObject(process.get(), INFINITE);
        start.ended = ::GetExitCodeProcess(process.get(), &start.exitCode) != FALSE;
    }
    if (SUCCEEDED(com)) start.uninitializeCom();
    return 0;
}

}  // namespace

std::optional<uint32_t> RunElevatedCopy(const Text& arguments, HWND owner) {
    ElevatedStart start;
    start.program = ProgramPath();
    start.arguments = arguments;
    start.owner = owner;
    start.shellExecute = SystemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteExA");
    start.initializeCom = SystemFunction<InitializeComFunction>(L"ole32.dll", "CoInitializeEx");
    start.uninitializeCom = SystemFunction<UninitializeComFunction>(L"ole32.dll", "CoUninitialize");
    if (start.program.empty() || !start.shellExecute || !start.initializeCom || !start.uninitializeCom) {
        return std::nullopt;
    }
    UniqueHandle thread(::CreateThread(nullptr, 0, StartAndWait, &start, 0, nullptr));
    if (!thread) return std::nullopt;
    WaitWithEvents(thread.get());
    if (!start.ended) return std::nullopt;
    return start.exitCode;
}
