/*
 * Runs small calculating programs with typed input and compares everything they print with texts
 * built here. Each case goes through expect_all, with text() for programs that end lines with \r\n
 * and binary() or a plain string for those that write a bare \n. The inputs concentrate on the
 * edges: numbers that cannot be read, values beyond 16 bits and input that ends early.
 */
#include "tests/exercises/cases.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test {
namespace {

const std::string ASK_NUMBERS = "Bitte geben Sie zwei Fließkommawerte ein: ";
const std::string MENU = ASK_NUMBERS + "Welche Operation soll ausgeführt werden:\nA)ddition\n"
                                       "S)ubtraktion\nM)ultiplikation\nD)ivision\nIhre Wahl: ";

TEST(Arithmetic, EveryCalculatorKnowsTheFourOperationsInBothCases)
{
    // A comma ends a number: 1,5 2 gives 1, and the second value, which would start at the comma,
    // stays 0. What follows the second number on its line is dropped before the letter is read.
    // With no input at all the letter is the low byte of EOF, FF, which is the no-break space in
    // code page 437.
    const struct {
        std::string input;
        std::string result;
        std::string complaint = {};
    } sums[] = {
        {"1.5 2.25\na\n", "3.750000"},
        {"1\n\n2 m is dropped\nA\n", "3.000000"},
        {"2 5\ns\n", "-3.000000"},
        {"5 2\r\nS\r\n", "3.000000"},
        {"3 4\nm\n", "12.000000"},
        {"-3 4\nM\n", "-12.000000"},
        {"2 3\nd\n", "0.666667"},
        {"-1 0\nD\n", "-inf"},
        {"1,5 2\na\n", "1.000000"},
        {"x 2\na\n", "0.000000"},
        {"1 2\nx\n", "0.000000", "x kenn ich nicht!\n"},
        {"", "0.000000", "\u00A0 kenn ich nicht!\n"},
    };
    for (const auto& [input, result, complaint] : sums) {
        const std::string start = MENU + complaint;
        const std::string end = "Berechnungsergebnis ist: " + result + "\n";
        // The three programs share their input but differ in the word before the result, the line
        // ends and the final question. There the input is over, which ends the loop as well.
        expect_all({
            {"calc_menu", input, text(start) + text(end)},
            {"calc_inline", input, text(start) + text("Das " + end)},
            {"calc_menu_loop", input, binary(start) + binary(end + "Weitermachen? (j/n): ")},
        });
    }
}

TEST(Arithmetic, OnlyTheCalculatorsWithFunctionsLowerTheLetter)
{
    // [ and @ are the neighbours of Z and A, so they show that the lowering stops exactly at the
    // letters. calc_inline complains about the X as it was typed.
    const std::string zero = "Berechnungsergebnis ist: 0.000000\n";
    expect_all({
        {"calc_menu", "1 2\nX\n", text(MENU + "x kenn ich nicht!\n" + zero)},
        {"calc_menu", "1 2\nZ\n", text(MENU + "z kenn ich nicht!\n" + zero)},
        {"calc_menu", "1 2\n[\n", text(MENU + "[ kenn ich nicht!\n" + zero)},
        {"calc_menu", "1 2\n@\n", text(MENU + "@ kenn ich nicht!\n" + zero)},
        {"calc_menu_loop", "1 2\nZ\n",
         binary(MENU + "z kenn ich nicht!\n" + zero + "Weitermachen? (j/n): ")},
        {"calc_inline", "1 2\nX\n", text(MENU + "X kenn ich nicht!\nDas " + zero)},
    });
}

TEST(Arithmetic, TheLoopRepeatsOnASmallJAndKeepsItsNumbers)
{
    const auto pass = [](const std::string& result) {
        return binary(MENU + "Berechnungsergebnis ist: " + result + "\nWeitermachen? (j/n): ");
    };
    // A capital J ends the first run although more input follows. In the second, the j of "ja"
    // repeats; the a left behind is no number, so 6 and 3 stay and d gives 2.
    expect_all({
        {"calc_menu_loop", "1 2\r\na\r\nj\r\n3 4\r\nm\r\nJ\r\n5 6\r\na\r\n",
         pass("3.000000") + pass("12.000000")},
        {"calc_menu_loop", "6 3\na\nja\nd\nn\n", pass("9.000000") + pass("2.000000")},
    });
}

TEST(Arithmetic, DoublesAreReadInDecimalFormOnly)
{
    // A number that cannot be read leaves its value at 0 and stops the reading, so "x"-like input
    // in first place also hides the second: ". 1" gives 0. A number ends where its form does:
    // 1.5.25 is 1.5 and .25. A dangling e is used up, so "1e 2" gives 1 + 2.
    const auto sum = [](const std::string& input, const std::string& result) {
        return Case{"sum_two", input,
                    text(ASK_NUMBERS + "Die Summe der Werte ist: " + result + "\n")};
    };
    expect_all({
        sum("0.1 0.2", "0.300000"),
        sum(" \t+.5\n5.\n", "5.500000"),
        sum("1e2 25E-1", "102.500000"),
        sum("3-1", "2.000000"),
        sum("1.5.25", "1.750000"),
        sum("1e 2", "3.000000"),
        sum("1e999 1", "inf"),
        sum("1e22 0", "10000000000000000000000.000000"),
        sum("0x10 1", "0.000000"),
        sum("inf 1", "0.000000"),
        sum("1 nan", "1.000000"),
        sum(". 1", "0.000000"),
        sum("1 - 2", "1.000000"),
    });
}

TEST(Arithmetic, ValuesAreNamed)
{
    // 1,5 is read as 1 because of the comma and so gets the name of 1.0.
    const std::string ask = "Bitte einen Wert [1.0, 1.5, 2.0] eingeben";
    expect_all({
        {"value_names", "1,5\n", text(ask + "Einskommanull\n")},
        {"value_names", "1.50\n", text(ask + "Einskommafünf\n")},
        {"value_names", "2e0\n", text(ask + "Zweikommanull\n")},
        {"value_names", "1.25\n", text(ask + "Gilt nicht!\n")},
        {"value_names", "", text(ask + "Gilt nicht!\n")},
    });
}

TEST(Arithmetic, Sequences)
{
    // The sed commands pick a few lines and quit, which ends programs that would print for ever.
    // The sums up to the tenth stay below 2^50, where a double still holds eighths exactly, so the
    // digits are certain.
    expect_all({
        {"sqrt_int", "", text("9\n")},
        {"sqrt_four", "", text("4 2.000000\n")},
        {"square_tenth", "", text("980.100000\n")},
        {"float_countdown", "",
         text("0 4.000000\n1 3.000000\n2 2.000000\n3 1.000000\n4 0.000000\n5 -1.000000\n"
              "6 -2.000000\n7 -3.000000\n8 -4.000000\n9 -5.000000\n")},
        {"sqrt_iterate | sed -n '1,4p; 100{p;q}'", "",
         text("2.000000\n1.414214\n1.189207\n1.090508\n1.000000\n")},
        {"sum_endless | sed -n '1,2p; 10{p;q}'", "",
         text("111111111111111.125000\n222222222222222.250000\n1111111111111111.250000\n")},
    });
}

TEST(Arithmetic, Reciprocals)
{
    const std::string quotients[] = {"1.000000", "0.500000", "0.333333", "0.250000", "0.200000",
                                     "0.166667", "0.142857", "0.125000", "0.111111", "0.100000"};
    std::string table;
    std::string with_stars;
    // Zero is left out: the negative divisors run from -10 to -1 and the positive ones from 1 to
    // 10, both taking quotients[i - 1].
    for (int i = 10; i >= 1; --i) {
        table += "1.0 / -" + std::to_string(i) + " = -" + quotients[i - 1] + "\n";
        with_stars += "-" + quotients[i - 1] + "\n";
    }
    with_stars += repeated("*", 19) + "\n";
    for (int i = 1; i <= 10; ++i) {
        table += "1.0 / " + std::to_string(i) + " = " + quotients[i - 1] + "\n";
        with_stars += quotients[i - 1] + "\n";
    }
    expect_all({
        {"reciprocals", "", table},
        {"reciprocals_skip", "", table},
        {"reciprocals_stars", "", text(with_stars)},
    });
}

TEST(Arithmetic, IntegerDivision)
{
    // Quotients are cut towards zero: -7 / 2 is -3 with -1 left over. Values wrap to 16 bits, so
    // 40000 becomes -25536, and 65536 becomes 0 and is refused as a divisor. -32768 / -1 is
    // refused with the same status, 2, as 32768 does not fit; 1 means that two numbers were not
    // read.
    const std::string ask = "Bitte geben Sie eine Zahl und einen Divisor an: ";
    const std::string ask_safely = "Zwei Werte zur Division bitte: ";
    const std::string refusal = "Fehler, Abbruch\n";
    expect_all({
        {"div_mod", "-7\r\n2\r\n", ask + "-7  /  2 = -3\n-7 mod 2 = -1\n"},
        {"div_mod", "+7 -2", ask + "7  /  -2 = -3\n7 mod -2 = 1\n"},
        {"div_mod", "7 0", ask + refusal, 2},
        {"div_mod", "-32768 -1", ask + refusal, 2},
        {"safe_divide", "7 2\n", text(ask_safely + "3\n")},
        {"safe_divide", "40000 1\n", text(ask_safely + "-25536\n")},
        {"safe_divide", "18446744073709551626 2\n", text(ask_safely + "5\n")}, // 2^64 + 10
        {"safe_divide", "x\n", text(ask_safely + refusal), 1},
        {"safe_divide", "7", text(ask_safely + refusal), 1},
        {"safe_divide", "7 65536\n", text(ask_safely + refusal), 2},
        {"safe_divide", "-32768 -1\n", text(ask_safely + refusal), 2},
    });
}

TEST(Arithmetic, RangeCheck)
{
    const std::string ask = "Bitte geben Sie einen Wert zwischen 1 und 9 ein: ";
    // 65541 and -65531 both wrap to 5 in 16 bits. 0000000012 passes because its first nine digits,
    // 000000001, are what counts.
    for (const char* line :
         {"1\n", "9", " \t\v+5\n", "7x\n", "65541\n", "-65531\n", "0000000012\n"})
        expect_all({{"range_check", line, text(ask + "Eingabe ist in Ordnung\n")}});
    // Only the first line is read, so the 5 after an empty one does not help.
    for (const char* line : {"0\n", "10\n", "-3\n", "+-3\n", "\n5\n", "x\n", ""})
        expect_all({{"range_check", line, text(ask + "Eingabefehler\n")}});
}

TEST(Arithmetic, Tables)
{
    std::ostringstream products;
    products << "Mutliplikationstabellen von 1 bis 10\n\n";
    for (int i = 1; i <= 10; ++i) {
        products << "Multiplikationstabelle für 1 * X:\n";
        for (int j = 1; j <= 10; ++j)
            products << i << " x " << j << " = " << i * j << "\n";
    }
    std::ostringstream bases;
    // std::hex stays in force, so std::dec must be set again for each line. The last is 255 : 377
    // : ff.
    for (int i = 0; i <= 255; ++i)
        bases << std::dec << i << " : " << std::oct << i << " : " << std::hex << i << "\n";

    expect_all({{"times_tables", "", text(products.str())}, {"base_table", "", text(bases.str())}});
}

} // namespace
} // namespace test
