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
bool has_screen(); // a job in the background has none
std::optional<Size> size();

// The modes to give back: those that the keyboard has now, or the ones from last time, since a
// child that was killed may have left its own.
enum class Modes : bool { from_the_user, as_before };

// A job in the background stops here until it is in the foreground. Safe in a signal handler.
void take_keyboard(Modes modes);

// Switches to a screen of our own. True when that had to be done, and so the screen is empty.
bool take_screen();

// Gives back only what was taken, and tells whether that was the keyboard too. The cursor is left
// on a clean row. Safe in a signal handler.
bool give_back();

void send(std::string_view bytes);

// Sends text to the user's own screen.
void print(std::string_view text);

} // namespace platform::posix::terminal
