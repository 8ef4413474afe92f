/*
 * Puts the heap under a long random load and checks that live pieces keep their content and that
 * the byte count stays exact. Each slot holds at most one piece, filled with a value taken from
 * the slot number. Before a slot is used again its old piece is checked and released, and in the
 * end all go back.
 */
#include "platform/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace platform {
namespace {

TEST(Heap, PiecesNeverOverlapAndAreAllAccountedFor)
{
    const std::size_t before = heap::memory_in_use();
    std::vector<std::span<char>> pieces(2000);
    std::size_t total = 0;

    // A foreign write into the piece shows as a byte that differs from the fill. The size is
    // handed back with the pointer, so the span must still describe the original request.
    const auto release = [&](std::size_t slot) {
        const std::span<char> piece = pieces[slot];
        if (piece.empty())
            return;
        EXPECT_EQ(std::ranges::count(piece, static_cast<char>(slot)), std::ssize(piece));
        heap::release(piece.data(), piece.size());
        total -= piece.size();
    };

    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        const std::size_t slot = random() % pieces.size();
        release(slot);
        // One round in eight asks for up to 40000 bytes and the others for up to 600, so large and
        // small pieces mix.
        const std::size_t size = 1 + random() % (round % 8 == 0 ? 40000 : 600);
        void* memory = heap::allocate(size);
        ASSERT_NE(memory, nullptr);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignof(void*), 0U);
        pieces[slot] = {static_cast<char*>(memory), size};
        std::ranges::fill(pieces[slot], static_cast<char>(slot));
        total += size;
    }
    EXPECT_EQ(heap::memory_in_use(), before + total);

    for (std::size_t slot = 0; slot < pieces.size(); ++slot)
        release(slot);
    EXPECT_EQ(heap::memory_in_use(), before);
}

} // namespace
} // namespace platform
