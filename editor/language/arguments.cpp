/*
 * Takes the next token off the command text and returns its shortened value.
 */
#include "editor/language/arguments.h"

#include "editor/language/tokens.h"

namespace vexel {

std::string fetch_argument_value(std::size_t length)
{
    return evaluate_token(split_token()).substr(0, length);
}

} // namespace vexel
