/*
 * Derives buffer names from file names, and finds a free one by trying successors until no buffer
 * has the name. A name to take over moves on only if its buffer is spared; otherwise the result
 * may well belong to an existing buffer.
 */
#include "editor/files/buffer_names.h"

#include "editor/characters.h"
#include "editor/state.h"
#include "editor/text/buffer.h"

namespace vexel {

std::string buffer_name_from_file(std::string_view file_name)
{
    // Without a separator, npos + 1 is 0 and the whole name counts as its last part.
    const std::string_view last = file_name.substr(file_name.find_last_of(":\\/") + 1);
    return std::string(last.substr(0, std::min(last.find(';'), MAX_BUFFER_NAME_LENGTH)));
}

std::string next_buffer_name(std::string name)
{
    const bool can_count_up = !name.empty() && is_digit(name.back()) && name.back() != '9';
    if (!can_count_up && name.size() < MAX_BUFFER_NAME_LENGTH)
        return name + '0';

    // A name that cannot grow counts on like an odometer, into its letters.
    for (auto c = name.rbegin(); c != name.rend(); ++c) {
        // At full length, "abcdefghijklm99" becomes "abcdefghijkl000": both nines carry, and the
        // letter turns to 0 and ends the carrying.
        const bool carries = *c == '9';
        *c = is_digit(*c) && !carries ? static_cast<char>(*c + 1) : '0';
        if (!carries)
            break;
    }
    return name;
}

std::string make_unique_buffer_name(std::string name)
{
    while (lookup_buffer(name))
        name = next_buffer_name(name);
    return name;
}

bool is_spared(const EDITBUFFER& buffer)
{
    return running_startup_file && buffer.file.from_command_line;
}

std::string buffer_name_to_take_over(std::string_view file_name)
{
    const std::string name = buffer_name_from_file(file_name);
    const EDITBUFFER* taken = lookup_buffer(name);
    return taken && is_spared(*taken) ? make_unique_buffer_name(name) : name;
}

} // namespace vexel
