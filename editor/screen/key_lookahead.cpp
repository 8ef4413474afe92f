/*
 * Hands out keys through a one-key slot that a waiting check may fill and the next fetch empties
 * before reading the console, and ends the program with status 1 when a read yields nothing.
 */
#include "editor/screen/key_lookahead.h"

#include "editor/scope.h"
#include "editor/screen/screen_driver.h"
#include "platform/dos.h"
#include "platform/video.h"

namespace vexel {

MacroState key_macro_state = MACRO_STOPPED;

namespace {

// Optional rather than a zero marker, because 0 is a real byte: it opens an extended key.
std::optional<std::uint8_t> pending_key;
std::string end_of_input_cause;

const OnReset reset{restore(pending_key, end_of_input_cause, key_macro_state)};

// Whoever ran the editor without a keyboard is told what it was waiting with, or why.
[[noreturn]] void end_for_lack_of_input()
{
    if (!end_of_input_cause.empty())
        platform::dos::exit(1, "vexel: " + end_of_input_cause);
    // The message line is read back from the screen, so a prompt still standing there becomes the
    // reason.
    const std::string message = platform::video::row_text(terminal_ops.last_row);
    platform::dos::exit(1, "vexel: input ended" +
                               (message.empty() ? " before an exit command" : ": " + message));
}

} // namespace

void blame_end_of_input_on(std::string_view cause)
{
    if (end_of_input_cause.empty())
        end_of_input_cause = cause;
}

int os_fetch_key()
{
    if (const std::optional<std::uint8_t> key = std::exchange(pending_key, std::nullopt))
        return *key;
    platform::video::present(); // the user must see what they are answering
    const std::optional<std::uint8_t> key = platform::dos::read_console();
    if (!key)
        end_for_lack_of_input();
    return *key;
}

bool key_macro_playing()
{
    return key_macro_state == MACRO_PLAYING;
}

bool os_key_waiting()
{
    // A key already held is not polled over, so repeated checks keep the same one.
    if (!pending_key)
        pending_key = platform::dos::poll_console();
    return pending_key.has_value();
}

} // namespace vexel
