// Brackets and their partners.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// After a closing fence was typed, rests the cursor on its partner if that is in the window.
// Does nothing for any other character.
void show_matching_fence(char typed);

Status goto_matching_fence(bool f, int n);

} // namespace vexel
