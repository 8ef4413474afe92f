#pragma once

#include <string_view>

namespace test {

// What must hold between any two commands. Names the first thing that does not; else empty.
std::string_view broken_invariant();

} // namespace test
