// Storing and running command text that is kept in buffers and files. The argument of a command
// that runs something is the number of runs.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Reads a command file into a buffer of its own and executes it. The buffer stays only if the run
// fails or a window shows it.
Status run_file(const std::string& path);

Status run_numbered_macro(int runs, int number);

template <int Number>
Status execute_numbered_macro(bool, int n)
{
    return run_numbered_macro(n, Number);
}

Status store_macro(bool f, int n);
Status store_procedure(bool f, int n);
Status execute_procedure(bool f, int n);
Status execute_buffer(bool f, int n);
Status execute_file(bool f, int n);

} // namespace vexel
