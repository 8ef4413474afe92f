#pragma once

#include "platform/host.h"

#include <memory>

namespace platform::posix {

// The real host. Making it takes the terminal's keyboard, so there can be only one.
std::unique_ptr<Host> make_host();

} // namespace platform::posix
