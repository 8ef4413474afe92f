#include "editor/files/text_file.h"

#include "editor/screen/message_line.h"
#include "platform/dos.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexel {
namespace {

constexpr std::size_t BLOCK_SIZE = 65536;
constexpr std::size_t MAX_PIECE = 255;
constexpr std::size_t LONGEST_LINE_END = 3; // LF CR LF
constexpr char END_OF_FILE_MARK = 0x1A;
constexpr std::string_view PADDING{"\x1A\0\r\n", 4}; // may follow that mark without being text

std::string_view as_text(std::span<const char> bytes)
{
    return {bytes.data(), bytes.size()};
}

// A line end holds one CR and the LF on either side of it, or else a single LF.
std::size_t line_end_length(std::string_view text)
{
    if (text.starts_with("\n\r"))
        return text.starts_with("\n\r\n") ? 3 : 2;
    return text.starts_with("\r\n") ? 2 : 1;
}

FileStatus read_error()
{
    show_lasting_message("File read error");
    return FILE_ERROR;
}

bool write_error()
{
    message_printf("Write I/O error");
    return false;
}

} // namespace

FileStatus TextReader::open_file_for_read(std::string_view name)
{
    file_ = platform::dos::open(name, platform::Access::read);
    if (!file_)
        return platform::dos::file_kind(name) == platform::FileKind::none ? FILE_NOT_FOUND
                                                                          : read_error();
    block_.resize(BLOCK_SIZE);
    return FILE_OK;
}

// Adds to the unread bytes, which move to the start of the block.
void TextReader::refill()
{
    const std::size_t kept = unread_.size();
    if (unread_.data() != block_.data())
        std::ranges::copy(unread_, block_.begin());

    const std::span<char> room = std::span(block_).subspan(kept);
    const std::optional<std::size_t> count = file_->read(room);
    const std::string_view fresh = as_text(room.first(count.value_or(0)));
    const std::size_t mark =
        source_ == Source::text_file ? fresh.find(END_OF_FILE_MARK) : std::string_view::npos;

    failed_ = !count;
    exhausted_ = fresh.empty() || mark != std::string_view::npos;
    unread_ = std::span(block_).first(kept + std::min(mark, fresh.size()));
    block_has_cr_ = as_text(unread_).find('\r') != std::string_view::npos;
    if (mark != std::string_view::npos)
        look_past_end_mark(fresh.substr(mark));
}

void TextReader::look_past_end_mark(std::string_view rest)
{
    std::array<char, 4096> bytes;
    while (!rest.empty() && rest.find_first_not_of(PADDING) == std::string_view::npos) {
        const std::optional<std::size_t> count = file_->read(bytes);
        failed_ = !count;
        rest = as_text(std::span(bytes).first(count.value_or(0)));
    }
    text_after_end_mark_ = !rest.empty();
}

TextReader::Piece TextReader::take(FileStatus status, std::size_t length,
                                   std::size_t line_end_length)
{
    const std::span<char> text = unread_.first(length);
    unread_ = unread_.subspan(length + line_end_length);
    if (cipher_)
        cipher_->apply_cipher(text);
    return {status, as_text(text)};
}

TextReader::Piece TextReader::read_file_line()
{
    while (unread_.size() < MAX_PIECE + LONGEST_LINE_END && !exhausted_)
        refill();
    const std::string_view ahead = as_text(unread_);
    std::string_view line = ahead.substr(0, MAX_PIECE + 1);
    line = line.substr(0, line.find('\n'));
    if (block_has_cr_)
        line = line.substr(0, line.find('\r'));

    if (line.size() > MAX_PIECE) {
        message_printf("File has long line");
        return take(FILE_LONG_LINE, MAX_PIECE, 0);
    }
    if (line.size() < ahead.size()) {
        const std::size_t end_length = line_end_length(ahead.substr(line.size()));
        const bool bare_lf = end_length == 1 && ahead[line.size()] == '\n';
        (bare_lf ? saw_bare_lf_ : saw_cr_) = true;
        return take(FILE_OK, line.size(), end_length);
    }
    if (failed_)
        return {read_error(), {}};
    return take(line.empty() ? FILE_END : FILE_PARTIAL_LAST_LINE, line.size(), 0);
}

// A block has room to finish any line, even one of nothing but line feeds.
TextWriter::TextWriter(LineEnd line_end, std::optional<Cipher> cipher)
    : line_end_(line_end), cipher_(cipher),
      block_(BLOCK_SIZE + std::size_t{2} * (MAX_LINE_LENGTH + 1))
{}

bool TextWriter::open_file_for_write(std::string_view name)
{
    file_ = platform::dos::open(name, platform::Access::write);
    if (!file_)
        message_printf("Cannot open file for writing");
    return file_ != nullptr;
}

// An LF inside the text goes out as a line end too.
bool TextWriter::write_file_line(std::string_view text)
{
    for (;;) {
        const std::size_t length = line_end_ == LineEnd::lf ? text.npos : text.find('\n');
        used_ += text.copy(&block_[used_], length);
        if (line_end_ == LineEnd::cr_lf)
            block_[used_++] = '\r';
        block_[used_++] = '\n';
        if (length == text.npos)
            return used_ < BLOCK_SIZE || flush();
        text.remove_prefix(length + 1);
    }
}

bool TextWriter::close_file()
{
    return flush() && (file_->close() || write_error());
}

bool TextWriter::flush()
{
    const std::span<char> bytes = std::span(block_).first(std::exchange(used_, 0));
    if (cipher_) // it passes over line ends
        cipher_->apply_cipher(bytes);
    return file_->write(as_text(bytes)) || write_error();
}

} // namespace vexel
