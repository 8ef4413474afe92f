// Search patterns, compiled from their text.
#pragma once

#include "editor/characters.h"
#include "editor/editor_types.h"

#include <bitset>
#include <optional>
#include <vector>

namespace vexel {

enum PatternKind : std::uint8_t {
    PAT_CHARACTER, // a literal, '.' or a class: any one of `members`
    PAT_LINE_START,
    PAT_LINE_END,
};

struct PATTERNELEMENT {
    PatternKind kind = PAT_CHARACTER;
    bool closure = false;     // it may repeat any number of times, within a line
    std::bitset<256> members; // a line end is a newline; case is folded already

    // Whether the character matches.
    bool mceq(char c) const { return members[code_of(c)]; }
};

using Pattern = std::vector<PATTERNELEMENT>;

// The line ends that the element takes, at the fewest and at the most. A closure stays in its
// line, and only a literal Return surely takes one.
struct LineEnds {
    int fewest = 0;
    int most = 0;
};

inline LineEnds line_ends_taken(const PATTERNELEMENT& element)
{
    if (element.kind != PAT_CHARACTER || element.closure || !element.mceq('\n'))
        return {};
    return {element.members.count() == 1 ? 1 : 0, 1};
}

// Whether `^` or `$` holds there. The end of the buffer is no line, so neither holds there.
bool anchor_holds(PatternKind anchor, Position at);

// Letters match in either case unless `exact`.
Pattern compile_plain_pattern(std::string_view text, bool exact);

// Gives nothing, after saying why, for a faulty class.
std::optional<Pattern> compile_magic_pattern(std::string_view text, bool exact);

} // namespace vexel
