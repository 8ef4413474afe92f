// The search commands, and the patterns and last match that outlive them.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/matcher.h"

namespace vexel {

extern std::string search_pattern;
extern std::string replace_pattern;

// Offers the old text, which an empty reply keeps. FALSE only when there is none to keep.
Status prompt_for_pattern(std::string_view prompt_word, std::string& pattern);

// The text as a prompt shows it, cut with a '$' where it would pass about `budget` columns.
std::string expand_for_display(std::string_view text, int budget);

// For search_pattern as the active buffer's modes read it. Nothing when it is faulty.
std::optional<Matcher> make_matcher(Direction direction);

// The text of the last match that was kept; nothing when there was no memory for it.
void copy_found_text(Match match);
std::optional<std::string_view> found_text();

Status search_forward(bool f, int n);
Status search_reverse(bool f, int n);
Status hunt_forward(bool f, int n);
Status hunt_backward(bool f, int n);

} // namespace vexel
