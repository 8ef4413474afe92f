/*
 * Runs the programs that copy, show, extend and measure files, and checks what they print, their
 * status and each file that remains. Cases state the files before and after the run, so a file
 * touched by mistake fails them as well. Shell commands around the programs set up what plain
 * files cannot: missing permissions, links, pipes, closed streams and very large files.
 */
#include "tests/exercises/cases.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace std::string_literals;

const std::string FAILURE = text("Fehler\n");

TEST(Files, FileCopyKeepsEveryByte)
{
    // The s suffix keeps the \0 inside the string. The piece has 7 bytes, so the file has 35000.
    const std::string bytes = repeated("a\r\n\n\x1A\0\xFF"s, 5000);
    expect_all({
        {"file_copy a b ignored", "", "", 0, "", {{"a", bytes}}, {{"b", bytes}}},
        {"file_copy a b", "", "", 0, "", {{"a", ""}, {"b", "old"}}, {{"b", ""}}},
    });
}

TEST(Files, TextCopyWritesDosLinesToTheFileAndTheScreen)
{
    // The source is write-protected, which must not keep it from being read. The same result is
    // expected on the screen and in the file: a lone \r is dropped, \n becomes \r\n, \x1A ends the
    // text and \0 is kept.
    const auto copy = [](const std::string& source, const std::string& result) {
        return Case{
            "chmod a-w a; text_copy a b", "", result, 0, "", {{"a", source}}, {{"b", result}}};
    };
    expect_all({
        copy("one\ntwo\r\nth\rree", "one\r\ntwo\r\nthree"),
        copy(repeated("x", 200) + "\n", repeated("x", 200) + "\r\n"),
        copy("before\x1Athe end\n", "before"),
        copy("not\0lost\n"s, "not\0lost\r\n"s),
    });
}

// The status tells which side could not be opened, 2 for the source and 3 for the target. Only the
// links that the command itself makes may be new afterwards; a, b and folder/c must be unchanged.
Case refused_copy(const std::string& command, const std::string& name, int status,
                  const Files& links = {})
{
    const Files files = {{"a", "data"}, {"b", "old"}, {"folder/c", ""}};
    const std::string message = text("Fehler beim Öffnen von " + name + "\n");
    return {command, "", message, status, "", files, links};
}

TEST(Files, ACopyThatCannotStartTouchesNothing)
{
    // A link to the source is the same file under another name. Opening it as the target would
    // empty the source before it is read, so it must be refused, whether the link is hard,
    // symbolic or a detour through a folder.
    const Files link = {{"link", "data"}};
    for (const std::string program : {"file_copy", "text_copy"}) {
        expect_all({
            {program + " a", "", text("Aufruf: " + program + " Quelle Ziel\n"), 1},
            refused_copy(program + " missing b", "missing", 2),
            refused_copy(program + " folder b", "folder", 2),
            refused_copy(program + " a missing/b", "missing/b", 3),
            refused_copy(program + " a folder", "folder", 3),
            refused_copy("chmod a-w b; " + program + " a b", "b", 3),
            refused_copy(program + " a folder/../a", "folder/../a", 3),
            refused_copy("ln a link; " + program + " a link", "link", 3, link),
            refused_copy("ln -s a link; " + program + " link a", "a", 3, link),
        });
    }
    // Unlike text_copy, file_copy refuses a source that is write-protected.
    expect_all({refused_copy("chmod a-w a; file_copy a b", "a", 2)});
}

TEST(Files, ReadAndWriteErrorsAreReported)
{
    const Files source = {{"a", "data"}};
    const std::string ask = binary("Datei, an die Text angehängt werden soll: >> ");
    // text_copy has already shown the data when its file fails. file_append stops at the first
    // line it cannot write, so there is only one prompt. Where reading fails, the target has been
    // created by then and stays empty.
    expect_all({
        {"file_copy a /dev/full", "", "", 4, FAILURE, source},
        {"text_copy a /dev/full", "", "data", 4, FAILURE, source},
        {"file_append", "/dev/full\nline\nline\n", ask, 4, FAILURE},
        // A process's memory opens, but cannot be read from its start.
        {"file_copy /proc/self/mem b", "", "", 4, FAILURE, {}, {{"b", ""}}},
        {"text_copy /proc/self/mem b", "", "", 4, FAILURE, {}, {{"b", ""}}},
    });
}

TEST(Files, NoFileTakesThePlaceOfAClosedStream)
{
    // Longer than any buffer, so that the echo is written while the files are open.
    const std::string line = repeated("x", 20000);
    const Files file = {{"a", line}};
    // An opened file gets the lowest free descriptor, so with a standard stream closed, messages
    // or echo could end up in it. In the first case a message written into a would survive the cut
    // back to 20000 bytes. In the second the echo fails with 4, and b must be a true beginning of
    // a, however long it got. file_copy prints nothing and so succeeds.
    expect_all({
        {"ulimit -f unlimited; truncate -s 2G a; file_size a 2>&-; truncate -s 20000 a", "", "", 0,
         "", file},
        {"text_copy a b <&- >&-; echo $?; head -c $(wc -c <b) a | cmp - b; rm b", "", "4\n", 0, "",
         file},
        {"file_copy a b <&- >&- 2>&-", "", "", 0, "", file, {{"b", line}}},
    });
}

TEST(Files, View)
{
    const std::string ask = binary("Welche Datei soll ich lesen?Binär oder als Text?");
    const Files file = {{"a", "A\r\n\xFF\x1AZ"}};
    // As text, each character stands between two spaces, \r\n counts as one and \x1A ends the
    // file. The other form shows each byte, also those after 1A, and is chosen only by Binär with
    // a capital B.
    const std::string characters = " A  \r\n  \xFF ";
    expect_all({
        {"file_view", binary("a\nBinär\n"), ask + "41 0D 0A FF 1A 5A ", 0, "", file},
        {"file_view", binary("a\nbinär\n"), ask + characters, 0, "", file},
        {"chmod a-w a; file_view", "a\n", ask + characters, 0, "", file},
        {"chmod a-w a; file_view", binary("a\nBinär\n"), ask, 1, FAILURE, file},
        {"file_view", ".\nText\n", ask, 2, FAILURE},
        {"file_view", "", ask, 2, FAILURE},
    });
}

TEST(Files, Append)
{
    const std::string ask = binary("Datei, an die Text angehängt werden soll:");
    // Appending starts right after the last byte, so "old" and "one" share a line. A line keeps 81
    // characters and gets a line end even if none was typed; a file name keeps 19.
    expect_all({
        {"file_append",
         "a\none\n" + repeated("x", 82),
         ask + " >>  >>  >> ",
         0,
         "",
         {{"a", "old"}},
         {{"a", text("oldone\n" + repeated("x", 81) + "\n")}}},
        {"file_append", repeated("n", 20), ask + " >> ", 0, "", {}, {{repeated("n", 19), ""}}},
        {"file_append", "missing/a\none\n", ask, 1, FAILURE},
    });
}

TEST(Files, SizeAndExistence)
{
    // 70000 bytes exceed 16 bits, and pairs of \r\n must not be counted as one. 2G is one more
    // than the largest signed 32-bit number, so the size is refused.
    const Files file = {{"a", repeated("\r\n", 35000)}};
    expect_all({
        {"file_size a", "", text("Dateigrösse von a: 70000\n"), 0, "", file},
        {"chmod a-w a; file_size a", "", "", 1, text("Fehler bei Datei <a>\n"), file},
        {"file_size", "", "", 1, text("Fehler bei Datei <(null)>\n")},
        // A pipe has no end to move to, though the host gives it a size of 0.
        {"mkfifo p; file_size p; echo $?; rm p", "", "1\n", 0, text("Fehler bei Datei <p>\n")},
        {"ulimit -f unlimited; truncate -s 2G a; file_size a; echo $?; rm a", "", "1\n", 0,
         text("Fehler bei Datei <a>\n")},
        {"chmod a-w a; file_exists a", "", text("a existiert\n"), 0, "", file},
        {"file_exists a", "", text("a existiert nicht\n")},
        {"file_exists .", "", text(". existiert nicht\n")},
        {"file_exists", "", text("(null) existiert nicht\n")},
    });
}

TEST(Files, ArgumentsAreShownAsTheyWereGiven)
{
    // The percent sign must be printed, not taken as a format. Arguments pass through without
    // conversion, so their lines are written outside text() with \r\n by hand, and the single byte
    // \x84, which is no valid UTF-8, must come out unchanged.
    expect_all({
        {"show_args", "", text("Sie gaben 0 Argumente an\nDer Programmname ist show_args\n")},
        {"show_args '%d eins' zwölf \x84", "",
         text("Sie gaben 3 Argumente an\nDer Programmname ist show_args\n"
              "Die einzelnen Argumente:\n") +
             "1 : %d eins\r\n2 : zwölf\r\n3 : \x84\r\n"},
    });
}

} // namespace
} // namespace test
