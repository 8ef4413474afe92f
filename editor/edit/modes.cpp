/*
 * Adds and removes modes and sets colours, for the active buffer and window or globally. The four
 * commands differ only in the Change and Reach they pass to change_mode_or_colour, which prompts
 * for a name and looks it up among the colours and then the modes. Modes are kept as bits in a set
 * of flags, whereas a colour replaces the one before it.
 */
#include "editor/edit/modes.h"

#include "editor/characters.h"
#include "editor/input/prompt.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "editor/text/window.h"

#include <algorithm>

namespace vexel {
namespace {

// The place in this table is converted straight to a Colour, so the order has to agree with that
// type.
constexpr std::string_view COLOUR_NAMES[] = {"BLACK", "RED",     "GREEN", "YELLOW",
                                             "BLUE",  "MAGENTA", "CYAN",  "WHITE"};

enum class Change : bool { add, remove };
enum class Reach : bool { local, global };

void set_colour(Colour colour, bool foreground, Reach reach)
{
    if (reach == Reach::global)
        (foreground ? global_foreground : global_background) = colour;
    else
        (foreground ? active_window->foreground_colour : active_window->background_colour) = colour;
    active_window->update_flags |= UPD_COLOURS;
}

void change_mode(Flags bit, Change change, Reach reach)
{
    // A reference, so that one assignment serves both the global flags and the buffer's own.
    Flags& modes = reach == Reach::global ? global_modes : active_buffer->buffer_modes;
    modes = change == Change::add ? modes | bit : modes & ~bit;
    mark_all_mode_lines();
}

// A colour that is typed with a capital is the foreground.
Status change_mode_or_colour(Change change, Reach reach)
{
    const Reply reply =
        prompt_reply(format_message("%s to %s: ", reach == Reach::global ? "Global mode" : "Mode",
                                    change == Change::add ? "add" : "delete"),
                     MAX_REPLY_LENGTH);
    if (reply.status != TRUE)
        return reply.status;

    // The lookup ignores case, but the answer itself is kept for its first letter: "Red" sets the
    // foreground and "red" the background.
    const std::string name = upper_case(reply.text);
    const auto* colour = std::ranges::find(COLOUR_NAMES, name);
    const auto* mode = std::ranges::find(MODES, name, &Mode::name);
    // A match also means that the answer isn't empty, so it has a first character to test.
    if (colour != std::end(COLOUR_NAMES))
        set_colour(static_cast<Colour>(colour - COLOUR_NAMES), is_upper(reply.text[0]), reach);
    else if (mode != std::end(MODES))
        change_mode(mode->bit, change, reach);
    else
        return fail("No such mode!");
    erase_message_line();
    return TRUE;
}

} // namespace

Status add_mode(bool, int)
{
    return change_mode_or_colour(Change::add, Reach::local);
}

Status delete_mode(bool, int)
{
    return change_mode_or_colour(Change::remove, Reach::local);
}

Status add_global_mode(bool, int)
{
    return change_mode_or_colour(Change::add, Reach::global);
}

Status delete_global_mode(bool, int)
{
    return change_mode_or_colour(Change::remove, Reach::global);
}

} // namespace vexel
