/*
 * Gathers killed text in a chain of fixed-size chunks, so that appending never moves what is
 * already there. Only the last chunk can be partly full, so one count serves the whole chain. A
 * kill command calls begin_kill() first, and the deletions that follow append to the chain.
 */
#include "editor/text/kill_text.h"

#include "editor/scope.h"
#include "editor/state.h"
#include "editor/text/editing.h"
#include "platform/heap.h"

#include <array>

namespace vexel {
namespace {

constexpr std::size_t KILL_CHUNK_SIZE = 250;
static_assert(KILL_CHUNK_SIZE >= MAX_VALUE_LENGTH); // $kill comes from the first chunk alone

// Every chunk but the last is full.
struct KILLCHUNK {
    KILLCHUNK* next_chunk = nullptr;
    std::array<char, KILL_CHUNK_SIZE> chunk_text;
};

KILLCHUNK* kill_first_chunk = nullptr;
KILLCHUNK* kill_last_chunk = nullptr;
// Counting as full while there is no chunk makes the first append allocate one.
std::size_t kill_last_used = KILL_CHUNK_SIZE;

std::string_view text_of(const KILLCHUNK& chunk)
{
    return {chunk.chunk_text.data(), chunk.next_chunk ? KILL_CHUNK_SIZE : kill_last_used};
}

void killed_text_clear()
{
    // The next chunk is read before the head is replaced and destroyed.
    while (kill_first_chunk)
        platform::heap::destroy(std::exchange(kill_first_chunk, kill_first_chunk->next_chunk));
    kill_last_chunk = nullptr;
    kill_last_used = KILL_CHUNK_SIZE;
}

const OnReset reset{killed_text_clear};

} // namespace

void begin_kill()
{
    // The old text goes only if the previous command was not a kill.
    if (!(previous_command_flags & CMD_KILL))
        killed_text_clear();
    current_command_flags |= CMD_KILL;
}

bool killed_text_append(std::string_view text)
{
    while (!text.empty()) {
        if (kill_last_used == KILL_CHUNK_SIZE) {
            auto* chunk = platform::heap::create<KILLCHUNK>();
            if (!chunk)
                return false;
            (kill_last_chunk ? kill_last_chunk->next_chunk : kill_first_chunk) = chunk;
            kill_last_chunk = chunk;
            kill_last_used = 0;
        }
        // Takes what fits and leaves the rest for the next round: 300 characters into an empty
        // chain fill one chunk with 250 and put 50 in a second.
        const std::size_t copied = text.copy(&kill_last_chunk->chunk_text[kill_last_used],
                                             KILL_CHUNK_SIZE - kill_last_used);
        kill_last_used += copied;
        text.remove_prefix(copied);
    }
    return true;
}

std::string_view killed_text_start()
{
    return kill_first_chunk ? text_of(*kill_first_chunk) : "";
}

Status insert_killed_text()
{
    for (const KILLCHUNK* chunk = kill_first_chunk; chunk; chunk = chunk->next_chunk) {
        if (insert_text(text_of(*chunk)) != TRUE)
            return FALSE;
    }
    return TRUE;
}

} // namespace vexel
