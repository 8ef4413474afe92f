// The keyboard, with one key of look-ahead so that asking for a waiting key never loses it.
#pragma once

#include <string_view>

namespace vexel {

// A byte; an extended key is 0 and then its scan code. When input has ended, so does the editor.
int os_fetch_key();
bool os_key_waiting();

// When input ends, the first cause given is said in place of what the screen showed.
void blame_end_of_input_on(std::string_view cause);

} // namespace vexel
