/*
 * Bytes are converted on their way into a buffer for output, and on their way out of one for
 * input. A writer gathers them in pending_ until flush() hands them to the descriptor; destroying
 * a writer writes nothing, so the last flush() is the caller's to make. A reader has refill()
 * fetch a buffer at a time, peek() filter it, and get() consume what peek() found.
 */
#include "platform/console/stream.h"

#include "platform/code_page.h"
#include "platform/console/text.h"
#include "platform/posix/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace console {
namespace {

// More than a terminal's longest line, so that no typed character is split between two reads.
constexpr std::size_t BUFFER_SIZE = 16384;

constexpr char CTRL_Z = 0x1A;

// The PC's screen obeys these, and shows a shape for every other control character.
constexpr std::string_view SCREEN_CONTROLS = "\a\b\t\n\r";

// The PC's keyboard gives code page 437, and CR LF for the Return key.
std::string as_typed_on_pc(std::string_view utf8)
{
    std::string typed;
    for (const char byte : pc_text(utf8)) {
        if (byte == '\n')
            typed += '\r';
        typed += byte;
    }
    return typed;
}

} // namespace

Writer::Writer(int descriptor, Mode mode)
    : descriptor_(descriptor), mode_(mode), is_terminal_(isatty(descriptor))
{}

void Writer::put(char byte)
{
    if (byte == '\n' && mode_ == Mode::text)
        pending_ += '\r';
    if (is_terminal_ && SCREEN_CONTROLS.find(byte) == std::string_view::npos)
        platform::append_glyph(pending_, byte);
    else
        pending_ += byte;

    // A terminal gets each line as it ends; other output waits for 16384 bytes or a flush().
    if (pending_.size() >= BUFFER_SIZE || (is_terminal_ && byte == '\n'))
        flush();
}

void Writer::write(std::string_view bytes)
{
    for (const char byte : bytes)
        put(byte);
}

void Writer::write_host_text(std::string_view bytes)
{
    const bool is_utf8 = platform::is_utf8(bytes);
    for (const char byte : bytes) {
        // On a terminal, put() would turn each byte of a UTF-8 sequence into a glyph of its own.
        if (is_utf8 && static_cast<Byte>(byte) >= 0x80)
            pending_ += byte;
        else
            put(byte);
    }
}

void Writer::flush()
{
    if (error_ == 0 && !platform::posix::write_all(descriptor_, pending_))
        error_ = errno;
    pending_.clear();
}

Reader::Reader(int descriptor, Mode mode, Writer* prompts)
    : descriptor_(descriptor), mode_(mode), prompts_(prompts), is_terminal_(isatty(descriptor))
{}

Int Reader::peek()
{
    while (!ended_) {
        if (position_ == buffer_.size()) {
            refill();
        } else if (mode_ == Mode::text && buffer_[position_] == '\r') {
            ++position_;
        } else if (mode_ == Mode::text && buffer_[position_] == CTRL_Z) {
            ended_ = true;
        } else {
            is_within_line_ = true;
            // Through Byte, 0xFF becomes 255; as a signed char it would be -1, the same as
            // END_OF_INPUT.
            return static_cast<Byte>(buffer_[position_]);
        }
    }
    return END_OF_INPUT;
}

Int Reader::get()
{
    // peek() has already skipped what text mode drops, so position_ is at the very byte it
    // returned.
    const Int character = peek();
    if (character != END_OF_INPUT)
        ++position_;
    is_within_line_ = character != '\n' && character != END_OF_INPUT;
    return character;
}

void Reader::refill()
{
    if (prompts_)
        prompts_->flush();

    buffer_.resize(BUFFER_SIZE);
    const std::optional<std::size_t> count = platform::posix::read_some(descriptor_, buffer_);
    // A failed read counts as zero bytes and so sets ended_ below; only failed_ tells it from a
    // true end.
    buffer_.resize(count.value_or(0));
    failed_ = !count;
    ended_ = buffer_.empty();
    position_ = 0;
    if (is_terminal_)
        buffer_ = as_typed_on_pc(buffer_);
}

} // namespace console
