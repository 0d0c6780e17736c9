// Push buttons while the engine draws them: the whole button is painted by the engine, in the state it is in.
// The button keeps its own logic (clicks, keyboard, BN_CLICKED); it only never gets to paint itself.
#pragma once

#include <windows.h>

struct SkinnedWindow;

// Builds the button's state when the engine takes the window on.
void StartPushButton(SkinnedWindow& window);
LRESULT PushButtonMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

// Buttons kept from drawing themselves draw again and show the state they are in now. Runs before a window of
// the engine handles a notification, so that a click's handler never finds its button hidden or stale.
void ShowHeldButtons();
// A button kept from drawing itself draws again, without being painted: for the buttons the engine lets go.
void LetButtonDraw(SkinnedWindow& window);
