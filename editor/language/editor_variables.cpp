/*
 * Ties the name of each $ variable to a function that reads it as text and one that sets it.
 * find_editor_variable searches the table, and its caller then uses get or set. Plain settings
 * come from the setting template, where the type of the variable picks the text_of and assign
 * overloads; the rest have functions of their own, some of which run a command through the
 * registry. Reading and setting $target share saved_command_flags, so the order of the two
 * matters.
 */
#include "editor/language/editor_variables.h"

#include "editor/edit/deletion.h"
#include "editor/edit/insertion.h"
#include "editor/edit/motion.h"
#include "editor/edit/position_report.h"
#include "editor/files/file_names.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/language/command_line.h"
#include "editor/language/functions.h"
#include "editor/language/trace.h"
#include "editor/language/values.h"
#include "editor/numbers.h"
#include "editor/registry/command_registry.h"
#include "editor/scope.h"
#include "editor/screen/key_lookahead.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/screen/screen_driver.h"
#include "editor/search/search.h"
#include "editor/text/buffer.h"
#include "editor/text/editing.h"
#include "editor/text/file_tie.h"
#include "editor/text/kill_text.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "editor/windows/screen_size.h"
#include "editor/windows/window_commands.h"
#include "platform/heap.h"

#include <algorithm>

namespace vexel {
namespace {

using Value = std::string_view;

// Scripts may set these two, but a terminal has neither snow to avoid nor a palette to load.
bool flicker_flag = false;
std::string palette_text;
constexpr std::size_t MAX_PALETTE_LENGTH = 48;

// Filled when $target is read and used when it is set, which carries the flags across the commands
// in between.
Flags saved_command_flags = 0;

const OnReset reset{restore(flicker_flag, palette_text, saved_command_flags)};

void assign(bool& setting, Value value)
{
    setting = text_to_bool(value);
}

void assign(std::string& setting, Value value)
{
    setting = value;
}

// A bool is integral too, but the plain overload above wins over a template, so it is still read
// as a truth value. A setting narrower than int keeps only the low bits.
void assign(std::integral auto& setting, Value value)
{
    setting = text_to_int(value);
}

std::string text_of(bool setting)
{
    return bool_to_text(setting);
}

// Text has to arrive as a string or a view: a char pointer would convert to bool first and pick
// the overload above.
std::string text_of(std::string_view setting)
{
    return std::string(setting);
}

std::string text_of(std::integral auto setting)
{
    return int_to_text(setting);
}

// A variable that is a plain view of one setting.
template <auto& Setting>
constexpr EditorVariable setting(std::string_view name)
{
    // Setting is a template argument, so the lambdas capture nothing and can become the plain
    // function pointers of EditorVariable.
    return {name, [] { return text_of(Setting); },
            [](Value value) {
                assign(Setting, value);
                return TRUE;
            }};
}

// Through the registry, as the command's name would run it.
template <Command Run>
Status by_command(Value value)
{
    // The argument counts as given even when the value is 0 or no number at all, so the command
    // does not fall back on what it does without one.
    return invoke_command(Run, true, text_to_int(value));
}

Status read_only(Value)
{
    // Setting one of these variables changes nothing, yet reports success.
    return TRUE;
}

Status show_on_mode_line()
{
    active_window->update_flags |= UPD_MODE_LINE;
    return TRUE;
}

Status set_buffer_name(Value value)
{
    active_buffer->buffer_name = value.substr(0, MAX_BUFFER_NAME_LENGTH);
    return show_on_mode_line();
}

// This names a file as change-file-name does, and -r refuses it as it refuses that.
Status set_file_name(Value value)
{
    // Tested before the name is looked at, so a bad name is refused for the mode and not for its
    // spelling.
    if (restricted_mode)
        return refuse_when_restricted();
    if (check_file_name(value) != TRUE)
        return FALSE;
    give_file_name(*active_buffer, std::string(value));
    return show_on_mode_line();
}

Status set_buffer_modes(Value value)
{
    assign(active_buffer->buffer_modes, value);
    return show_on_mode_line();
}

Status set_global_modes(Value value)
{
    assign(global_modes, value);
    return TRUE;
}

Status set_palette(Value value)
{
    // A longer text is cut to 48 characters without an error.
    palette_text = value.substr(0, MAX_PALETTE_LENGTH);
    return TRUE;
}

Status set_fence_pause(Value value)
{
    assign(terminal_ops.fence_pause, value);
    return TRUE;
}

Status set_window_row(Value value)
{
    // Dot moves by the difference between the wanted row and its own: at row 5, a value of 8 asks
    // for 3 lines and a value of 2 for -3.
    return next_line(true, wrap16(text_to_int(value) - window_dot_row()));
}

// Saving $target and setting it back also brings back whether line motions keep to it.
std::string get_target()
{
    // While a command line runs, run_command_line has already moved the flags of the command
    // before it to previous_command_flags and cleared the current ones.
    saved_command_flags = previous_command_flags;
    return text_of(target_column);
}

Status set_target(Value value)
{
    assign(target_column, value);
    // As the current flags they become the previous flags of the next command line. Without this
    // the column would be set, but the next line motion would not know that it should keep to it.
    current_command_flags = saved_command_flags;
    return TRUE;
}

std::string killed_text_value()
{
    const std::string_view text = killed_text_start();
    // The value ends at the first zero byte. When there is none, find gives npos and the whole
    // text is taken.
    return text_of(text.substr(0, text.find('\0')));
}

// Of the variables that set sets, only this and $line change the text, so set's row has no guard.
Status replace_character_at_dot(Value value)
{
    if (in_view_mode())
        return refuse_in_view_mode();
    const int code = text_to_int(value);
    // A line end already stands here, so deleting it and putting in another would change nothing.
    if (code == '\n' && at_line_end(dot()))
        return TRUE;
    // At the end of the buffer there is no character to delete, so the new one is only inserted.
    if (!at_buffer_end(dot()) && delete_text_at_dot(1, Save::no) != TRUE)
        return FALSE;
    const Status status = code == '\n' ? insert_line_break() : linsert(1, static_cast<char>(code));
    // Inserting leaves dot behind the new character. The step back puts dot on it, so that reading
    // $curchar gives what was just set.
    return status == TRUE ? backward_character(false, 1) : status;
}

std::string current_line_text()
{
    return text_of(dot().line->text());
}

// The old text is killed as the command kills it, guards and all. Dot ends on the last line of the
// new text.
Status replace_current_line_text(Value value)
{
    // Asked before the kill and the insertion, since both can change which line is the last.
    const bool was_last = is_last_line(dot().line);
    // The kill runs from dot to the end of the line, so dot must be at the start for the whole
    // line to go.
    dot().offset = 0;
    if (invoke_command(kill_to_end_of_line, true, 1) != TRUE || insert_text(value) != TRUE)
        return FALSE;

    // Text typed at the end of the buffer brings its own line end.
    if (was_last && !at_buffer_end(dot()))
        step_dot(FORWARD);
    else if (insert_line_break() != TRUE)
        return FALSE;
    // In both cases dot is now on the line below the new text, so one line up is the last line of
    // it.
    previous_line(true, 1);
    return TRUE;
}

// clang-format off
constexpr EditorVariable EDITOR_VARIABLES[] = {
    setting<fill_limit>("fillcol"),
    setting<flicker_flag>("flicker"),
    setting<macro_debug>("debug"),
    setting<previous_command_status>("status"),
    setting<asave_interval>("asave"),
    setting<asave_countdown>("acount"),
    setting<last_raw_key>("lastkey"),
    setting<show_messages>("discmd"),
    setting<echo_input>("disinp"),
    setting<random_seed>("seed"),
    setting<search_pattern>("search"),
    setting<replace_pattern>("replace"),

    {"pagelen",  [] { return text_of(terminal_ops.last_row + 1); }, by_command<change_screen_size>},
    {"curwidth", [] { return text_of(terminal_ops.columns); }, by_command<change_screen_width>},
    {"sres",     [] { return text_of(screen_type_name()); },
                 [](Value value) { return terminal_ops.set_resolution(value); }},
    {"palette",  [] { return palette_text; }, set_palette},
    {"tpause",   [] { return text_of(terminal_ops.fence_pause); }, set_fence_pause},
    {"wline",    [] { return text_of(active_window->text_rows); }, by_command<resize_window>},
    {"cwline",   [] { return text_of(window_dot_row()); }, set_window_row},

    {"cbufname", [] { return active_buffer->buffer_name; }, set_buffer_name},
    {"cfname",   [] { return active_buffer->file.name; }, set_file_name},
    {"cmode",    [] { return text_of(wrap16(active_buffer->buffer_modes)); }, set_buffer_modes},
    {"gmode",    [] { return text_of(wrap16(global_modes)); }, set_global_modes},

    {"curline",  [] { return text_of(current_line_number()); }, by_command<goto_line>},
    {"curcol",   [] { return text_of(display_column(dot())); },
                 [](Value value) { return move_to_display_column(text_to_int(value)); }},
    {"curchar",  [] { return text_of(code_of(char_at(dot()))); }, replace_character_at_dot},
    {"line",     current_line_text, replace_current_line_text},
    {"target",   get_target, set_target},

    {"lwidth",   [] { return text_of(dot().line->line_used); }, read_only},
    {"match",    [] { return text_of(found_text().value_or("").substr(0, MAX_VALUE_LENGTH)); }, read_only},
    {"kill",     killed_text_value, read_only},
    {"pending",  [] { return text_of(os_key_waiting()); }, read_only},
    {"ram",      [] { return text_of(platform::heap::memory_in_use() / 1024); }, read_only},
    {"progname", [] { return text_of(PROGRAM_NAME); }, read_only},
    {"version",  [] { return text_of(VERSION); }, read_only},
};
// clang-format on

} // namespace

const EditorVariable* find_editor_variable(std::string_view name)
{
    // Names match exactly, case included. The table lasts as long as the program, so the pointer
    // may be kept.
    const auto* variable = std::ranges::find(EDITOR_VARIABLES, name, &EditorVariable::name);
    return variable == std::end(EDITOR_VARIABLES) ? nullptr : variable;
}

} // namespace vexel
