#include "core/win32/message_loop.h"

namespace {

MessageFilter activeFilter = nullptr;

}  // namespace

void SetMessageFilter(MessageFilter filter) { activeFilter = filter; }

void DispatchWindowMessage(MSG& message) {
    if (activeFilter && activeFilter(message)) return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

bool ProcessPendingMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (message.message == WM_QUIT) return false;
        if (!::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
        if (message.message == WM_QUIT) {
            // Taken by accident between the two peeks: put it back for the main loop.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        DispatchWindowMessage(message);
    }
    return true;
}

int RunMessageLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) DispatchWindowMessage(message);
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : -1;
}

void WaitWithEvents(HANDLE object) {
    for (;;) {
        ProcessPendingMessages();
        // Flags 0, as in the pause below: a quit request left queued does not wake the wait again and again.
        DWORD woken = ::MsgWaitForMultipleObjectsEx(1, &object, INFINITE, QS_ALLINPUT, 0);
        if (woken != WAIT_OBJECT_0 + 1) break;
    }
    ProcessPendingMessages();
}

void DelayWithEvents(int32_t ms) {
    if (ms <= 0) return;
    // Elapsed time in unsigned arithmetic stays right across the tick count's wrap-around.
    const DWORD started = ::GetTickCount();
    const DWORD length = static_cast<DWORD>(ms);
    // One pass empties the queue, messages posted by the handlers it runs included, so the pass made just
    // before the time is read leaves nothing waiting when the pause ends.
    for (;;) {
        ProcessPendingMessages();
        DWORD elapsed = ::GetTickCount() - started;
        if (elapsed > length) break;
        // Flags 0: wake on input that arrived since the last peek, not on a quit request left queued
        // (MWMO_INPUTAVAILABLE would return at once, again and again, while one is waiting).
        ::MsgWaitForMultipleObjectsEx(0, nullptr, length - elapsed + 1, QS_ALLINPUT, 0);
    }
}
