/*
 * Checks exercise programs that print, read and count text, with the same case lists of command,
 * input and expected output. Beyond plain output the cases fix the edges: where a long line is
 * cut, how CR LF, 0x1A and 0xFF are read, and where eight-bit and sixteen-bit counters wrap. Large
 * tables are built by loops here instead of being spelled out. Where an input or output holds a
 * NUL, the s suffix keeps the literal from ending there.
 */
#include "tests/exercises/cases.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace test {
namespace {

using namespace std::string_literals;

TEST(Text, FixedOutput)
{
    expect_all({
        {"hello_world", "", "Hello, world\r\n"},
        {"hello_question", "", "Hallo, wie gehts?"},
        {"putchar_hello", "", text("aHallo\n4\n")},
        {"greeting_banner", "", text("GRUSS: Aloha hey\n       Aloha hey\n512\n")},
        {"ascii_code", "", text("a ist in ASCII:          97\na ist wirklich in ASCII: 97\n")},
        {"spell_out", "", text("A l o h a ,   h e y ! \n")},
        {"copy_to_heap", "", "s1 ist 4 Zeichen lang\ns2: HUHU\n"},
        {"append_text", "", text("Vorher: Aloha \nNachher: Aloha hey\n")},
        {"string_equality", "", text("0 0 0\n1 0 -1\n")},
        {"word_table", "", text(repeated("HUHU\n", 3) + repeated("H U H U \0 \n"s, 3))},
        {"overwrite_text", "",
         text("Vorher: Alter Text Neuer Text\nNachher: Neuer Text Neuer Text\n")},
        {"two_hellos", "", text("Hallo, Hallo\n")},
        {"strip_spaces", "", "EinTextmitLeerzeichen"},
    });
}

TEST(Text, AsciiTable)
{
    std::ostringstream table;
    // setfill stays in force but setw holds for one item, so it is repeated for each row. Code 65
    // gives "0065:  A".
    for (int code = 32; code <= 254; ++code)
        table << std::setfill('0') << std::setw(4) << code << ":  " << char(code) << "\r\n";
    expect_all({{"ascii_table", "", table.str()}});
}

TEST(Text, TypedWordsAreComparedExactly)
{
    const std::string ask = "Bitte geben Sie Fertig oder Abbruch ein: ";
    // Case and a trailing blank matter to the comparison, but a missing line end does not:
    // "Abbruch" matches at the end of input. Of twenty typed characters the greeting keeps 19.
    expect_all({
        {"command_word", "Fertig\r\n", text(ask + "Fertig\n")},
        {"command_word", "Abbruch", text(ask + "Abbruch\n")},
        {"command_word", "Fertig \n", text(ask + "Eingabe unbekannt\n")},
        {"command_word", "", text(ask + "Eingabe unbekannt\n")},
        {"greeting", "Zorni\n", text("Ihr Vorname: Hallo, alter Freund\n")},
        {"greeting", "zorni\n", text("Ihr Vorname: Guten Tag zorni\n")},
        {"greeting", repeated("x", 20), text("Ihr Vorname: Guten Tag " + repeated("x", 19) + "\n")},
    });
}

TEST(Text, TwoPointersShareOneSentence)
{
    const std::string ask = repeated("Ein Satz: ", 3) + "Wenn Sie 0 eingeben endet das Programm\n";
    // Choices 2 and 3 both yield the third sentence. The first character of a line decides, so 12
    // means 1, while 41 is ignored as a whole. An empty line and '/', the character just below
    // '0', are passed over too. 0 ends the program before the last 1 is read.
    expect_all({
        {"sentence_pick", "eins\nzwei, lang\ndrei\n12\n2\n3\n0\n1\n",
         ask + "Satz #1 : eins\nSatz #2 : drei\nSatz #3 : drei\n"},
        {"sentence_pick", "ei\x1Ans\r\nb\r\nc\r\n1\r\n", ask + "Satz #1 : ei\x1Ans\r\n"},
        {"sentence_pick", "a\nb\nc\n41\n\n/\n3", ask + "Satz #3 : c\n"},
        {"sentence_pick", "", ask},
    });
}

TEST(Text, CharactersAreCountedInEightBits)
{
    // The counters are signed eight-bit values: 300 times 'a' leaves 300 - 256 = 44, and 128 times
    // 0x84 gives -128. Codes that are not listed read as 0 through operator[].
    std::map<int, int> counts = {{'\n', 1}, {'\r', 1}, {0x1A, 1}, {'a', 44}, {0x84, -128}};
    std::ostringstream table;
    table << "Zeichenstatistik:\n\n" << std::setfill('0');
    for (int code = 0; code <= 254; ++code) {
        table << "ASCII: " << std::setw(3) << code
              << " Zeichen: " << (code < 32 ? "ND" : std::string{' ', char(code)})
              << " H\x84ufigkeit: " << counts[code] << "\n";
    }
    // 0x1A and 0xFF stand in front of the long runs to show that neither ends the input. 0xFF has
    // no row of its own, as the table stops at 254.
    const std::string input = "\r\n\x1A\xFF" + repeated("a", 300) + repeated("\x84", 128);
    expect_all({{"char_stats", input, table.str()}});
}

TEST(Text, CharactersAreClassified)
{
    // The characters @ [ ` { lie right beside the letter ranges and must count as others. CR LF
    // counts as one character and 0x1A ends the input, so the '!' is not among the 17. The total
    // is a sixteen-bit number: 32768 blanks show as -32768.
    expect_all({
        {"char_classes", binary(" 09AZMazbc\t@[`{ß\r\n\x1A!"),
         text("In der Eingabe waren 17 Zeichen, davon\nLeerzeichen     : 1\nZiffern         : 2\n"
              "Großbuchstaben  : 3\nKleinbuchstaben : 4\nSonstige Zeichen: 7\n")},
        {"char_classes | head -n 2", repeated(" ", 32768),
         text("In der Eingabe waren -32768 Zeichen, davon\nLeerzeichen     : -32768\n")},
    });
}

TEST(Text, LinesAreCutToTheirBuffers)
{
    const auto line = [](int length) { return repeated("x", length) + "\n"; };
    // Two ways of treating a long line appear here: all these programs drop what does not fit, but
    // the limit is 81 characters for the echoing ones, 79 for number_lines and lines_reverse, and
    // 19 for ten_lines. Lines that were never typed come out empty, seven of them after three
    // typed ones.
    expect_all({
        {"line_echo", line(100) + line(81) + "\nlast", text(line(81) + line(81) + "\nlast\n")},
        {"echo_one_line", line(100) + "more\n", text(line(81))},
        {"echo_one_line", "", text("\n")},
        {"number_lines", line(80) + "b", text("> 0000 : " + line(79) + "> 0001 : b\n> ")},
        {"ten_lines", line(20) + "2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",
         text(line(19) + "2\n3\n4\n5\n6\n7\n8\n9\n10\n")},
        {"ten_lines", "only\n", text("only" + repeated("\n", 10))},
        {"lines_reverse", line(80) + "b\nc\n",
         text("Bitte geben Sie nun 10 Zeilen  Text ein.\n"
              "0 >> 1 >> 2 >> 3 >> 4 >> 5 >> 6 >> 7 >> 8 >> 9 >> Ihr Text war der folgende:\n" +
              line(79) + "b\nc\n" + repeated("\n", 7) + "Und einmal zurück\n" + repeated("\n", 7) +
              "c\nb\n" + line(79))},
    });
}

TEST(Text, LineNumbersWrap)
{
    expect_all({{"number_lines | sed -n '10001p; 32769p; 65536p'", repeated("a\n", 65536),
                 text("> 10000 : a\n> -32768 : a\n> -0001 : a\n")}});
}

TEST(Text, SingleCharacters)
{
    const std::string ask = "Bitte geben Sie das Zeichen a zum Abbruch der Schleife ein";
    // The prompt appears once for each character read: A, the line end as a single character, then
    // a. At the end of input the loop stops as well. char_copy drops a lone CR, writes a newline
    // as CR LF, passes 0xFF and NUL through, and stops at 0x1A.
    expect_all({
        {"wait_for_a", "A\r\nab", repeated(ask, 3)},
        {"wait_for_a", "b", repeated(ask, 2)},
        {"char_copy", "a\rb\n\xFF\0\r\n\x1Ano more"s, "ab\r\n\xFF\0\r\n"s},
    });
}

} // namespace
} // namespace test
