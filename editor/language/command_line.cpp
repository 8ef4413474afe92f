/*
 * Runs one command, named at a prompt or written in command text. run_command_line points the
 * shared token cursor at its text and takes an optional number and a name from it; the handler's
 * prompts then draw their replies from what is left. The scoped values end with the call, so one
 * line can run another.
 */
#include "editor/language/command_line.h"

#include "editor/input/prompt.h"
#include "editor/language/arguments.h"
#include "editor/language/tokens.h"
#include "editor/numbers.h"
#include "editor/registry/command_registry.h"
#include "editor/registry/nesting.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {

bool previous_command_status = true;

namespace {

const OnReset reset{restore(previous_command_status)};

Status run_nested(Command handler, bool f, int n)
{
    const Nesting nesting;
    return nesting.refused() ? FALSE : invoke_command(handler, f, n);
}

} // namespace

Status run_command_line(std::string_view text)
{
    const ScopedValue cursor(command_line_cursor, text);
    previous_command_flags = std::exchange(current_command_flags, 0);

    // It is the value that counts, so a variable can hold the argument or the name.
    std::string value = fetch_argument_value();
    // A line that starts with 5 gives f true and n 5; one that starts with a name gives n 1.
    const bool f = token_kind(value) != TOK_WORD;
    const int n = f ? text_to_int(evaluate_token(value)) : 1;
    if (f)
        value = fetch_argument_value();

    const Command handler = name_to_handler(value);
    if (!handler)
        return fail("[No such Function]");
    const ScopedValue executing(executing_command_line, true);
    const ScopedValue replies(command_text_reply, fetch_argument_value);
    const Status status = run_nested(handler, f, n);
    // Only FALSE clears this; ABORTED counts as true. An unknown name returns earlier and leaves
    // it as it was.
    previous_command_status = status != FALSE;
    return status;
}

Status execute_named_command(bool f, int n)
{
    message_printf(": ");
    const Command handler = read_command_name();
    return handler ? run_nested(handler, f, n) : fail("[No such function]");
}

Status execute_command_line(bool, int)
{
    // Cut short, a line could name another file. Only a typist would see that.
    const Reply line =
        prompt_reply(": ", executing_command_line ? std::string::npos : MAX_VALUE_LENGTH);
    return line.status == TRUE ? run_command_line(line.text) : line.status;
}

} // namespace vexel
