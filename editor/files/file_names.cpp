#include "editor/files/file_names.h"

#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {

Status check_file_name(std::string_view name)
{
    const bool may_be_cut = executing_command_line && name.size() >= STRING_SIZE - 1;
    return may_be_cut ? fail("[File name too long]") : TRUE;
}

Reply prompt_file_name(std::string_view prompt, std::size_t typed_size)
{
    Reply name = prompt_reply(prompt, executing_command_line ? STRING_SIZE : typed_size);
    if (name.status == TRUE)
        name.status = check_file_name(name.text);
    return name;
}

} // namespace vexel
