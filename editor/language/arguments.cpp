#include "editor/language/arguments.h"

#include "editor/language/tokens.h"
#include "editor/state.h"

namespace vexel {

std::string fetch_argument_value(std::size_t size)
{
    return evaluate_token(split_token()).substr(0, size - 1);
}

Reply read_argument(std::string_view prompt, std::size_t size, KeyCode terminator)
{
    if (executing_command_line)
        return {TRUE, fetch_argument_value(size)};
    return read_reply_line(prompt, size, terminator);
}

} // namespace vexel
