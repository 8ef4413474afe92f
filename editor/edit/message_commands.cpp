/*
 * Puts a prompted text on the message line or empties it; an unsuccessful prompt writes nothing
 * and its status is returned.
 */
#include "editor/edit/message_commands.h"

#include "editor/input/prompt.h"
#include "editor/screen/message_line.h"

namespace vexel {

Status write_message(bool, int)
{
    const Reply message = prompt_reply("Message to write: ", MAX_REPLY_LENGTH);
    if (message.status == TRUE)
        message_always(message.text);
    return message.status;
}

Status clear_message_line(bool, int)
{
    message_always("");
    return TRUE;
}

} // namespace vexel
