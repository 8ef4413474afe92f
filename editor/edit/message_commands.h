// The two commands that set the message line.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status write_message(bool f, int n);
Status clear_message_line(bool f, int n);

} // namespace vexel
