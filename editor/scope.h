// Guards that put things back: at the end of a scope, or when the whole editor is reset.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace vexel {

// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value)))
    {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

// A file with state defines one of these beside it, so that reset_editor() reaches that state.
class OnReset {
public:
    explicit OnReset(std::function<void()> action);
};

// An action that gives the variables the values they have now.
template <class... T>
std::function<void()> restore(T&... variables)
{
    return [&variables..., ... values = variables] { ((variables = values), ...); };
}

// Releases everything and puts all state back to its start, so the editor can be run again.
void reset_editor();

} // namespace vexel
