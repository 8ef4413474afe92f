/*
 * Changes the fields that tie a buffer to its file and works out from the owner how much of the
 * buffer the editor claims. A read is bracketed by begin_read(), which sets name and owner, and
 * end_read(), which records the line ends.
 */
#include "editor/text/file_tie.h"

#include <utility>

namespace vexel {

Claim editors_claim(const EDITBUFFER& buffer)
{
    switch (buffer.file.owner) {
    case Owner::user:
        return Claim::none;
    case Owner::command_file:
        return Claim::file;
    case Owner::help:
    case Owner::listing:
        return Claim::buffer;
    }
    return Claim::none;
}

// The buffer list stands for no file.
bool stands_for_editors_file(const EDITBUFFER& buffer)
{
    return editors_claim(buffer) != Claim::none && !buffer.file.name.empty();
}

void keep_for(EDITBUFFER& buffer, Owner owner)
{
    buffer.file.owner = owner;
}

void give_file_name(EDITBUFFER& buffer, std::string name)
{
    // Compared before the name is moved away. Giving the name it already has leaves the owner as
    // it was.
    if (name != buffer.file.name)
        buffer.file.owner = Owner::user;
    buffer.file.name = std::move(name);
}

void defer_read_of(EDITBUFFER& buffer, std::string name)
{
    buffer.file.name = std::move(name);
    buffer.file.read_in = false;
    buffer.file.from_command_line = true;
}

bool take_deferred_read(EDITBUFFER& buffer)
{
    // The exchange answers and marks the read as done in one step, so a second call gives false.
    return !std::exchange(buffer.file.read_in, true);
}

unsigned begin_read(EDITBUFFER& buffer, std::string name, Owner owner)
{
    buffer.file.name = std::move(name);
    buffer.file.owner = owner;
    // Any read also cancels one that was deferred.
    buffer.file.read_in = true;
    return ++buffer.file.reads_begun;
}

void end_read(EDITBUFFER& buffer, LineEnd line_end)
{
    buffer.file.line_end = line_end;
}

void put_back_lent_file(EDITBUFFER& buffer, FileTie lent)
{
    // Only these three go back; the count of reads and the other fields keep their present values.
    buffer.file.name = std::move(lent.name);
    buffer.file.owner = lent.owner;
    buffer.file.line_end = lent.line_end;
}

} // namespace vexel
