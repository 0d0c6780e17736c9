// The window thread's message loop, and the pause that keeps processing window events.
#pragma once

#include <windows.h>

#include <cstdint>

// A filter sees every message before it is dispatched (the Esc key, for instance) and returns true
// when it has handled the message itself.
using MessageFilter = bool (*)(const MSG&);
void SetMessageFilter(MessageFilter filter);

// Filters, translates and dispatches one message, exactly as the main loop does.
void DispatchWindowMessage(MSG& message);

// Dispatches every message already waiting. A quit request stays queued for the main loop; the result
// is false when one is waiting.
bool ProcessPendingMessages();

// Runs until the quit request arrives; returns its exit code.
int RunMessageLoop();

// Waits until the object is signalled while dispatching window events, so handlers may run inside it.
// A quit request stays queued and does not end the wait.
void WaitWithEvents(HANDLE object);

// Pauses at least ms milliseconds while dispatching window events, so handlers may run inside it.
// It waits for input between polls rather than spinning.
void DelayWithEvents(int32_t ms);
