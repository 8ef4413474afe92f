/*
 * Holds the table of keys and their commands, with at most one row for a key, searched from the
 * front. Removing a row moves the last one into its place, so order is not kept. Row pointers and
 * the span from key_bindings() are good only until rows are added or removed.
 */
#include "editor/registry/bindings.h"

#include "editor/scope.h"

#include <algorithm>
#include <vector>

namespace vexel {
namespace {

constexpr std::size_t MAX_BINDINGS = 255;

std::vector<KEYBINDING> key_binding_table;

// Copies the table as it is here, still empty, so it must be defined above.
const OnReset reset{restore(key_binding_table)};

template <class Value>
KEYBINDING* find_binding(Value KEYBINDING::*field, Value value)
{
    const auto row = std::ranges::find(key_binding_table, value, field);
    return row == key_binding_table.end() ? nullptr : &*row;
}

void remove_row(KEYBINDING& row)
{
    row = key_binding_table.back();
    key_binding_table.pop_back();
}

} // namespace

std::span<const KEYBINDING> key_bindings()
{
    return key_binding_table;
}

Command key_to_handler(KeyCode key)
{
    const KEYBINDING* row = find_binding(&KEYBINDING::key, key);
    return row ? row->handler : nullptr;
}

bool add_key_binding(KeyCode key, Command handler)
{
    // A key that is already bound can be given a new handler even when the table is full.
    if (KEYBINDING* row = find_binding(&KEYBINDING::key, key))
        row->handler = handler;
    else if (key_binding_table.size() == MAX_BINDINGS)
        return false;
    else
        key_binding_table.push_back({key, handler});
    return true;
}

bool remove_key_binding(KeyCode key)
{
    KEYBINDING* row = find_binding(&KEYBINDING::key, key);
    if (row)
        remove_row(*row);
    return row != nullptr;
}

void remove_bindings_of(Command handler)
{
    // Several keys may run the same command, and each removal moves a row, so the search starts
    // afresh.
    while (KEYBINDING* row = find_binding(&KEYBINDING::handler, handler))
        remove_row(*row);
}

Status nop(bool, int)
{
    return FALSE;
}

} // namespace vexel
