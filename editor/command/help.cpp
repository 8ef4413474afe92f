#include "editor/command/help.h"

#include "editor/files/file_search.h"
#include "editor/files/reading.h"
#include "editor/input/key_names.h"
#include "editor/input/prompt.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "editor/text/buffer.h"
#include "editor/text/line.h"
#include "editor/text/window.h"
#include "editor/windows/buffer_commands.h"
#include "editor/windows/buffer_list.h"
#include "editor/windows/window_commands.h"

namespace vexel {
namespace {

constexpr std::string_view HELP_FILE = "vexel.hlp";
constexpr std::size_t KEY_COLUMN = 25;

// Not found by its name, which the user may give to another buffer.
BufferHandle binding_list;

bool list_command(EDITBUFFER& list, const COMMANDNAME& command)
{
    std::string line(command.name);
    for (const KEYBINDING& binding : key_bindings()) {
        if (binding.handler != command.handler)
            continue;
        line.resize(std::max(line.size(), KEY_COLUMN), ' ');
        if (!add_line_before(list.header_line, line + key_code_to_name(binding.key)))
            return false;
        line.clear();
    }
    return line.empty() || add_line_before(list.header_line, line);
}

bool list_commands(EDITBUFFER& list, std::string_view match)
{
    for (const COMMANDNAME& command : command_names()) {
        if (command.name.find(match) != std::string_view::npos && !list_command(list, command))
            return false;
    }
    return list.first_line()->is_header || add_line_before(list.header_line, "");
}

// Known by whose file it holds: a buffer of the user's may have the help file's name.
EDITBUFFER* help_buffer()
{
    for (EDITBUFFER& buffer : all_buffers()) {
        if (buffer.file.owner == Owner::help)
            return &buffer;
    }
    return nullptr;
}

// Lists the commands whose name holds `match`.
Status fill_binding_list(std::string_view match)
{
    if (split_current_window(false, 1) != TRUE)
        return FALSE;
    // Unlike the buffer list, a buffer of the user's from the start, listed and asked about.
    EDITBUFFER* list = own_listing_buffer(binding_list, "Binding list", Owner::user);
    if (!list)
        return fail("Can not display binding list");
    clear_buffer(*list);

    message_printf("[Building binding list]");
    const bool complete = list_commands(*list, match);
    list->buffer_modes = VIEW;
    switch_window_to(*active_window, *list);
    rewind_windows_on(*list);
    if (complete)
        show_message("");
    return status_of(complete);
}

} // namespace

Status help(bool, int)
{
    EDITBUFFER* buffer = help_buffer();
    const std::optional<std::string> path =
        buffer ? std::nullopt : search_file_paths(HELP_FILE, Home::skipped);
    if (!buffer && !path)
        return fail("[Help file is not online]");
    if (split_current_window(false, 1) != TRUE)
        return FALSE;

    Visit visit{TRUE, {}};
    if (path) {
        visit = select_file_buffer(*path, {.owner = Owner::help});
    } else {
        visit.buffer = BufferHandle(*buffer);
        show_buffer_in_window(*buffer);
    }
    buffer = visit.buffer.get();
    if (visit.status != TRUE || !buffer)
        return FALSE;
    // A file of the user's that the search found is shown as the user left it.
    if (buffer->file.owner == Owner::help)
        buffer->buffer_modes |= VIEW;
    mark_all_mode_lines();
    return TRUE;
}

Status describe_bindings(bool, int)
{
    return fill_binding_list("");
}

Status apropos(bool, int)
{
    const Reply match = prompt_reply("Apropos string: ", MAX_REPLY_LENGTH);
    return match.status == TRUE ? fill_binding_list(match.text) : match.status;
}

} // namespace vexel
