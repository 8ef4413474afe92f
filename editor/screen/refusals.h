// The refusals that commands share. Each beeps, says why and gives FALSE.
#pragma once

#include "editor/state.h"

namespace vexel {

inline bool in_view_mode()
{
    return in_mode(VIEW);
}

Status refuse_in_view_mode();
Status refuse_when_restricted();

} // namespace vexel
