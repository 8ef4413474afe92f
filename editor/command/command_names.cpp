/*
 * Pairs command names with the functions that run them and with the conditions under which they
 * are refused, then hands the pairs to the registry. The table is private here, so other code
 * reaches it through registry calls such as command_names() and name_to_handler(). Three users
 * depend on its spellings: start-up resolves the default keys by name, the command lists search
 * the names for a piece of text, and bind-to-key asks for a name. Key bindings hold the handler
 * and not the name, so a name matters only until it has been looked up.
 */
#include "editor/command/command_names.h"

#include "editor/command/binding_commands.h"
#include "editor/command/help.h"
#include "editor/command/main_loop.h"
#include "editor/edit/deletion.h"
#include "editor/edit/fences.h"
#include "editor/edit/insertion.h"
#include "editor/edit/message_commands.h"
#include "editor/edit/modes.h"
#include "editor/edit/motion.h"
#include "editor/edit/paragraphs.h"
#include "editor/edit/position_report.h"
#include "editor/edit/regions.h"
#include "editor/edit/whitespace.h"
#include "editor/edit/words.h"
#include "editor/files/cipher.h"
#include "editor/files/reading.h"
#include "editor/files/shell.h"
#include "editor/files/writing.h"
#include "editor/input/keyboard.h"
#include "editor/language/command_line.h"
#include "editor/language/macros.h"
#include "editor/language/variables.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "editor/search/replace.h"
#include "editor/search/search.h"
#include "editor/state.h"
#include "editor/windows/buffer_commands.h"
#include "editor/windows/buffer_list.h"
#include "editor/windows/screen_size.h"
#include "editor/windows/window_commands.h"

namespace vexel {
namespace {

// A row is name, handler and optional refusal flags, which combine with |, as for filter-buffer
// and insert-file. One handler may stand under two names: "execute-procedure" and "run" share
// execute_procedure, and a command list, which compares handlers, shows M-^E beside both. The
// numbered macros take their number as a template argument because a handler receives just f and
// n. This also gives each its own address, so Shift-F1 and Shift-F2 stay different bindings. The
// order is only roughly alphabetical ("add-mode" stands before "add-global-mode", "hunt-forward"
// before "help"), so a search must not assume sorted names.
constexpr COMMANDNAME command_name_table[] = {
    {"abort-command", abort_command},
    {"add-mode", add_mode},
    {"add-global-mode", add_global_mode},
    {"apropos", apropos},
    {"backward-character", backward_character},
    {"begin-macro", begin_macro},
    {"beginning-of-file", beginning_of_file},
    {"beginning-of-line", beginning_of_line},
    {"bind-to-key", bind_to_key},
    {"buffer-position", buffer_position},
    {"case-region-lower", case_region_lower, REFUSED_IN_VIEW},
    {"case-region-upper", case_region_upper, REFUSED_IN_VIEW},
    {"case-word-capitalize", case_word_capitalize, REFUSED_IN_VIEW},
    {"case-word-lower", case_word_lower, REFUSED_IN_VIEW},
    {"case-word-upper", case_word_upper, REFUSED_IN_VIEW},
    {"change-file-name", change_file_name, REFUSED_WHEN_RESTRICTED},
    {"change-screen-size", change_screen_size},
    {"change-screen-width", change_screen_width},
    {"clear-and-redraw", clear_and_redraw},
    {"clear-message-line", clear_message_line},
    {"copy-region", copy_region},
    {"count-words", count_words},
    {"ctlx-prefix", ctlx_prefix},
    {"delete-blank-lines", delete_blank_lines, REFUSED_IN_VIEW},
    {"delete-buffer", delete_buffer},
    {"delete-mode", delete_mode},
    {"delete-global-mode", delete_global_mode},
    {"delete-next-character", delete_next_character, REFUSED_IN_VIEW},
    {"delete-next-word", delete_next_word, REFUSED_IN_VIEW},
    {"delete-other-windows", delete_other_windows},
    {"delete-previous-character", delete_previous_character, REFUSED_IN_VIEW},
    {"delete-previous-word", delete_previous_word, REFUSED_IN_VIEW},
    {"delete-window", delete_window},
    {"describe-bindings", describe_bindings},
    {"describe-key", describe_key},
    {"detab-line", detab_line, REFUSED_IN_VIEW},
    {"end-macro", end_macro},
    {"end-of-file", end_of_file},
    {"end-of-line", end_of_line},
    {"entab-line", entab_line, REFUSED_IN_VIEW},
    {"exchange-point-and-mark", exchange_point_and_mark},
    {"execute-buffer", execute_buffer},
    {"execute-command-line", execute_command_line},
    {"execute-file", execute_file},
    {"execute-macro", execute_macro},
    {"execute-macro-1", execute_numbered_macro<1>},
    {"execute-macro-2", execute_numbered_macro<2>},
    {"execute-macro-3", execute_numbered_macro<3>},
    {"execute-macro-4", execute_numbered_macro<4>},
    {"execute-macro-5", execute_numbered_macro<5>},
    {"execute-macro-6", execute_numbered_macro<6>},
    {"execute-macro-7", execute_numbered_macro<7>},
    {"execute-macro-8", execute_numbered_macro<8>},
    {"execute-macro-9", execute_numbered_macro<9>},
    {"execute-macro-10", execute_numbered_macro<10>},
    {"execute-macro-11", execute_numbered_macro<11>},
    {"execute-macro-12", execute_numbered_macro<12>},
    {"execute-macro-13", execute_numbered_macro<13>},
    {"execute-macro-14", execute_numbered_macro<14>},
    {"execute-macro-15", execute_numbered_macro<15>},
    {"execute-macro-16", execute_numbered_macro<16>},
    {"execute-macro-17", execute_numbered_macro<17>},
    {"execute-macro-18", execute_numbered_macro<18>},
    {"execute-macro-19", execute_numbered_macro<19>},
    {"execute-macro-20", execute_numbered_macro<20>},
    {"execute-macro-21", execute_numbered_macro<21>},
    {"execute-macro-22", execute_numbered_macro<22>},
    {"execute-macro-23", execute_numbered_macro<23>},
    {"execute-macro-24", execute_numbered_macro<24>},
    {"execute-macro-25", execute_numbered_macro<25>},
    {"execute-macro-26", execute_numbered_macro<26>},
    {"execute-macro-27", execute_numbered_macro<27>},
    {"execute-macro-28", execute_numbered_macro<28>},
    {"execute-macro-29", execute_numbered_macro<29>},
    {"execute-macro-30", execute_numbered_macro<30>},
    {"execute-macro-31", execute_numbered_macro<31>},
    {"execute-macro-32", execute_numbered_macro<32>},
    {"execute-macro-33", execute_numbered_macro<33>},
    {"execute-macro-34", execute_numbered_macro<34>},
    {"execute-macro-35", execute_numbered_macro<35>},
    {"execute-macro-36", execute_numbered_macro<36>},
    {"execute-macro-37", execute_numbered_macro<37>},
    {"execute-macro-38", execute_numbered_macro<38>},
    {"execute-macro-39", execute_numbered_macro<39>},
    {"execute-macro-40", execute_numbered_macro<40>},
    {"execute-named-command", execute_named_command},
    {"execute-procedure", execute_procedure},
    {"exit-vexel", exit_vexel},
    {"fill-paragraph", fill_paragraph, REFUSED_IN_VIEW},
    {"filter-buffer", filter_buffer, REFUSED_WHEN_RESTRICTED | REFUSED_IN_VIEW},
    {"find-file", find_file, REFUSED_WHEN_RESTRICTED},
    {"forward-character", forward_character},
    {"goto-line", goto_line},
    {"goto-matching-fence", goto_matching_fence},
    {"grow-window", grow_window},
    {"handle-tab", handle_tab},
    {"hunt-forward", hunt_forward},
    {"hunt-backward", hunt_backward},
    {"help", help},
    {"i-shell", i_shell, REFUSED_WHEN_RESTRICTED},
    {"insert-file", insert_file, REFUSED_WHEN_RESTRICTED | REFUSED_IN_VIEW},
    {"insert-space", insert_space},
    {"insert-string", insert_string},
    {"kill-paragraph", kill_paragraph, REFUSED_IN_VIEW},
    {"kill-region", kill_region, REFUSED_IN_VIEW},
    {"kill-to-end-of-line", kill_to_end_of_line, REFUSED_IN_VIEW},
    {"list-buffers", list_buffers},
    {"meta-prefix", meta_prefix},
    {"move-window-down", move_window_down},
    {"move-window-up", move_window_up},
    {"name-buffer", name_buffer},
    {"newline", newline, REFUSED_IN_VIEW},
    {"newline-and-indent", newline_and_indent, REFUSED_IN_VIEW},
    {"next-buffer", next_buffer},
    {"next-line", next_line},
    {"next-page", next_page},
    {"next-paragraph", next_paragraph},
    {"next-window", next_window},
    {"next-word", next_word},
    {"nop", nop},
    {"open-line", open_line, REFUSED_IN_VIEW},
    {"pipe-command", pipe_command, REFUSED_WHEN_RESTRICTED},
    {"previous-line", previous_line},
    {"previous-page", previous_page},
    {"previous-paragraph", previous_paragraph},
    {"previous-window", previous_window},
    {"previous-word", previous_word},
    {"query-replace-string", query_replace_string, REFUSED_IN_VIEW},
    {"quick-exit", quick_exit},
    {"quote-character", quote_character, REFUSED_IN_VIEW},
    {"read-file", read_file, REFUSED_WHEN_RESTRICTED},
    {"redraw-display", redraw_display},
    {"resize-window", resize_window},
    {"restore-window", restore_window},
    {"replace-string", replace_string, REFUSED_IN_VIEW},
    {"run", execute_procedure},
    {"save-file", save_file},
    {"save-window", save_window},
    {"scroll-next-up", scroll_next_up},
    {"scroll-next-down", scroll_next_down},
    {"search-forward", search_forward},
    {"search-reverse", search_reverse},
    {"select-buffer", select_buffer},
    {"set", set_variable},
    {"set-encryption-key", set_encryption_key},
    {"set-fill-column", set_fill_column},
    {"set-mark", set_mark},
    {"shell-command", shell_command, REFUSED_WHEN_RESTRICTED},
    {"shrink-window", shrink_window},
    {"split-current-window", split_current_window},
    {"store-macro", store_macro},
    {"store-procedure", store_procedure},
    {"transpose-characters", transpose_characters, REFUSED_IN_VIEW},
    {"trim-line", trim_line, REFUSED_IN_VIEW},
    {"unbind-key", unbind_key},
    {"universal-argument", universal_argument},
    {"unmark-buffer", unmark_buffer},
    {"update-screen", update_screen},
    {"view-file", view_file, REFUSED_WHEN_RESTRICTED},
    {"wrap-word", wrap_word},
    {"write-file", write_file, REFUSED_WHEN_RESTRICTED},
    {"write-message", write_message},
    {"yank", yank, REFUSED_IN_VIEW},
};

} // namespace

// start_up() calls this before install_default_bindings(), which turns each command name of
// DEFAULT_BINDINGS into a handler with name_to_handler(). Without the table those lookups would
// have nothing to search. Start-up files run later still, once names and keys are both in place. A
// command that is added or renamed needs its row changed in the table, and a renamed one also
// needs the new spelling in each DEFAULT_BINDINGS row that uses it.
void install_command_names()
{
    // The table is a constant at namespace scope, so it lives as long as the program and
    // references to its rows cannot dangle. Its length comes from the rows themselves, so adding
    // one needs no count to be kept in step.
    install_command_table(command_name_table);
}

} // namespace vexel
