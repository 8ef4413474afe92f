#pragma once

#include "platform/heap.h"

#include <optional>
#include <span>
#include <string_view>

namespace vexel {

// A text whose memory may be refused. It then holds no text, not even an empty one.
class HeapText {
public:
    HeapText() = default;
    ~HeapText() { clear(); }
    HeapText(const HeapText&) = delete;
    HeapText& operator=(const HeapText&) = delete;

    // Drops the old text and gives room for the caller to fill, or null.
    char* reserve(std::size_t size)
    {
        clear();
        if (void* memory = platform::heap::allocate(size))
            text_ = {static_cast<char*>(memory), size};
        return text_.data();
    }

    void clear()
    {
        if (text_.data())
            platform::heap::release(text_.data(), text_.size());
        text_ = {};
    }

    std::optional<std::string_view> get() const
    {
        if (!text_.data())
            return std::nullopt;
        return std::string_view(text_.data(), text_.size());
    }

private:
    std::span<char> text_;
};

} // namespace vexel
