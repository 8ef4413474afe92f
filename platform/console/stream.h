// Buffered DOS streams over the host's descriptors, which they do not own. On a terminal they
// are the PC's keyboard and screen; anywhere else they carry the program's own bytes.
#pragma once

#include "platform/console/types.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// A text stream writes "\n" as CR LF; in reading it drops every CR and ends at a Ctrl-Z.
enum class Mode { text, binary };

class Writer {
public:
    Writer(int descriptor, Mode mode);

    void set_mode(Mode mode) { mode_ = mode; }

    void put(char byte);
    void write(std::string_view bytes);

    // For text that came from the host: a terminal shows UTF-8 in it as it stands.
    void write_host_text(std::string_view bytes);

    void flush();

    // The errno of the first write that failed, or 0. Nothing is written after it.
    int error() const { return error_; }

private:
    int descriptor_;
    Mode mode_;
    bool is_terminal_;
    int error_ = 0;
    std::string pending_;
};

class Reader {
public:
    // What waits in `prompts` is written out before the reader waits for input.
    Reader(int descriptor, Mode mode, Writer* prompts = nullptr);

    void set_mode(Mode mode) { mode_ = mode; }

    // The end is final, even on a terminal. An error ends the input too.
    Int peek();
    Int get();

    // Whether a line has been begun, if only by peeking, and its line end is still unread.
    bool is_within_line() const { return is_within_line_; }

    bool failed() const { return failed_; }

private:
    void refill();

    int descriptor_;
    Mode mode_;
    Writer* prompts_;
    bool is_terminal_;
    bool is_within_line_ = false;
    bool ended_ = false;
    bool failed_ = false;
    std::string buffer_;
    std::size_t position_ = 0;
};

} // namespace console
