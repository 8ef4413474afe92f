// The ways a buffer's tie to its file changes. Whatever needs to know whose file a buffer holds
// asks its FileTie.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// How much of a buffer the editor keeps for itself, by whose file it is: nothing; the file that it
// stands for (a command file, whose text is shown and listed as the user's); or the buffer too,
// which stays out of the user's way until it holds their text (the help and the buffer list).
enum class Claim : std::uint8_t { none, file, buffer };
Claim editors_claim(const EDITBUFFER& buffer);

// A command file's or the help's, until the user gives it another file. Restricted mode saves none.
bool stands_for_editors_file(const EDITBUFFER& buffer);

// A new buffer that the editor fills for itself is that owner's, until the user takes it.
void keep_for(EDITBUFFER& buffer, Owner owner);

// Whatever the buffer held, the file that the user names for it is the user's.
void give_file_name(EDITBUFFER& buffer, std::string name);

// A file named on the command line is read when its buffer is first shown.
void defer_read_of(EDITBUFFER& buffer, std::string name);

// True once, when the buffer is shown with its read still to come.
bool take_deferred_read(EDITBUFFER& buffer);

// Binds the buffer to the file it is about to read, as the read hook sees it. Returns which read
// this is: the hook may begin another.
unsigned begin_read(EDITBUFFER& buffer, std::string name, Owner owner);

// The text is saved with the line ends that the read found.
void end_read(EDITBUFFER& buffer, LineEnd line_end);

// A filter's read lends the buffer to its output: the buffer goes on standing for its own file,
// with that file's line ends. The reads begun still count the filter's.
void put_back_lent_file(EDITBUFFER& buffer, FileTie lent);

} // namespace vexel
