#include "platform/posix/posix_host.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/job.h"
#include "platform/posix/key_decoder.h"
#include "platform/posix/painter.h"
#include "platform/posix/private_directories.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <utility>

namespace platform::posix {
namespace {

using namespace std::chrono_literals;

// How long the rest of a key's sequence may take to arrive. A lone ESC is usually a key of its
// own, which the typist must not have to wait for.
constexpr auto ESCAPE_PATIENCE = 75ms;
constexpr auto SEQUENCE_PATIENCE = 400ms;

// Redrawing an unchanged screen is how a PC program rests, so it takes about as long as it did.
constexpr auto IDLE_UPDATE_TIME = 1400us;

// The system would stop at the NUL, and so take the text for a different one.
bool holds_nul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

// A FIFO or a device, which may keep a writer waiting for ever.
bool is_special(const std::string& name)
{
    struct stat facts {};
    return stat(name.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode);
}

class PosixFile final : public File {
public:
    PosixFile(const std::string& name, Access access)
    {
        if (access == Access::write && !is_special(name))
            hold_.emplace();
        const int flags = access == Access::read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
        descriptor_ = open_file(name.c_str(), flags | O_NOCTTY);
    }
    ~PosixFile() override { close(); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }

    std::optional<std::size_t> read(std::span<char> into) override
    {
        return read_some(descriptor_, into);
    }

    bool write(std::string_view bytes) override { return write_all(descriptor_, bytes); }

    bool close() override
    {
        const bool closed = !is_open() || ::close(std::exchange(descriptor_, -1)) == 0;
        hold_.reset();
        return closed;
    }

private:
    // A file is written in place, so no signal may end us between emptying and closing it.
    std::optional<SignalHold> hold_;
    int descriptor_;
};

class PosixHost final : public Host {
public:
    PosixHost()
    {
        install_signal_handlers();
        terminal::open();
    }

    std::optional<std::uint8_t> read_key() override
    {
        idle_ = false;
        while (keys_.empty()) {
            if (input_ended_)
                return std::nullopt;
            await_key(std::nullopt);
        }
        return next_key();
    }

    std::optional<std::uint8_t> poll_key() override
    {
        const bool idle = std::exchange(idle_, false);
        if (keys_.empty() && !input_ended_)
            await_key(idle ? IDLE_UPDATE_TIME : 0us);
        return keys_.empty() ? std::nullopt : std::optional(next_key());
    }

    std::optional<Size> terminal_size() override { return terminal::size(); }

    void show(const Picture& picture, bool afresh) override
    {
        picture_ = &picture;
        if (!terminal::has_screen())
            return;
        const SignalHold hold; // a stop would give the screen back under our hands
        if (terminal::take_screen() || afresh)
            painter_.forget();
        const std::string changes =
            painter_.paint(picture, terminal::size().value_or(STANDARD_SIZE));
        terminal::send(changes);
        idle_ = changes.empty();
    }

    void ring_bell() override { terminal::send("\a"); }

    std::unique_ptr<File> open(const std::string& name, Access access) override
    {
        if (holds_nul(name))
            return nullptr;
        auto file = std::make_unique<PosixFile>(name, access);
        return file->is_open() ? std::move(file) : nullptr;
    }

    FileKind file_kind(const std::string& name) override
    {
        struct stat facts {};
        if (holds_nul(name))
            return FileKind::none;
        if (stat(name.c_str(), &facts) != 0)
            return errno == ENOENT || errno == ENOTDIR ? FileKind::none : FileKind::unknown;
        return S_ISDIR(facts.st_mode) ? FileKind::directory : FileKind::file;
    }

    std::optional<std::string> make_private_directory(const std::string& prefix) override
    {
        return private_directories::make(prefix);
    }

    void remove_private_directory(const std::string& name) override
    {
        private_directories::remove(name);
    }

    std::optional<std::string> environment(const std::string& name) override
    {
        const char* value = holds_nul(name) ? nullptr : std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    bool run(const std::vector<std::string>& arguments) override
    {
        terminal::give_back();
        picture_ = nullptr;
        const bool succeeded = std::ranges::none_of(arguments, holds_nul) && job::run(arguments);
        terminal::take_keyboard(terminal::Modes::as_before);
        return succeeded;
    }

    void print(std::string_view text) override { terminal::print(text); }

    void exit(int status, std::string_view complaint) override
    {
        private_directories::remove_all();
        terminal::give_back();
        write_all(STDERR_FILENO, complaint);
        std::exit(status);
    }

private:
    std::uint8_t next_key()
    {
        const auto key = static_cast<std::uint8_t>(keys_.front());
        keys_.pop_front();
        return key;
    }

    // The timeout is for a key to begin. One that has begun is seen to its end.
    void await_key(std::optional<std::chrono::microseconds> timeout)
    {
        if (undecoded_.empty())
            receive(timeout);
        while (keys_.empty() && !undecoded_.empty()) {
            const auto patience = undecoded_ == "\x1B" ? ESCAPE_PATIENCE : SEQUENCE_PATIENCE;
            if (receive(patience) == Wait::timed_out)
                decode(true);
        }
    }

    Wait receive(std::optional<std::chrono::microseconds> timeout)
    {
        const Wait outcome = wait_for_input(timeout);
        if (outcome == Wait::ready) {
            std::array<char, 4096> bytes;
            const std::size_t count = read_some(STDIN_FILENO, bytes).value_or(0);
            undecoded_.append(bytes.data(), count);
            input_ended_ = count == 0;
            decode(input_ended_);
        } else if (outcome == Wait::interrupted) { // resized, or continued after a stop
            terminal::take_keyboard(terminal::Modes::as_before);
            if (picture_)
                show(*picture_, true);
        }
        return outcome;
    }

    // What comes from anything but a keyboard is the PC's bytes already.
    void decode(bool settled)
    {
        std::string_view input = undecoded_;
        while (!input.empty()) {
            const std::optional<DecodedKey> key = terminal::has_keyboard()
                                                      ? decode_key(input, settled, keymap_)
                                                      : DecodedKey{input.size(), undecoded_};
            if (!key)
                break;
            if (key->foreign)
                ring_bell();
            keys_.insert(keys_.end(), key->bytes.begin(), key->bytes.end());
            input.remove_prefix(key->length);
        }
        undecoded_.erase(0, undecoded_.size() - input.size());
    }

    const Keymap keymap_ = keymap_of(environment("TERM").value_or(""));
    std::string undecoded_;
    std::deque<char> keys_;
    bool input_ended_ = false;

    Painter painter_;
    const Picture* picture_ = nullptr; // null while the user's own screen is up
    bool idle_ = false;                // the last update changed nothing
};

} // namespace

std::unique_ptr<Host> make_host()
{
    return std::make_unique<PosixHost>();
}

} // namespace platform::posix
