/*
 * Checks how key names turn into codes and back, and how the table of bindings behaves when it is
 * read, changed, emptied of a key and filled. The table is examined directly, through keys typed
 * at an editor and through command text. In the texts, | marks the cursor.
 */
#include "editor/input/key_names.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

TEST(KeyNames, DenoteKeyCodes)
{
    // A code is a character plus flags: 0x100 for control, 0x200 for M-, 0x400 for ^X and 0x800
    // for FN. So ^X^F is 0x400 + 0x100 + 0x46. Letters are raised to upper case except after FN,
    // and whatever follows the first full key is ignored. A lower-case ^x is no prefix, and FN
    // after ^X is not one either, so ^XFNH is ^XF.
    for (const auto& [name, code] : {std::pair{"^X^F", 0x546},
                                     {"M-f", 0x246},
                                     {"^Xfg", 0x446},
                                     {"^x^f", 0x158},
                                     {"^X", 0x158},
                                     {"M-^X", 0x358},
                                     {"^X^", 0x45E},
                                     {"^", 0x5E},
                                     {"\x01", 0x141},
                                     {"FN^X", 0x958},
                                     {"FNs", 0x873},
                                     {"M-FN\x84", 0xA84},
                                     {"^XFNH", 0x446},
                                     {"", 0}})
        EXPECT_EQ(key_name_to_code(name), code) << name;
}

TEST(Bindings, EveryDefaultIsADistinctKeyWhoseNameReadsBack)
{
    const Editor editor("");
    std::set<KeyCode> keys;
    for (const auto& [key, handler] : key_bindings()) {
        const std::string name = key_code_to_name(key);
        EXPECT_EQ(key_name_to_code(name), key) << name;
        EXPECT_NE(handler, nullptr) << name;
        keys.insert(key);
    }
    // A key bound twice would be counted once here and leave the set short.
    EXPECT_EQ(keys.size(), 141U);
}

TEST(Bindings, OnlyRunSharesItsCommandWithAnotherName)
{
    const Editor editor("");
    EXPECT_EQ(command_names().size(), 163U);
    for (const COMMANDNAME& row : command_names())
        EXPECT_EQ(handler_to_name(row.handler), row.name == "run" ? "execute-procedure" : row.name);
}

TEST(Bindings, AreChangedFromTheKeyboard)
{
    // A letter after ^X is bound in either case, while a plain q and Q stay two keys: q moves to
    // the end and Q is inserted.
    check({
        {"the dialogue", "|ab\n", "M-kend-of-l ^Xq", "|ab\n", ": bind-to-key end-of-line ^XQ"},
        {"a new key", "|ab\n", "M-kend-of-line^M^Xq^XQ", "ab|\n"},
        {"a bound key", "|ab\n", "M-kend-of-line^M^A^A", "ab|\n"},
        {"a letter, in its own case", "|ab\n", "M-kend-of-line^MqqQ", "abQ|\n"},
        {"an unknown command", "|ab\n", "M-kend^M", "|ab\n", "[No such function]"},
        {"unbinding", "|ab\n", "M-^K^E^E", "|ab\n", "[Key not bound]"},
        {"an unbound key", "|ab\n", "M-^Kq", "|ab\n", "[Key not bound]"},
        {"Backspace unbound is a character", "|", "M-^K^?^?", "\x7F|\n"},
    });
}

TEST(Bindings, PrefixKeysMoveWithTheirCommands)
{
    // Binding a prefix or the repeat key elsewhere takes the role from the old key: ^T then
    // repeats x four times, and ^U no longer repeats y. Unbinding alone does not, so ^U still
    // repeats.
    check({
        {"a new ^X prefix", "|", "M-kctlx-prefix^M^T^T(", "|", "[Start macro]"},
        {"frees the old", "|", "M-kctlx-prefix^M^T^X", "|", "[Key not bound]"},
        {"^] is no meta prefix at first", "|ab\n", "^]>", ">|ab\n"},
        {"until it is bound", "|ab\n", "M-kmeta-prefix^M^]^]>^[<", "ab\n<|\n"},
        {"a new repeat key", "|", "M-kuniversal-argument^M^T^Tx^Uy", "xxxxy|\n"},
        {"unbinding leaves the role", "|", "M-^K^U^Ux", "xxxx|\n"},
    });
}

TEST(Bindings, AreChangedAndReadFromCommandText)
{
    Editor editor("");
    EXPECT_EQ(editor.value("&bin ^X"), "ctlx-prefix");
    EXPECT_EQ(editor.run("bind-to-key run ^X^Q\nunbind-key M-f"), TRUE);
    EXPECT_EQ(editor.value("&bin ^X^Q"), "execute-procedure");
    EXPECT_EQ(editor.value("&bin M-F"), "ERROR");
    EXPECT_EQ(editor.run("unbind-key M-f"), FALSE);
    EXPECT_EQ(editor.run("bind-to-key"), FALSE);
}

TEST(Bindings, TheLastOneFillsTheGapOfOneRemoved)
{
    Editor editor("");
    editor.run("unbind-key ^A");
    // Removal does not keep the order of the table, so nothing may rely on it afterwards.
    EXPECT_EQ(key_bindings().front().key, READ_HOOK_KEY);
}

TEST(Bindings, AFullTableStillTakesReplacements)
{
    Editor editor("");
    // The 141 defaults and these 114 make 255, which fills the table. A new key is then refused,
    // but ^A has an entry already and needs no room.
    for (int code = 0x80; code < 0x80 + 114; ++code)
        ASSERT_EQ(editor.run(std::string("bind-to-key yank M-") + static_cast<char>(code)), TRUE);
    EXPECT_EQ(editor.run("bind-to-key yank ^X^Q"), FALSE);
    EXPECT_EQ(editor.message(), "Binding table FULL!");
    EXPECT_EQ(editor.run("bind-to-key yank ^A"), TRUE);
}

} // namespace
} // namespace test
