// The keys as they are bound at start, in the order in which the binding list shows them.
#pragma once

#include <string_view>

namespace vexel {

// Both halves are text, so the table can be a compile-time constant and its header needs neither
// the key codes nor the command functions. install_default_bindings() unpacks each row and
// translates it with key_name_to_code() and name_to_handler().
struct DefaultBinding {
    // A key name in the notation of key_name_to_code(): ^ for control, M- for meta, ^X for the
    // second prefix, FN for a function key. Prefixes can be joined, as in "M-FNW". After FN the
    // case of the letter counts: "FNS" is Del but "FNs" is Ctrl-Left, and "FNT" is Shift-F1 but
    // "FNt" is Ctrl-Right. An upper-cased copy of these names would therefore make different keys
    // collide.
    std::string_view key;
    // Has to be spelled exactly as in the table of command names. Several keys may give the same
    // command: "M- " and "M-." both set the mark, and "^X^" and "^XZ" both grow the window.
    std::string_view command;
};

// Some rows need care when they are changed. The commands of ^U, ^X and ^] just return FALSE; what
// makes such a key a prefix is a separate variable, such as repeat_prefix_key, which the key
// reader compares with. bind_to_key() sets that variable along with the binding, while start-up
// only adds the row's binding. The three M-FN rows at the end are hooks, run by the editor itself:
// command_loop() runs the loop hook before each key, and nop keeps it idle until a user binds
// another command there.
constexpr DefaultBinding DEFAULT_BINDINGS[] = {
    {"^A", "beginning-of-line"},
    {"^B", "backward-character"},
    {"^C", "insert-space"},
    {"^D", "delete-next-character"},
    {"^E", "end-of-line"},
    {"^F", "forward-character"},
    {"^G", "abort-command"},
    {"^H", "delete-previous-character"},
    {"^I", "handle-tab"},
    {"^J", "newline-and-indent"},
    {"^K", "kill-to-end-of-line"},
    {"^L", "clear-and-redraw"},
    {"^M", "newline"},
    {"^N", "next-line"},
    {"^O", "open-line"},
    {"^P", "previous-line"},
    {"^Q", "quote-character"},
    {"^R", "search-reverse"},
    {"^S", "search-forward"},
    {"^T", "transpose-characters"},
    {"^U", "universal-argument"},
    {"^V", "next-page"},
    {"^W", "kill-region"},
    {"^X", "ctlx-prefix"},
    {"^Y", "yank"},
    {"^Z", "previous-page"},
    {"^]", "meta-prefix"},

    {"^X^B", "list-buffers"},
    {"^X^C", "exit-vexel"},
    {"^X^D", "detab-line"},
    {"^X^E", "entab-line"},
    {"^X^F", "find-file"},
    {"^X^I", "insert-file"},
    {"^X^L", "case-region-lower"},
    {"^X^M", "delete-mode"},
    {"^X^N", "move-window-down"},
    {"^X^O", "delete-blank-lines"},
    {"^X^P", "move-window-up"},
    {"^X^R", "read-file"},
    {"^X^S", "save-file"},
    {"^X^T", "trim-line"},
    {"^X^U", "case-region-upper"},
    {"^X^V", "view-file"},
    {"^X^W", "write-file"},
    {"^X^X", "exchange-point-and-mark"},
    {"^X^Z", "shrink-window"},
    {"^X?", "describe-key"},
    {"^X!", "shell-command"},
    {"^X@", "pipe-command"},
    {"^X#", "filter-buffer"},
    {"^X=", "buffer-position"},
    {"^X(", "begin-macro"},
    {"^X)", "end-macro"},
    {"^X^", "grow-window"},
    {"^X0", "delete-window"},
    {"^X1", "delete-other-windows"},
    {"^X2", "split-current-window"},
    {"^XA", "set"},
    {"^XB", "select-buffer"},
    {"^XC", "i-shell"},
    {"^XE", "execute-macro"},
    {"^XF", "set-fill-column"},
    {"^XK", "delete-buffer"},
    {"^XM", "add-mode"},
    {"^XN", "change-file-name"},
    {"^XO", "next-window"},
    {"^XP", "previous-window"},
    {"^XW", "resize-window"},
    {"^XX", "next-buffer"},
    {"^XZ", "grow-window"},

    {"M-^C", "count-words"},
    {"M-^E", "execute-procedure"},
    {"M-^F", "goto-matching-fence"},
    {"M-^H", "delete-previous-word"},
    {"M-^K", "unbind-key"},
    {"M-^L", "redraw-display"},
    {"M-^M", "delete-global-mode"},
    {"M-^N", "name-buffer"},
    {"M-^R", "query-replace-string"},
    {"M-^S", "change-screen-size"},
    {"M-^T", "change-screen-width"},
    {"M-^V", "scroll-next-down"},
    {"M-^W", "kill-paragraph"},
    {"M-^Z", "scroll-next-up"},
    {"M- ", "set-mark"},
    {"M-?", "help"},
    {"M-!", "redraw-display"},
    {"M-.", "set-mark"},
    {"M->", "end-of-file"},
    {"M-<", "beginning-of-file"},
    {"M-~", "unmark-buffer"},
    {"M-A", "apropos"},
    {"M-B", "previous-word"},
    {"M-C", "case-word-capitalize"},
    {"M-D", "delete-next-word"},
    {"M-E", "set-encryption-key"},
    {"M-F", "next-word"},
    {"M-G", "goto-line"},
    {"M-K", "bind-to-key"},
    {"M-L", "case-word-lower"},
    {"M-M", "add-global-mode"},
    {"M-N", "next-paragraph"},
    {"M-P", "previous-paragraph"},
    {"M-Q", "fill-paragraph"},
    {"M-R", "replace-string"},
    {"M-U", "case-word-upper"},
    {"M-V", "previous-page"},
    {"M-W", "copy-region"},
    {"M-X", "execute-named-command"},
    {"M-Z", "quick-exit"},
    {"M-\x7F", "delete-previous-word"}, // M-Backspace

    {"FN^_", "hunt-forward"},         // Alt-S
    {"FN^S", "hunt-backward"},        // Alt-R
    {"FNG", "beginning-of-file"},     // Home
    {"FNH", "previous-line"},         // Up
    {"FNI", "previous-page"},         // PgUp
    {"FNK", "backward-character"},    // Left
    {"FNM", "forward-character"},     // Right
    {"FNO", "end-of-file"},           // End
    {"FNP", "next-line"},             // Down
    {"FNQ", "next-page"},             // PgDn
    {"FNR", "insert-space"},          // Ins
    {"FNS", "delete-next-character"}, // Del
    {"FNs", "previous-word"},         // Ctrl-Left
    {"FNt", "next-word"},             // Ctrl-Right
    {"FN\x84", "previous-paragraph"}, // Ctrl-PgUp
    {"FNv", "next-paragraph"},        // Ctrl-PgDn
    {"FNT", "execute-macro-1"},       // Shift-F1
    {"FNU", "execute-macro-2"},       // Shift-F2
    {"FNV", "execute-macro-3"},       // Shift-F3
    {"FNW", "execute-macro-4"},       // Shift-F4
    {"FNX", "execute-macro-5"},       // Shift-F5
    {"FNY", "execute-macro-6"},       // Shift-F6
    {"FNZ", "execute-macro-7"},       // Shift-F7
    {"FN[", "execute-macro-8"},       // Shift-F8
    {"FN\\", "execute-macro-9"},      // Shift-F9
    {"FN]", "execute-macro-10"},      // Shift-F10

    {"\x7F", "delete-previous-character"}, // Backspace
    {"M-FNW", "wrap-word"},                // the wrap hook
    {"M-FNC", "nop"},                      // the loop hook
    {"M-FNR", "nop"},                      // the read hook
};

} // namespace vexel
