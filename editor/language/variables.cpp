/*
 * Keeps the user variables in one table and reaches the editor's own through their lookup. Reading
 * an unknown name gives ERROR_VALUE. set_variable first resolves the reference to one of the two
 * kinds, then gets the value, then assigns it.
 */
#include "editor/language/variables.h"

#include "editor/input/prompt.h"
#include "editor/language/arguments.h"
#include "editor/language/editor_variables.h"
#include "editor/language/tokens.h"
#include "editor/language/trace.h"
#include "editor/language/values.h"
#include "editor/numbers.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "editor/text/heap_text.h"

#include <algorithm>
#include <deque>

namespace vexel {
namespace {

constexpr std::size_t MAX_USER_VARIABLES = 255;
constexpr std::size_t MAX_NAME_LENGTH = 10;
constexpr std::size_t MAX_TYPED_REFERENCE_LENGTH = 9; // '%' and a name: one fewer than from text

struct USERVARIABLE {
    std::string name;
    HeapText value;
};

// Adding at the end of a deque leaves its elements in place, so a pointer to a variable stays good
// if more are added before its value is assigned.
std::deque<USERVARIABLE> user_variable_table;

void clear_user_variables()
{
    user_variable_table.clear();
}

const OnReset reset{clear_user_variables};

// One of the two, or neither when the reference names no variable.
struct VARIABLEREF {
    USERVARIABLE* user = nullptr;
    const EditorVariable* editor = nullptr;
};

USERVARIABLE* find_user_variable(std::string_view name)
{
    const auto slot = std::ranges::find(user_variable_table, name, &USERVARIABLE::name);
    return slot == user_variable_table.end() ? nullptr : &*slot;
}

// Null for an empty name, and for a new one when the table is full.
USERVARIABLE* find_or_make_user_variable(std::string_view name)
{
    USERVARIABLE* variable = find_user_variable(name);
    if (!variable && !name.empty() && user_variable_table.size() < MAX_USER_VARIABLES) {
        variable = &user_variable_table.emplace_back();
        variable->name = name;
    }
    return variable;
}

// Leaves in `reference` what it stands for once every "&ind" is followed.
VARIABLEREF resolve_variable_reference(std::string& reference)
{
    // The fetched text may start with "&ind" again, hence a loop.
    while (reference.starts_with("&ind"))
        reference = fetch_argument_value();

    if (reference.starts_with('%'))
        return {.user = find_or_make_user_variable(reference.substr(1, MAX_NAME_LENGTH))};
    if (reference.starts_with('$'))
        return {.editor = find_editor_variable(reference.substr(1))};
    // Any other function cannot be set. It is cut to '&' and three characters for the caller's
    // message.
    if (reference.starts_with('&'))
        reference = reference.substr(0, 4);
    return {};
}

// One of the two pointers must be set; set_variable checks that first.
Status assign_variable(VARIABLEREF variable, std::string_view value)
{
    if (variable.editor)
        return variable.editor->set(value);
    char* room = variable.user->value.reserve(value.size());
    // Without room nothing is copied, and the status tells of the failure.
    if (room)
        std::ranges::copy(value, room);
    return status_of(room != nullptr);
}

} // namespace

std::string get_user_variable(std::string_view name)
{
    // `set` cuts a name together with its '%', and one that comes through "&ind" without it.
    for (const std::size_t length : {name.size(), MAX_NAME_LENGTH - 1, MAX_NAME_LENGTH}) {
        // After "set %abcdefghijkl" the variable is "abcdefghi", and through "&ind" it is
        // "abcdefghij". Reading the long name tries it in full, then at 9 characters, then at 10.
        // A length past the end gives the whole name again.
        if (const USERVARIABLE* variable = find_user_variable(name.substr(0, length)))
            return std::string(variable->value.get().value_or(ERROR_VALUE));
    }
    return ERROR_VALUE;
}

std::string get_editor_variable(std::string_view name)
{
    const EditorVariable* variable = find_editor_variable(name);
    return variable ? variable->get() : ERROR_VALUE;
}

// The reference is resolved before the value is read, so a bad name fails without asking for one.
// It also means that a new user variable stays in the table, without a value, when the value
// prompt does not succeed.
Status set_variable(bool f, int n)
{
    // From command text the name is the token itself, not its value.
    Reply reference = executing_command_line
                          ? Reply{TRUE, split_token().substr(0, MAX_NAME_LENGTH)}
                          : prompt_reply("Variable to set: ", MAX_TYPED_REFERENCE_LENGTH);
    if (reference.status != TRUE)
        return reference.status;
    const VARIABLEREF variable = resolve_variable_reference(reference.text);
    if (!variable.user && !variable.editor)
        return fail("%%No such variable as '%s'", reference.text);

    // A numeric argument is itself the value, and nothing is asked.
    const Reply value = f ? Reply{TRUE, int_to_text(n)} : prompt_reply("Value: ", MAX_VALUE_LENGTH);
    if (value.status != TRUE)
        return value.status;

    const Status status = assign_variable(variable, value.text);
    // The assignment is already done here, so the abort key makes the command fail but does not
    // undo it. Setting %x to 5 shows "(((TRUE:%x:5)))".
    if (macro_debug &&
        !trace_and_wait(format_message("(((%s:%s:%s)))", bool_to_text(status != FALSE),
                                       reference.text, value.text)))
        return FALSE;
    return status;
}

} // namespace vexel
