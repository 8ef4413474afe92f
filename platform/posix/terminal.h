// The user's terminal: borrowing its keyboard and screen, and giving them back as they were.
// Either may be missing, and the calls for a missing one do nothing.
#pragma once

#include "platform/host.h"

#include <optional>
#include <string_view>

namespace platform::posix::terminal {

// Finds the terminal and takes its keyboard.
void open();

bool has_keyboard();
bool has_screen();
std::optional<Size> size();

void take_keyboard();

// Switches to a screen of our own. True when that had to be done, and so the screen is empty.
bool take_screen();

// Safe in a signal handler.
void give_back();

void send(std::string_view bytes);

} // namespace platform::posix::terminal
