/*
 * Shows a text on an updated screen, then lets one key decide whether to go on.
 */
#include "editor/language/trace.h"

#include "editor/input/keyboard.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"

namespace vexel {

bool macro_debug = false;

namespace {

const OnReset reset{restore(macro_debug)};

} // namespace

bool trace_and_wait(std::string_view text)
{
    message_always(text);
    // Unforced, the update would be skipped while keys are waiting.
    update_display(Force::yes);
    if (read_folded_key() != abort_key)
        return true;
    message_always("[Macro aborted]");
    return false;
}

} // namespace vexel
