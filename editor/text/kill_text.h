// The text most recently killed or copied, with each line end as a newline.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Every killing command starts with this, so that kills in a row gather in one kill text.
void begin_kill();

// False without memory; what fitted stays.
bool killed_text_append(std::string_view text);

// The start of the kill text, at least as much of it as a value can hold.
std::string_view killed_text_start();

// At dot, as insert_text() does.
Status insert_killed_text();

} // namespace vexel
