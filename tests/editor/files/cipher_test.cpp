/*
 * Checks that CRYPT mode enciphers files on writing and deciphers them on reading, against a
 * sample that must stay the same. The key may come from M-E, the command line, a prompt or the
 * macro that runs when a file is read. Further tests cover what happens when the key is refused:
 * nothing is read or written, and a buffer left empty in the place of an existing file is put in
 * VIEW mode.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;
using namespace std::string_literals;

// Enciphered with the key "open sesame", independently of the editor. If the sample no longer
// matches, neither do the users' files.
const std::string PLAIN = "Meet at noon.\nMeet at noon.\n\tK\x84se \0 ~\n"s;
// The s suffix makes a string of the full length, as a plain literal would end at the embedded
// zero byte. The tab, 0x84 and the zero byte stand unchanged in the sample, and its lines end in
// CR LF.
const std::string SAMPLE = "5/f?LT_ NXm%-\r\n'fZA_ie>,qFw+\r\n\tF\x84hS=\0zK\r\n"s;

TEST(Cipher, WritesTheStoredSample)
{
    Editor editor("|" + PLAIN);
    // The key is given before the mode, and the first write in between must still give plain text.
    // Writing twice afterwards shows that each write begins the cipher anew and does not carry on
    // from the one before.
    editor.press("M-Eopen sesame^M^X^Wplain^M^XMcrypt^M^X^Wfirst^M^X^Wsecond^M");
    EXPECT_TRUE(editor.host.files["plain"].starts_with("Meet")) << "a key alone is not CRYPT mode";
    EXPECT_EQ(editor.host.files["first"], SAMPLE);
    EXPECT_EQ(editor.host.files["second"], SAMPLE);
}

TEST(Cipher, PassesOverADelLikeAnyOtherUnprintableByte)
{
    Editor editor("|Meet\x7F at noon.\n");
    editor.press("M-Eopen sesame^M^XMcrypt^M^X^Wout^M");
    // Apart from the DEL this is the first line of the sample. The characters after it match too,
    // so the DEL is copied without moving the cipher on.
    EXPECT_EQ(editor.host.files["out"], "5/f?\x7FLT_ NXm%-\r\n");
}

TEST(Cipher, ReadsTheStoredSampleWithTheKeyOfTheCommandLine)
{
    Editor editor;
    // The second file lacks the final CR LF, and its last line must still be read as a full one.
    editor.host.files = {{"secret", SAMPLE}, {"unfinished", SAMPLE.substr(0, SAMPLE.size() - 2)}};
    editor.start({"-kopen sesame", "secret"});
    EXPECT_EQ(editor.text(), "|" + PLAIN);
    editor.press("^X^Iunfinished^M");
    EXPECT_EQ(editor.text(), PLAIN + "|" + PLAIN);
}

TEST(Cipher, StaysInStepThroughALongFile)
{
    std::string text;
    for (int line = 0; line < 30; ++line)
        text += std::string(100, 'x') + '\n';
    Editor editor("|" + text + "The end.\n");
    // No key has been set yet, so the write asks for one after the file name.
    editor.press("^XMcrypt^M^X^Wlong^Mopen sesame^M");
    // The last line comes after 30 * 101 characters, so a cipher that slipped anywhere before
    // would give other bytes here.
    EXPECT_TRUE(editor.host.files["long"].ends_with("\nmz#xdbQe\r\n"));

    // On reading, a line of 300 is split into 255 and 45. The split must not count as a character
    // of the file, or the line after it would come out garbled.
    editor.set_text("|" + std::string(300, 'y') + "\nThe end.\n");
    editor.press("^X^Wlong^M^X^Rlong^M");
    EXPECT_EQ(editor.text(),
              "|" + std::string(255, 'y') + '\n' + std::string(45, 'y') + "\nThe end.\n");
}

TEST(Cipher, TheKeyIsTypedUnseenAndAnEmptyReplyKeepsTheOldOne)
{
    Editor editor("|" + PLAIN);
    editor.press("M-Eopen ses");
    EXPECT_EQ(editor.message(), "Encryption String:");
    // The first M-E sets the key, the second gets an empty reply and the third is aborted. Writing
    // the sample proves that the first key is still in force.
    editor.press("M-Eopen sesame^MM-E^MM-Eother^G^XMcrypt^M^X^Wout^M");
    EXPECT_EQ(editor.host.files["out"], SAMPLE);
    // A file name does appear while it is typed, so hiding the reply is special to the key.
    editor.press("^X^Fseen");
    EXPECT_EQ(editor.message(), "Find file: seen");
}

TEST(Cipher, WithoutAKeyNothingIsReadInsertedOrWritten)
{
    for (const std::string keys : {"^X^R", "^X^I", "^X^W"}) {
        // An empty reply and an abort are the two ways to refuse a key, and both must have the
        // same effect.
        for (const char* refusal : {"^M", "^G"}) {
            SCOPED_TRACE(keys + refusal);
            Editor editor("te|xt\n");
            editor.host.files["file"] = "old\n";
            editor.press("^XMcrypt^M" + keys + "file^M" + refusal);
            EXPECT_EQ(editor.text(), "te|xt\n");
            EXPECT_EQ(editor.host.files["file"], "old\n");
            // The second = shows an unchanged buffer, and no file name follows main: the failed
            // command must not leave its file name behind.
            EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill 3.9 (CRYPT) == main ====="));
        }
    }
}

// A buffer left empty for a file that was not read must not be saved over it; another stays as
// it was.
TEST(Cipher, AGivenUpKeyProtectsOnlyAnEmptyBufferMeantForTheFile)
{
    // M-M sets the mode for buffers made later, so the one already there needs ^XM as well. ^Xb
    // makes a buffer with the file's name and ^Xn names the file without reading it; either is
    // enough to tie an empty buffer to the file.
    const struct {
        const char* name;
        const char* text;
        const char* keys; // in global CRYPT mode, up to the key prompt
        bool view;
    } cases[] = {
        {"a new buffer", "", "^X^Ffile^M", true},
        {"an empty one of the file's name", "", "^Xbfile^M^X^Rfile^M", true},
        {"an empty one with its file", "", "^Xnfile^M^XMcrypt^M^X^Rfile^M", true},
        {"an empty one for another file", "", "^XMcrypt^M^X^Rfile^M", false},
        {"one with its file and text", "text\n", "^Xnfile^M^XMcrypt^M^X^Rfile^M", false},
    };
    for (const auto& example : cases) {
        for (const char* refusal : {"^M", "^G"}) {
            SCOPED_TRACE(std::string(example.name) + refusal);
            Editor editor(example.text);
            editor.host.files["file"] = "old\n";
            editor.press(std::string("M-Mcrypt^M") + example.keys + refusal);
            EXPECT_EQ(editor.text(), std::string("|") + example.text);
            EXPECT_EQ(editor.row(23).find("VIEW") != std::string::npos, example.view);
            EXPECT_EQ(editor.host.files["file"], "old\n");
        }
    }
}

TEST(Cipher, IsSetUpAfterTheReadHook)
{
    // Both macros set the key while the read is under way, so mode and key must be looked at after
    // the macro has run. The second also deciphers the file into another buffer with a different
    // key, which must not remain in use when the first buffer is read.
    for (const std::string hook : {
             "add-mode crypt\nset-encryption-key \"open sesame\"",
             "add-mode crypt\nset-encryption-key \"open sesame\"\n"
             "select-buffer other\nadd-mode crypt\nset-encryption-key different\n"
             "insert-file secret\nselect-buffer secret",
         }) {
        Editor editor("");
        editor.host.files["secret"] = SAMPLE;
        editor.run("1 store-macro\n" + hook + "\n!endm\nbind-to-key execute-macro-1 M-FNR");
        editor.press("^X^Fsecret^M");
        EXPECT_EQ(editor.text(), "|" + PLAIN) << hook;
    }
}

} // namespace
} // namespace test
