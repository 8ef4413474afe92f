/*
 * Checks how files become lines and lines become files again: which bytes end a line, what a
 * Ctrl-Z cuts off, where long lines break and how lines are counted. The tables go through
 * check_formats, which tries two read sizes, and check_format, which reads the bytes, writes the
 * buffer to a second file and compares text, message and result.
 */
#include "tests/support/editor.h"
#include "tests/support/process.h"

namespace test {
namespace {

using namespace vexel;
using namespace std::string_literals;

struct Format {
    std::string_view name;
    std::string bytes;
    std::string text;
    std::string_view message;
    std::optional<std::string> written = {}; // the same bytes when left out
};

void check_format(const Format& format, std::size_t read_size)
{
    SCOPED_TRACE(std::string(format.name) + ", in reads of " + std::to_string(read_size));
    Editor editor("");
    editor.host.read_size = read_size;
    editor.host.files["in"] = format.bytes;
    EXPECT_EQ(editor.run("read-file in"), TRUE);
    EXPECT_EQ(editor.text(), "|" + format.text);
    EXPECT_EQ(editor.message(), format.message);
    EXPECT_EQ(editor.run("write-file out"), TRUE);
    EXPECT_EQ(editor.host.files["out"], format.written.value_or(format.bytes));
}

// With reads of one byte, every line end is split between two of them.
void check_formats(std::initializer_list<Format> formats)
{
    for (const Format& format : formats) {
        check_format(format, 4096);
        check_format(format, 1);
    }
}

TEST(TextFile, KnowsEveryKindOfLineEnd)
{
    // One CR anywhere makes the whole file go out with CR LF, as in the mixed case; LF alone is
    // kept only if an LF and no CR was seen. LF CR LF together end a single line, not two.
    check_formats({
        {"empty", "", "", "[Read 0 line]"},
        {"CR LF", "a\r\n\r\nbc\r\n", "a\n\nbc\n", "[Read 3 lines]"},
        {"LF", "\na\n\nbc\n", "\na\n\nbc\n", "[Read 4 lines]"},
        {"CR", "a\r\rb\r", "a\n\nb\n", "[Read 3 lines]", "a\r\n\r\nb\r\n"},
        {"LF CR", "a\n\r\n\rb\n\r", "a\n\nb\n", "[Read 3 lines]", "a\r\n\r\nb\r\n"},
        {"an LF on both sides of a CR", "a\n\r\n", "a\n", "[Read 1 line]", "a\r\n"},
        {"mixed", "a\nb\r\n\nc\n", "a\nb\n\nc\n", "[Read 4 lines]", "a\r\nb\r\n\r\nc\r\n"},
        {"none", "a", "a\n", "[Funny line at EOF, Read 1 line]", "a\r\n"},
        {"none after LF", "a\nb", "a\nb\n", "[Funny line at EOF, Read 2 lines]", "a\nb\n"},
    });
}

TEST(TextFile, KeepsEveryByteUpToControlZ)
{
    // Reading stops at Ctrl-Z, which is not written back. The warning is left out when only more
    // Ctrl-Z, NUL, CR or LF follow; one space after 70000 NULs brings it on. The s suffix keeps
    // the NULs inside the literals.
    check_formats({
        {"NUL and high bytes", "a\0b\t\x80\xFF\r\n"s, "a\0b\t\x80\xFF\n"s, "[Read 1 line]"},
        {"UTF-8", "Grüße, 世界\n", "Grüße, 世界\n", "[Read 1 line]"},
        {"Ctrl-Z in a line", "ab\x1Axy\r\n", "ab\n",
         "[Text after Ctrl-Z not read, Funny line at EOF, Read 1 line]", "ab\r\n"},
        {"Ctrl-Z first", "\x1Axy\r\n", "", "[Text after Ctrl-Z not read, Read 0 line]", ""},
        {"padding after Ctrl-Z", "a\r\n\x1A\x1A\0\r\n"s, "a\n", "[Read 1 line]", "a\r\n"},
        {"text after much padding", "a\n\x1A" + std::string(70000, '\0') + ' ', "a\n",
         "[Text after Ctrl-Z not read, Read 1 line]", "a\n"},
    });
}

TEST(TextFile, WrapsOnlyLinesOfMoreThan255Bytes)
{
    const std::string piece(255, 'x');
    // The message counts lines of the file, not pieces: 256 bytes become two lines in the buffer
    // but are read as 1 line. 510 bytes give two full pieces and no empty third.
    check_formats({
        {"255 and CR LF", piece + "\r\nb\r\n", piece + "\nb\n", "[Read 2 lines]"},
        {"255 and LF", piece + "\n\n", piece + "\n\n", "[Read 2 lines]"},
        {"256", piece + "y\n", piece + "\ny\n", "[Long lines wrapped, Read 1 line]",
         piece + "\ny\n"},
        {"510", piece + piece + "\n", piece + "\n" + piece + "\n",
         "[Long lines wrapped, Read 1 line]", piece + "\n" + piece + "\n"},
        {"long and unfinished", piece + "y\nz", piece + "\ny\nz\n",
         "[Long lines wrapped, Funny line at EOF, Read 2 lines]", piece + "\ny\nz\n"},
    });
}

TEST(TextFile, CountsLinesPast32767)
{
    // 70000 is past 65535 too, so no 16-bit count, signed or not, could give it.
    const std::string text = numbered_lines(70000).substr(1);
    Editor editor("");
    editor.host.files["big"] = text;
    editor.press("^X^Rbig^M");
    EXPECT_EQ(editor.message(), "[Read 70000 lines]");
    editor.press("^X^Wcopy^M");
    EXPECT_EQ(editor.message(), "[Wrote 70000 lines]");
    EXPECT_TRUE(editor.host.files["copy"] == text);
    editor.press("^X^Ibig^M");
    EXPECT_EQ(editor.message(), "[Inserted 70000 lines]");
    EXPECT_EQ(editor.value("$curline"), "70001");
}

TEST(TextFile, OnlyReadingChoosesTheLineEnds)
{
    Editor editor("");
    editor.host.files = {{"lf", "a\n"}, {"crlf", "b\r\n"}};
    // insert-file leaves a new buffer at CR LF and one that was read with LF at LF, so b goes out
    // without its CR. Reading a missing file sets CR LF again.
    editor.run(R"(insert-file lf
                  write-file fresh
                  read-file lf
                  insert-file crlf
                  write-file kept
                  !force read-file missing
                  insert-string c
                  save-file)");
    EXPECT_EQ(editor.host.files["fresh"], "a\r\n");
    EXPECT_EQ(editor.host.files["kept"], "b\na\n");
    EXPECT_EQ(editor.host.files["missing"], "c\r\n");
}

TEST(TextFile, WritesAnLfInsideALineAsALineEnd)
{
    Editor editor("a|-b\n");
    // The character is kept as one byte: 266 - 256 = 10, an LF in place of the hyphen. It splits
    // the line in the file but not in the count.
    editor.run("set $curchar 266\nwrite-file out");
    EXPECT_EQ(editor.host.files["out"], "a\r\nb\r\n");
    EXPECT_EQ(editor.message(), "[Wrote 1 line]");
}

TEST(TextFile, NulIsSearchedForAndBroughtBackLikeAnyCharacter)
{
    Editor editor("|a\0b a\0c\n"s);
    editor.press("^ScM-");
    EXPECT_EQ(editor.text(), "a\0b a\0c|\n"s);
    // The dots match the NUL too. Of the answers, y replaces the first match, u brings it back
    // with its NUL, n leaves it and the last y replaces the second.
    editor.press("^XMmagic^MM-<M-^Ra..M-XM-yuny");
    EXPECT_EQ(editor.text(), "a\0b X|\n"s);
}

TEST(TextFile, RealFilesComeBackByteForByte)
{
    const Sandbox sandbox;
    sandbox.write("copy", "find-file In\nwrite-file Out\nexit-vexel\n");
    for (const std::string& bytes :
         {"a\r\n\r\nb\r\n"s, "a\n\n\tb\n"s, "\0\x80\xFF\0\r\n"s, "Grüße, 世界\n"s}) {
        sandbox.write("In", bytes);
        EXPECT_EQ(sandbox.run("vexel @copy").status, 0);
        EXPECT_EQ(sandbox.read("Out"), bytes);
    }
}

} // namespace
} // namespace test
