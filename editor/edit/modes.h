// Modes and colours, and the two commands that set the message line.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status add_mode(bool f, int n);
Status delete_mode(bool f, int n);
Status add_global_mode(bool f, int n);
Status delete_global_mode(bool f, int n);

Status write_message(bool f, int n);
Status clear_message_line(bool f, int n);

} // namespace vexel
