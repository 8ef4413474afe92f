// What the editor runs is a job, held as a job-control shell holds one. Its program leads a process
// group of its own, which has the terminal while it runs. When it stops, the editor's whole group
// stops, as at the terminal's ^Z, so that whoever started the editor sees the job stop; when that
// goes on, so does the job. A signal that ends the editor ends the job first.
#pragma once

#include <string>
#include <vector>

namespace platform::posix::job {

// Runs the program with the signal handling that the editor was started with, and tells whether
// it ended with status 0.
bool run(const std::vector<std::string>& arguments);

// Hangs up the job, if one runs, kills what still runs of it a second later, and takes the terminal
// back with the modes that the job found. For a signal that ends the editor; safe in its handler.
void end_with_the_editor();

} // namespace platform::posix::job
