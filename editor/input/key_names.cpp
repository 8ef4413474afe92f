#include "editor/input/key_names.h"

namespace vexel {

std::string key_code_to_name(KeyCode key)
{
    std::string name;
    if (key & KEY_META)
        name += "M-";
    if (key & KEY_CTLX)
        name += "^X";
    if (key & KEY_FN)
        name += "FN";
    if (key & KEY_CTRL)
        name += '^';
    if (const auto character = static_cast<char>(key))
        name += character;
    return name;
}

} // namespace vexel
