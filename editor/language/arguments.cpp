#include "editor/language/arguments.h"

#include "editor/language/tokens.h"
#include "editor/state.h"

namespace vexel {

std::string fetch_argument_value(std::size_t length)
{
    return evaluate_token(split_token()).substr(0, length);
}

Reply read_argument(std::string_view prompt, std::size_t length, KeyCode terminator)
{
    if (executing_command_line)
        return {TRUE, fetch_argument_value(length)};
    return read_reply_line(prompt, length, terminator);
}

} // namespace vexel
