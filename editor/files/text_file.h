// The text file format: how the bytes of a file become lines, and lines become bytes.
// Errors are reported on the message line as they are met.
#pragma once

#include "editor/editor_types.h"
#include "editor/files/cipher.h"
#include "platform/host.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexel {

enum FileStatus : std::uint8_t {
    FILE_OK,
    FILE_NOT_FOUND,
    FILE_END,
    FILE_ERROR,
    FILE_LONG_LINE,         // a piece of a line; the next read goes on with the same line
    FILE_PARTIAL_LAST_LINE, // a line that the end of the file ended
};

// A program writes no end mark, just as the text that a filter is given holds none: a Ctrl-Z in
// its output is text.
enum class Source : bool { text_file, program_output };

// A CR ends a line, and so does an LF that is not next to a CR. Ctrl-Z ends a text file.
class TextReader {
public:
    explicit TextReader(Source source = Source::text_file) : source_(source) {}

    // FILE_OK, FILE_NOT_FOUND, or FILE_ERROR for a file that may be there but will not open.
    FileStatus open_file_for_read(std::string_view name);
    void decipher_with(std::optional<Cipher> cipher) { cipher_ = cipher; }

    struct Piece {
        FileStatus status;
        std::string_view text; // good until the next read
    };
    Piece read_file_line();

    // The line end that would keep what has been read so far as it was.
    LineEnd line_end() const { return saw_bare_lf_ && !saw_cr_ ? LineEnd::lf : LineEnd::cr_lf; }

    // Once the file has ended: whether it goes on after a Ctrl-Z with more than padding.
    bool has_text_after_end_mark() const { return text_after_end_mark_; }

private:
    void refill();
    void look_past_end_mark(std::string_view rest);
    Piece take(FileStatus status, std::size_t length, std::size_t line_end_length);

    Source source_;
    std::unique_ptr<platform::File> file_;
    std::optional<Cipher> cipher_;
    std::vector<char> block_;
    std::span<char> unread_;
    bool block_has_cr_ = false;
    bool exhausted_ = false;
    bool failed_ = false;
    bool text_after_end_mark_ = false;
    bool saw_cr_ = false;
    bool saw_bare_lf_ = false;
};

class TextWriter {
public:
    TextWriter(LineEnd line_end, std::optional<Cipher> cipher);

    // Creates or empties the file, in place.
    bool open_file_for_write(std::string_view name);
    bool write_file_line(std::string_view text);
    // Only this tells that everything has reached the file.
    bool close_file();

private:
    bool flush();

    std::unique_ptr<platform::File> file_;
    LineEnd line_end_;
    std::optional<Cipher> cipher_;
    std::vector<char> block_;
    std::size_t used_ = 0;
};

} // namespace vexel
