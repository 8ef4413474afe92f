#include "editor/registry/command_registry.h"

#include "editor/registry/bindings.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/screen/screen_driver.h"
#include "editor/state.h"

#include <algorithm>
#include <vector>

namespace vexel {
namespace {

std::span<const COMMANDNAME> command_name_table;
std::vector<COMMANDNAME> rows_by_name;

const OnReset reset{restore(command_name_table, rows_by_name)};

// Null for a command that has no name.
const COMMANDNAME* row_of(Command handler)
{
    const auto row = std::ranges::find(command_name_table, handler, &COMMANDNAME::handler);
    return row == command_name_table.end() ? nullptr : &*row;
}

} // namespace

void install_command_table(std::span<const COMMANDNAME> rows)
{
    command_name_table = rows;
    // Every line of a script looks a name up, and the table's own order is not quite sorted.
    rows_by_name.assign(rows.begin(), rows.end());
    std::ranges::sort(rows_by_name, {}, &COMMANDNAME::name);
}

std::span<const COMMANDNAME> command_names()
{
    return command_name_table;
}

Command name_to_handler(std::string_view name)
{
    const auto row = std::ranges::lower_bound(rows_by_name, name, {}, &COMMANDNAME::name);
    return row != rows_by_name.end() && row->name == name ? row->handler : nullptr;
}

std::string_view handler_to_name(Command handler)
{
    const COMMANDNAME* row = row_of(handler);
    return row ? row->name : "";
}

Status invoke_command(Command handler, bool f, int n)
{
    // Every key and hook comes here, and only under -r or in VIEW mode need the row be found.
    const COMMANDNAME* row = restricted_mode || in_view_mode() ? row_of(handler) : nullptr;
    const Flags guards = row ? row->guards : 0;
    if ((guards & REFUSED_WHEN_RESTRICTED) && restricted_mode)
        return refuse_when_restricted();
    if ((guards & REFUSED_IN_VIEW) && in_view_mode())
        return refuse_in_view_mode();
    return handler(f, n);
}

bool run_key_binding(KeyCode key, bool f, int n)
{
    if (const Command handler = key_to_handler(key)) {
        current_command_flags = 0;
        invoke_command(handler, f, n);
        previous_command_flags = current_command_flags;
        return true;
    }
    if (key >= ' ' && key <= 0xFF)
        return false;
    terminal_ops.sound_beep();
    message_printf("[Key not bound]");
    previous_command_flags = current_command_flags = 0;
    return true;
}

} // namespace vexel
