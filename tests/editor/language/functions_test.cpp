/*
 * Evaluates expressions of the macro language and compares the text each one yields. check_values
 * starts one Editor per call, runs an optional setup script in it and then takes the values in
 * order, so a pair sees what earlier pairs changed. Functions stand before their arguments, and a
 * missing argument counts as empty text or zero.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void check_values(Values values, std::string_view setup = "")
{
    Editor editor("");
    editor.host.variables["PATH"] = R"(/bin:a\b)";
    ASSERT_EQ(editor.run(setup), vexel::TRUE);
    for (const auto& [expression, value] : values)
        EXPECT_EQ(editor.value(expression), value) << expression;
}

// clang-format off
TEST(Functions, ComputeIn16Bits)
{
    // Results wrap at 16 bits: 300 times 300 is 90000, and less 65536 that gives 24464. Division
    // drops the fraction, and a remainder takes the sign of the first number.
    check_values({
        {"&add &add 1 2 3", "6"},   {"&add 32767 1", "-32768"},    {"&sub -32768 1", "32767"},
        {"&tim 300 300", "24464"},  {"&div 7 -2", "-3"},           {"&div -32768 -1", "-32768"},
        {"&mod 7 -2", "1"},         {"&mod -7 2", "-1"},           {"&neg 5", "-5"},
        {"&neg -32768", "-32768"},  {"&abs -5", "5"},              {"&abs -32768", "-32768"},
        {"&div 1 0", "ERROR"},      {"&mod 1 0", "ERROR"},         {"&rnd 0", "ERROR"},
    });
}

TEST(Functions, TakeAnythingButAPlainNumberForZero)
{
    check_values({
        {"&add \" ~t42\"", "42"},  {"&add \"42 \"", "0"},  {"&add 12abc", "0"},  {"&add 3.5", "0"},
        {"&add -+5", "-5"},        {"&add +5", "5"},       {"&add +-5", "0"},    {"&add -", "0"},
        {"&add 32768", "-32768"},  {"&add 65537", "1"},    {"&add", "0"},
    });
}

TEST(Functions, CompareAndCombineTruths)
{
    // A text is true when it starts with a capital T or is a number other than zero, so a
    // lower-case true is false. &tru looks at the number alone. &sgr compares unsigned bytes and
    // therefore puts 10 before 9, unlike &gre.
    check_values({
        {"&equ 007 7", "TRUE"},    {"&equ 1 2", "FALSE"},     {"&les -1 0", "TRUE"},
        {"&les 2 2", "FALSE"},     {"&gre 10 9", "TRUE"},     {"&gre 2 2", "FALSE"},
        {"&seq ab ab", "TRUE"},    {"&seq ab AB", "FALSE"},   {"&sle ab abc", "TRUE"},
        {"&sle ab ab", "FALSE"},   {"&sgr \x84 z", "TRUE"},   {"&sgr 10 9", "FALSE"},
        {"&sgr ab ab", "FALSE"},
        {"&not 0", "TRUE"},        {"&not Tea", "FALSE"},     {"&not true", "TRUE"},
        {"&not FALSE", "TRUE"},    {"&not ERROR", "TRUE"},    {"&and 1 0", "FALSE"},
        {"&and -1 T", "TRUE"},     {"&or 0 5", "TRUE"},       {"&or 0 F", "FALSE"},
        {"&tru 42", "TRUE"},       {"&tru TRUE", "FALSE"},
    });
}

TEST(Functions, TakeTextsApart)
{
    // &rig takes a starting place counted from 1, not a length: place 2 of hello gives ello.
    check_values({
        {"&cat abc def", "abcdef"},  {"&lef hello 2", "he"},        {"&lef hello 9", "hello"},
        {"&lef hello -1", ""},       {"&rig hello 2", "ello"},      {"&rig hello 6", ""},
        {"&rig hello 99", ""},       {"&rig hello -3", "hello"},    {"&mid hello 2 3", "ell"},
        {"&mid hello 4 9", "lo"},    {"&mid hello 2 -1", ""},       {"&len hello", "5"},
        {"&len", "0"},               {"&upp a\x84z1", "A\x84Z1"},   {"&low A\x8EZ1", "a\x8Ez1"},
        {"&asc Ab", "65"},           {"&asc \x84", "-124"},         {"&asc", "0"},
        {"&chr 321", "A"},           {"&chr 256", ""},              {"&sin Hello LL", "3"},
        {"&sin Hello x", "0"},       {"&sin abc", "1"},             {"&sin", "0"},
    });
    check_values({{"&sin Hello LL", "0"}, {"&sin Hello ll", "3"}}, "add-mode exact");
}

TEST(Functions, LookThingsUp)
{
    check_values({
        {"&ind %p", "value"},        {"&ind &cat \"$\" fillcol", "72"},
        {"&env PATH", "/bin:a\\b"},  {"&env UNSET", ""},
        {"&bin ^XA", "set"},         {"&bin M-^E", "execute-procedure"},
        {"&bin FNH", "previous-line"}, {"&bin ^X^Q", "ERROR"},
    }, "set %p \"%q\"\nset %q value");
}
// clang-format on

TEST(Functions, AreKnownByThreeLettersAndAlwaysTakeAllTheirArguments)
{
    // An unknown function takes no arguments, so 1 becomes the second half of &cat. &and and &or
    // read both of theirs even when the first decides; otherwise x would not be reached.
    check_values({
        {"&ADDITION 1 2", "3"},
        {"&ad 1 2", "ERROR"},
        {"&cat &xyz 1 2", "ERROR1"},
        {"&cat &and 0 1 x", "FALSEx"},
        {"&cat &or 1 0 x", "TRUEx"},
    });
}

TEST(Functions, RandomNumbersFollowFromTheSeed)
{
    check_values({{"&rnd 100", "8"}, {"&rnd 100", "15"}, {"&rnd -100", "8"}, {"$seed", "4207"}});
    // 4207 is the seed left by the three draws above, so these are the fourth and fifth.
    check_values({{"&rnd 100", "43"}, {"&rnd 100", "44"}}, "set $seed 4207");
}

TEST(Functions, AKeyIsTakenRawAndAnExtendedOneInTwoHalves)
{
    Editor editor("");
    // ^G gives 7 instead of aborting; <Up> gives an empty half, of length 0, and then H.
    editor.run(R"(insert-string &cat &gtk &cat &asc &gtk &cat &len &gtk &gtk)", "x^G<Up>");
    EXPECT_EQ(editor.text(), "x70H|\n");
}

} // namespace
} // namespace test
