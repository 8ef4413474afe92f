// Commands run commands, through buffers, command lines and hooks. This keeps that finite.
#pragma once

#include <optional>
#include <string>

namespace vexel {

// One level of it. A level that is refused has said so, and its command must fail.
class [[nodiscard]] Nesting {
public:
    // A level that runs a buffer gives the buffer's name.
    explicit Nesting(std::optional<std::string> script = std::nullopt);
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    bool refused() const { return refused_; }

private:
    std::optional<std::string> script_;
    const Nesting* outer_;
    int depth_;
    bool recursive_; // some script runs twice, at this level or outside it
    bool refused_;
};

// How many levels have ever been refused, and the message that goes with a refusal.
unsigned nesting_refusals();
void say_nested_too_deeply();

} // namespace vexel
