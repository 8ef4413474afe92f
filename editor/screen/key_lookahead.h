// The keyboard, with one key of look-ahead so that asking for a waiting key never loses it.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexel {

// A byte; an extended key is 0 and then its scan code. When input has ended, so does the editor.
int os_fetch_key();
bool os_key_waiting();

// When input ends, the first cause given is said in place of what the screen showed.
void blame_end_of_input_on(std::string_view cause);

// The keyboard records and plays its macro; while one plays, the display need not keep up.
enum MacroState : std::uint8_t { MACRO_STOPPED, MACRO_PLAYING, MACRO_RECORDING };
extern MacroState key_macro_state;

bool key_macro_playing();

} // namespace vexel
