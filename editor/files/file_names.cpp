/*
 * Prompts for file names and checks the length of those that come from command text.
 */
#include "editor/files/file_names.h"

#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {

Status check_file_name(std::string_view name)
{
    // Values are cut at 127 characters, so a name that long may have lost its end, while one of
    // 126 is whole.
    const bool may_be_cut = executing_command_line && name.size() > MAX_FILE_NAME_LENGTH;
    return may_be_cut ? fail("[File name too long]") : TRUE;
}

Reply prompt_file_name(std::string_view prompt, std::size_t typed_length)
{
    Reply name = prompt_reply(prompt, executing_command_line ? MAX_VALUE_LENGTH : typed_length);
    if (name.status == TRUE)
        name.status = check_file_name(name.text);
    return name;
}

} // namespace vexel
