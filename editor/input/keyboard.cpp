#include "editor/input/keyboard.h"

#include "editor/input/key_names.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/key_lookahead.h"
#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"

#include <optional>

namespace vexel {

KeyCode meta_prefix_key = key_name_to_code("^[");
KeyCode ctlx_prefix_key = key_name_to_code("^X");
KeyCode repeat_prefix_key = key_name_to_code("^U");
KeyCode abort_key = key_name_to_code("^G");
int last_raw_key = 0;

namespace {

constexpr std::size_t MAX_MACRO_KEYS = 255;

std::string key_macro_keys;
std::size_t key_macro_position = 0;
int key_macro_repeats = 0; // the play under way included

const OnReset reset{restore(meta_prefix_key, ctlx_prefix_key, repeat_prefix_key, abort_key,
                            last_raw_key, key_macro_keys)};

std::optional<int> play_key()
{
    if (key_macro_position == key_macro_keys.size() && --key_macro_repeats > 0)
        key_macro_position = 0;
    if (key_macro_position < key_macro_keys.size())
        return code_of(key_macro_keys[key_macro_position++]);

    key_macro_state = MACRO_STOPPED;
    update_display(Force::no);
    return std::nullopt;
}

int read_and_record_key()
{
    last_raw_key = terminal_ops.read_terminal_key();
    drop_lasting_messages();
    if (key_macro_state == MACRO_RECORDING) {
        key_macro_keys += static_cast<char>(last_raw_key);
        if (key_macro_keys.size() == MAX_MACRO_KEYS) {
            key_macro_state = MACRO_STOPPED;
            terminal_ops.sound_beep();
        }
    }
    return last_raw_key;
}

KeyCode read_key_after_prefix()
{
    const KeyCode key = read_folded_key();
    return is_lower(key) ? to_upper(static_cast<char>(key)) : key;
}

} // namespace

int read_raw_key()
{
    const std::optional<int> played = key_macro_playing() ? play_key() : std::nullopt;
    const int key = played ? *played : read_and_record_key();
    take_unseen_message();
    return key;
}

KeyCode read_folded_key()
{
    const int key = read_raw_key();
    return key == 0 ? KEY_FN | char_to_key_code(read_raw_key()) : char_to_key_code(key);
}

KeyCode read_command_key()
{
    const KeyCode key = read_folded_key();
    if (key == meta_prefix_key) {
        const KeyCode second = read_key_after_prefix();
        return second == '[' ? KEY_FN | read_folded_key() : KEY_META | second;
    }
    return key == ctlx_prefix_key ? KEY_CTLX | read_key_after_prefix() : key;
}

KeyCode read_answer_key(KeyCode terminator)
{
    for (;;) {
        const KeyCode key = read_folded_key();
        if (!(key & KEY_FN) || key == abort_key || key == terminator)
            return key;
    }
}

Status begin_macro(bool, int)
{
    if (key_macro_state != MACRO_STOPPED)
        return fail("%%Macro already active");
    message_printf("[Start macro]");
    key_macro_keys.clear();
    key_macro_state = MACRO_RECORDING;
    return TRUE;
}

// The keys that end a recording are part of it, so a playback comes here too.
Status end_macro(bool, int)
{
    if (key_macro_state == MACRO_STOPPED)
        return fail("%%Macro not active");
    if (key_macro_state == MACRO_RECORDING) {
        message_printf("[End macro]");
        key_macro_state = MACRO_STOPPED;
    }
    return TRUE;
}

Status execute_macro(bool, int n)
{
    if (key_macro_state != MACRO_STOPPED)
        return fail("%%Macro already active");
    if (n > 0) {
        key_macro_repeats = n;
        key_macro_position = 0;
        key_macro_state = MACRO_PLAYING;
    }
    return TRUE;
}

Status abort_command(bool, int)
{
    terminal_ops.sound_beep();
    key_macro_state = MACRO_STOPPED;
    message_printf("[Aborted]");
    return ABORTED;
}

} // namespace vexel
