// Commands run commands, through buffers, command lines and hooks. This keeps that finite.
#pragma once

#include "editor/editor_types.h"

#include <optional>

namespace vexel {

// One level of it. A level that is refused has said so, and its command must fail.
class [[nodiscard]] Nesting {
public:
    // A level that runs a buffer says which.
    explicit Nesting(const EDITBUFFER* script = nullptr);
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    bool refused() const { return refused_; }

    // Whether this level or one inside it was refused: something ran without end.
    bool ran_without_end() const { return refused_ || refused_inside_; }

    // Whether any level is running the buffer.
    static bool is_running(const EDITBUFFER& buffer);

private:
    // It is the same script in the same buffer, and also with the same text in a new one.
    struct Script {
        std::uint64_t serial;
        std::size_t text_hash;
    };

    bool repeats_outer_script() const;

    std::optional<Script> script_;
    const Nesting* outer_;
    int depth_;
    bool recursive_; // some script runs twice, at this level or outside it
    bool refused_;
    mutable bool refused_inside_ = false;
};

// The message that goes with a refusal.
void say_nested_too_deeply();

} // namespace vexel
