/*
 * Runs the editor's endless cycle: loop hook, repaint, read a key, execute it. read_keystroke()
 * folds a numeric argument typed before the key into one Keystroke, and execute_key() passes this
 * to the bound command or else inserts the key as text. Both ways out end in exit_vexel(), which
 * returns only when the user declines to leave.
 */
#include "editor/command/main_loop.h"

#include "editor/characters.h"
#include "editor/edit/insertion.h"
#include "editor/files/writing.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/registry/command_registry.h"
#include "editor/registry/hooks.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/screen/screen_driver.h"
#include "editor/text/buffer.h"
#include "platform/dos.h"

namespace vexel {
namespace {

struct Keystroke {
    KeyCode key;
    bool f = false;
    Int16 n = 1;
};

Int16 with_digit(Int16 n, KeyCode digit)
{
    return wrap16(n * 10 + digit - '0');
}

// The meta prefix and then digits, which may follow a minus sign.
Keystroke read_meta_argument(KeyCode key)
{
    Int16 n = 0;
    int sign = 1;
    // A minus sign counts only while n is 0 and none has come before; a later one ends the
    // argument and becomes the key to run. Meta-minus, 1, 2 gives -12.
    for (; is_digit(key) || (key == '-' && sign > 0 && n == 0); key = read_command_key()) {
        if (key == '-')
            sign = -1;
        else
            n = with_digit(n, key);

        if (n == 0 && sign < 0)
            message_printf("Arg:");
        else
            message_printf("Arg: %d", wrap16(n * sign));
    }
    return {key, true, wrap16(n * sign)};
}

// The repeat key gives 4, and multiplies by 4 each further time; digits replace that.
Keystroke read_repeat_argument()
{
    Int16 n = 4;
    int sign = 0; // until a digit or a minus sign comes
    for (;;) {
        const Int16 value = sign >= 0 ? n : wrap16(n == 0 ? -1 : -n);
        message_printf("Arg: %d", value);

        const KeyCode key = read_command_key();
        if (key == repeat_prefix_key) {
            const Int16 larger = wrap16(n * 4);
            // Guards against 16-bit overflow. Repeated presses give 4, 16, 64 and so on to 16384;
            // the next product, 65536, wraps to 0, the signs differ, and n restarts at 1.
            n = (larger > 0) == (n > 0) ? larger : Int16{1};
        } else if (key == '-' && sign == 0) {
            n = 0;
            sign = -1;
        } else if (is_digit(key)) {
            n = with_digit(sign == 0 ? Int16{0} : n, key);
            sign = sign == 0 ? 1 : sign;
        } else {
            return {key, true, value};
        }
    }
}

Keystroke read_keystroke()
{
    Keystroke stroke{read_command_key()};
    if (message_shown) {
        erase_message_line();
        update_display(Force::no);
    }
    const KeyCode plain = stroke.key & ~KEY_META;
    if ((stroke.key & KEY_META) && (is_digit(plain) || plain == '-'))
        stroke = read_meta_argument(plain);
    // Not an else: the key that ended a meta argument may be the repeat key, whose own argument
    // then replaces the first.
    if (stroke.key == repeat_prefix_key)
        stroke = read_repeat_argument();
    return stroke;
}

// Runs the command bound to the key. An unbound printable key inserts itself.
void execute_key(KeyCode key, bool f, int n)
{
    if (run_key_binding(key, f, n))
        return;

    if (key == ' ' && n >= 0 && !in_view_mode())
        wrap_if_past_fill_column();
    if (n > 0)
        insert_typed_character(n, static_cast<char>(key));
    previous_command_flags = current_command_flags = 0;
}

} // namespace

void command_loop()
{
    for (;;) {
        if (step_observer)
            step_observer();
        {
            // The hook may run commands that change these flags. They are put back at the end of
            // the block, so the next key still sees what the user's last command left.
            const ScopedValue undisturbed(previous_command_flags, previous_command_flags);
            run_hook(LOOP_HOOK_KEY);
        }
        update_display(Force::no);
        const Keystroke stroke = read_keystroke();
        execute_key(stroke.key, stroke.f, stroke.n);
    }
}

Status exit_vexel(bool f, int)
{
    if (!f && any_buffer_changed()) {
        if (const Status answer = confirm_yes_no("Modified buffers exist. Leave anyway");
            answer != TRUE) {
            show_message("");
            return answer;
        }
    }
    display_close();
    platform::dos::exit(0);
}

Status quick_exit(bool f, int n)
{
    for (EDITBUFFER& buffer : all_buffers()) {
        if (!has_unsaved_changes(buffer))
            continue;
        message_printf("[Saving %s]", buffer.file.name);
        // The first failed save stops the loop, so the editor stays open with that buffer unsaved.
        if (const Status status = save_buffer(buffer); status != TRUE)
            return status;
    }
    return exit_vexel(f, n);
}

} // namespace vexel
