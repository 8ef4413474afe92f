/*
 * Reads a text as a truth, by letter or number.
 */
#include "editor/language/values.h"

#include "editor/numbers.h"

namespace vexel {

bool text_to_bool(std::string_view text)
{
    // "FALSE" needs no test of its own, as text without a number converts to 0.
    return text.starts_with('T') || text_to_int(text) != 0;
}

} // namespace vexel
