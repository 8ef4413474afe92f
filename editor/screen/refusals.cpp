/*
 * Turns a command down with a beep and an ordinary message, so that while messages are off the
 * beep alone tells the user.
 */
#include "editor/screen/refusals.h"

#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"

namespace vexel {

Status refuse_in_view_mode()
{
    terminal_ops.sound_beep();
    return fail("[Key illegal in VIEW mode]");
}

Status refuse_when_restricted()
{
    terminal_ops.sound_beep();
    return fail("[That command is RESTRICTED]");
}

} // namespace vexel
