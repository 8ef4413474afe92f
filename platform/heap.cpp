#include "platform/heap.h"

#include <sys/mman.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace platform::heap {
namespace {

std::size_t in_use = 0;

#ifdef VEXEL_SANITIZE

// A pool would hide a use after release from the sanitizers.
void* take(std::size_t size)
{
    return std::malloc(size);
}

void give_back(void* memory, std::size_t)
{
    std::free(memory);
}

#else

// Pieces are cut from blocks of one huge page each, since page faults are the first cost of
// reading a large file. A released piece waits on the free list of its size class.
constexpr std::size_t BLOCK_SIZE = std::size_t{2} << 20;

// The classes go up in steps of a grain as far as FINE_LIMIT, and double from there.
constexpr std::size_t GRAIN = alignof(void*);
constexpr std::size_t FINE_LIMIT = 512;
constexpr std::size_t FINE_CLASSES = FINE_LIMIT / GRAIN;

constexpr std::size_t class_of(std::size_t size)
{
    if (size <= FINE_LIMIT)
        return size == 0 ? 0 : (size - 1) / GRAIN;
    return FINE_CLASSES - 1 + std::bit_width((size - 1) / FINE_LIMIT);
}

constexpr auto CLASS_SIZES = [] {
    std::array<std::size_t, class_of(BLOCK_SIZE) + 1> sizes{GRAIN};
    for (std::size_t i = 1; i < sizes.size(); ++i)
        sizes[i] = i < FINE_CLASSES ? sizes[i - 1] + GRAIN : sizes[i - 1] * 2;
    return sizes;
}();
static_assert(CLASS_SIZES[class_of(513)] == 1024 && CLASS_SIZES.back() == BLOCK_SIZE);

struct FreePiece {
    FreePiece* next;
};

std::array<FreePiece*, CLASS_SIZES.size()> free_lists{};
std::span<char> uncut;
bool first_block = true;

char* pop(std::size_t size_class)
{
    FreePiece* piece = free_lists[size_class];
    free_lists[size_class] = piece->next;
    return reinterpret_cast<char*>(piece);
}

// Mapping twice the size yields an aligned block. It also means that a block's worth of address
// space is left to the rest of the program when this fails.
std::span<char> map_block()
{
    void* mapping =
        mmap(nullptr, 2 * BLOCK_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return {};

    const std::size_t lead = -reinterpret_cast<std::uintptr_t>(mapping) % BLOCK_SIZE;
    char* block = static_cast<char*>(mapping) + lead;
    if (lead != 0)
        munmap(mapping, lead);
    munmap(block + BLOCK_SIZE, BLOCK_SIZE - lead);
#ifdef MADV_HUGEPAGE
    if (!first_block) // a small file should not pay for clearing a huge page
        madvise(block, BLOCK_SIZE, MADV_HUGEPAGE);
#endif
    first_block = false;
    return {block, BLOCK_SIZE};
}

// A new block or, when the system has none left, a larger free piece.
std::span<char> find_room(std::size_t size_class)
{
    if (const std::span<char> block = map_block(); !block.empty())
        return block;
    for (std::size_t larger = size_class + 1; larger < free_lists.size(); ++larger) {
        if (free_lists[larger])
            return {pop(larger), CLASS_SIZES[larger]};
    }
    return {};
}

void* take(std::size_t size)
{
    if (size > BLOCK_SIZE)
        return nullptr;
    const std::size_t size_class = class_of(size);
    if (free_lists[size_class])
        return pop(size_class);

    if (uncut.size() < CLASS_SIZES[size_class]) {
        const std::span<char> room = find_room(size_class);
        if (room.empty())
            return nullptr;
        uncut = room;
    }
    char* piece = uncut.data();
    uncut = uncut.subspan(CLASS_SIZES[size_class]);
    return piece;
}

void give_back(void* memory, std::size_t size)
{
    FreePiece*& list = free_lists[class_of(size)];
    list = new (memory) FreePiece{list};
}

#endif

} // namespace

std::function<bool(std::size_t)> allocation_gate;

void* allocate(std::size_t size)
{
    if (allocation_gate && !allocation_gate(size))
        return nullptr;
    void* memory = take(size);
    if (memory)
        in_use += size;
    return memory;
}

void release(void* memory, std::size_t size)
{
    in_use -= size;
    give_back(memory, size);
}

std::size_t memory_in_use()
{
    return in_use;
}

} // namespace platform::heap
