#include "editor/input/bindings.h"

#include "editor/command/command_names.h"
#include "editor/command/default_bindings.h"
#include "editor/input/key_names.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/language/tokens.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"

#include <algorithm>
#include <vector>

namespace vexel {
namespace {

constexpr std::size_t MAX_BINDINGS = 255;

std::vector<KEYBINDING> key_binding_table;

template <class Value>
KEYBINDING* find_binding(Value KEYBINDING::*field, Value value)
{
    const auto row = std::ranges::find(key_binding_table, value, field);
    return row == key_binding_table.end() ? nullptr : &*row;
}

void remove_key_binding(KEYBINDING& row)
{
    row = key_binding_table.back();
    key_binding_table.pop_back();
}

// The key that plays this command's part outside the table, for the four that have one.
KeyCode* key_word_of(Command handler)
{
    if (handler == meta_prefix)
        return &meta_prefix_key;
    if (handler == ctlx_prefix)
        return &ctlx_prefix_key;
    if (handler == universal_argument)
        return &repeat_prefix_key;
    return handler == abort_command ? &abort_key : nullptr;
}

KeyCode input_key_for_binding(KeyCode (*read_key)())
{
    take_unseen_message(); // the prompt is answered here, so a repaint need not keep it
    const KeyCode key =
        executing_command_line ? key_name_to_code(fetch_argument_value()) : read_key();
    echo_prompt_text(key_code_to_name(key));
    return key;
}

} // namespace

void install_default_bindings()
{
    key_binding_table.clear();
    key_binding_table.reserve(MAX_BINDINGS);
    for (const auto& [key, command] : DEFAULT_BINDINGS)
        key_binding_table.push_back({key_name_to_code(key), name_to_handler(command)});
}

std::span<const KEYBINDING> key_bindings()
{
    return key_binding_table;
}

Command key_to_handler(KeyCode key)
{
    const KEYBINDING* row = find_binding(&KEYBINDING::key, key);
    return row ? row->handler : nullptr;
}

Status bind_to_key(bool, int)
{
    message_printf(": bind-to-key ");
    const Command handler = read_command_name();
    if (!handler)
        return fail("[No such function]");
    echo_prompt_text(" ");

    // Such a key is read without prefixes, so that ESC or ^X itself can be given.
    KeyCode* key_word = key_word_of(handler);
    const KeyCode key = input_key_for_binding(key_word ? read_folded_key : read_command_key);
    if (key_word) {
        while (KEYBINDING* row = find_binding(&KEYBINDING::handler, handler))
            remove_key_binding(*row);
        *key_word = key;
    }

    if (KEYBINDING* row = find_binding(&KEYBINDING::key, key))
        row->handler = handler;
    else if (key_binding_table.size() == MAX_BINDINGS)
        return fail("Binding table FULL!");
    else
        key_binding_table.push_back({key, handler});
    return TRUE;
}

Status unbind_key(bool, int)
{
    message_printf(": unbind-key ");
    KEYBINDING* row = find_binding(&KEYBINDING::key, input_key_for_binding(read_command_key));
    if (!row)
        return fail("[Key not bound]");
    remove_key_binding(*row);
    return TRUE;
}

Status describe_key(bool, int)
{
    message_printf(": describe-key ");
    const KeyCode key = input_key_for_binding(read_command_key);
    const Command handler = key_to_handler(key);
    message_printf(": describe-key %s %s", key_code_to_name(key),
                   handler ? handler_to_name(handler) : "Not Bound");
    return TRUE;
}

Status nop(bool, int)
{
    return FALSE;
}

Status meta_prefix(bool, int)
{
    return FALSE;
}

Status ctlx_prefix(bool, int)
{
    return FALSE;
}

Status universal_argument(bool, int)
{
    return FALSE;
}

} // namespace vexel
