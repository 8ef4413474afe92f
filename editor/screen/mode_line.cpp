/*
 * Composes the row under a window from its buffer's state, putting the names between two-character
 * bars that mark the active window, adding the file name if there is one, and padding to the
 * screen's width.
 */
#include "editor/screen/mode_line.h"

#include "editor/screen/message_format.h"
#include "editor/screen/screen_driver.h"
#include "editor/state.h"

namespace vexel {
namespace {

std::string mode_names(Flags modes)
{
    std::string names;
    for (const Mode& mode : MODES) {
        if (modes & mode.bit)
            names.append(names.empty() ? "" : " ").append(mode.name);
    }
    return names;
}

} // namespace

std::string build_mode_line(const WINDOW& window)
{
    const EDITBUFFER& buffer = *window.window_buffer;
    const char fill = &window == active_window ? '=' : ' ';
    const std::string bar(2, fill);

    std::string text =
        format_message("%s %s %s (%s) %s %s %s", bar, PROGRAM_NAME, VERSION,
                       mode_names(buffer.buffer_modes), bar, buffer.buffer_name, bar);
    // Overwrites the second bar character, so a changed buffer in the active window starts with
    // "=*".
    if (buffer.buffer_flags & BUF_CHANGED)
        text[1] = '*';
    if (!buffer.file.name.empty())
        text += format_message(" File: %s ", buffer.file.name);
    // Longer text is left uncut.
    if (std::ssize(text) < terminal_ops.columns)
        text.resize(terminal_ops.columns, fill);
    return text;
}

} // namespace vexel
