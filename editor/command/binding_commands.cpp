#include "editor/command/binding_commands.h"

#include "editor/input/key_names.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/language/arguments.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {
namespace {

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
        remove_bindings_of(handler);
        *key_word = key;
    }
    return add_key_binding(key, handler) ? TRUE : fail("Binding table FULL!");
}

Status unbind_key(bool, int)
{
    message_printf(": unbind-key ");
    const KeyCode key = input_key_for_binding(read_command_key);
    return remove_key_binding(key) ? TRUE : fail("[Key not bound]");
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
