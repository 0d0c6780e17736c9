// The path field 编辑框1 of the main window: the client's install directory.
#pragma once

#include "core/text.h"

// The field's current text; empty when the field has none (or the window is gone).
Text PathFieldText();

// Stores the text, then raises the text-changed event exactly once, also when the text is unchanged.
void SetPathFieldText(const Text& text);
