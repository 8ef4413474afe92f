/*
 * Feeds decode_key() the bytes a terminal would send and compares the keys that come out.
 * keys_from() plays the reading side: it keeps unfinished input from one read to the next, and
 * calls the decoder as settled once the reads have run out. expect_however_split() sends one
 * sequence through it again and again, with the break between two reads at a different place.
 */
#include "platform/posix/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::posix {
namespace {

using namespace std::string_literals;

const std::string ESC = "\x1B";

// What the PC gets when the terminal sends these pieces, one read each, and then falls silent.
// A beep is written "\a".
std::string keys_from(const std::vector<std::string>& reads, Keymap keymap = Keymap::common)
{
    std::string input;
    std::string keys;
    const auto decode = [&](bool settled) {
        // Without a key the rest stays in input for the next piece. A key that leaves no text
        // still has a length, so its bytes are removed and the loop goes on.
        while (!input.empty()) {
            const std::optional<DecodedKey> key = decode_key(input, settled, keymap);
            if (!key)
                return;
            keys += key->foreign ? "\a" + key->bytes : key->bytes;
            input.erase(0, key->length);
        }
    };
    for (const std::string& piece : reads) {
        input += piece;
        decode(false);
    }
    decode(true);
    return keys;
}

void expect_however_split(const std::string& sent, const std::string& keys,
                          Keymap keymap = Keymap::common)
{
    // The x shows that the decoder takes nothing beyond the sequence. Cut 0 makes the first read
    // empty.
    for (std::size_t cut = 0; cut < sent.size(); ++cut) {
        EXPECT_EQ(keys_from({sent.substr(0, cut), sent.substr(cut) + "x"}, keymap), keys + "x")
            << testing::PrintToString(sent) << " cut at " << cut;
    }
}

TEST(KeyDecoder, SpecialKeysGiveTheirScanCodes)
{
    const std::pair<int, std::vector<std::string>> keys[] = {
        {72, {"[A", "OA"}},
        {80, {"[B", "OB"}},
        {77, {"[C", "OC"}},
        {75, {"[D", "OD"}},
        {71, {"[H", "OH", "[1~", "[7~"}},
        {79, {"[F", "OF", "[4~", "[8~"}},
        {82, {"[2~"}},
        {83, {"[3~"}},
        {73, {"[5~"}},
        {81, {"[6~"}},
        {115, {"[1;5D"}},
        {116, {"[1;5C"}},
        {132, {"[5;5~"}},
        {118, {"[6;5~"}},
        {59, {"OP", "[11~", "[[A"}}, // F1
        {60, {"OQ", "[12~", "[[B"}},
        {61, {"OR", "[13~", "[[C"}},
        {62, {"OS", "[14~", "[[D"}},
        {63, {"[15~", "[[E"}},
        {64, {"[17~"}},
        {68, {"[21~"}},
        {84, {"[1;2P", "O2P", "[25~"}}, // Shift-F1
        {85, {"[1;2Q", "[26~"}},
        {86, {"[1;2R", "[28~"}},
        {87, {"[1;2S", "[29~"}},
        {88, {"[15;2~", "[31~"}},
        {89, {"[17;2~", "[32~"}},
        {90, {"[18;2~", "[33~"}},
        {91, {"[19;2~", "[34~"}},
        {93, {"[21;2~"}},
    };
    // The expected text is a zero byte and then the scan code. The table needs the Linux console's
    // keymap: under the common one "[25~" gives nothing.
    for (const auto& [scan_code, sequences] : keys) {
        for (const std::string& sequence : sequences)
            expect_however_split(ESC + sequence, {'\0', static_cast<char>(scan_code)},
                                 Keymap::linux_console);
    }
}

TEST(KeyDecoder, KeysThatThePcLacksLeaveNoText)
{
    for (const char* sequence :
         {"[23~", "[24;2~", "[1;5A", "[1;2D", "[1;6C", "[Z", "[E", "OM", "Op", "[200~", "[27;5;13~",
          "[97;5u", "[2$", "[25~", "[29~", "[29;2~", "[34~", "[99999999999~"})
        expect_however_split(ESC + sequence, "");
    // Silence drops the unfinished sequence, and so does a new escape: only the up arrow is left,
    // whose code 72 is 'H'.
    EXPECT_EQ(keys_from({ESC + "[1;5"}), "");
    EXPECT_EQ(keys_from({ESC + "[1;5" + ESC + "[A"}), "\0H"s);
}

TEST(KeyDecoder, AltAndATypedEscapeAreTheMetaPrefix)
{
    // "O" and "[" could begin a sequence, but silence turns them into text. "[[A" is text here,
    // though it is F1 under the Linux console's keymap.
    for (const char* typed : {"", "f", "<", "\x7F", "\x1B", "O", "ONE", "O\r", "[", "[P", "[x",
                              "[;", "[;\x18", "[[", "[[x", "[[A"})
        EXPECT_EQ(keys_from({ESC + typed}), ESC + typed);
    expect_however_split(ESC + "[1;3A", ESC + "\0H"s);
    expect_however_split(ESC + ESC + "[A", ESC + "\0H"s);
    EXPECT_TRUE(decode_key(ESC + "f", false, Keymap::common)) << "there is nothing to wait for";
}

TEST(KeyDecoder, CharactersArriveInTheCodePage)
{
    expect_however_split("\x03\r\n\x7F", "\x03\r\n\x7F");
    // A zero byte begins a scan code, so a typed one comes as the pair 0, 3.
    expect_however_split("\0"s, "\0\x03"s);
    expect_however_split("äß░", "\x84\xE1\xB0");
    // The beep is for the character, not for its bytes: these two take three and four.
    expect_however_split("€😀", "\a\a");
    expect_however_split("\xE4", "\a");
    EXPECT_EQ(keys_from({"\xC3"}), "\a");
}

} // namespace
} // namespace platform::posix
