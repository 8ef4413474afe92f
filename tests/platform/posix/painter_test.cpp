/*
 * Checks the painter by carrying out its output on a small model of a terminal. picture_of() makes
 * a picture from plain text; Screen::paint() hands it to the screen's own Painter, obeys the bytes
 * that come back and returns the rows with the cursor marked. Painter and model both keep their
 * state from one painting to the next, so a change that was not sent shows up as a wrong row or
 * rendition.
 */
#include "platform/posix/painter.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <random>

namespace platform::posix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Picture picture_of(const std::vector<std::string>& rows, int cursor_row = 0, int cursor_column = 0)
{
    Picture picture{{}, cursor_row, cursor_column};
    for (const std::string& text : rows) {
        std::vector<Cell>& row = picture.rows.emplace_back();
        for (const char c : text)
            row.push_back({c});
    }
    return picture;
}

// A terminal that knows the few controls which the painter may use, and ASCII.
class Screen {
public:
    explicit Screen(Size size) : size_(size) {}

    // The rows after painting, with '|' before the cursor and no blanks at their ends.
    std::vector<std::string> paint(const Picture& picture)
    {
        receive(painter_.paint(picture, size_));
        std::vector<std::string> rows = text_;
        rows.at(row_).insert(column_, 1, '|');
        for (std::string& row : rows)
            row.erase(row.find_last_not_of(' ') + 1);
        return rows;
    }

    // The rows keep their old shape until the painter sends a clear, which is what builds them in
    // the new size.
    void resize(Size size) { size_ = size; }

    std::vector<std::vector<std::string>> renditions;

private:
    void receive(std::string_view bytes)
    {
        while (!bytes.empty()) {
            std::size_t length = 1;
            if (bytes.starts_with("\x1B[")) {
                // In "\x1B[2;2H" the first byte that is neither digit nor semicolon is at 5, so
                // the length is 6, the parameters are "2;2" and the control is 'H'.
                length = bytes.find_first_not_of("0123456789;", 2) + 1;
                obey(std::string(bytes.substr(2, length - 3)), bytes[length - 1]);
            } else {
                put(column_, bytes.front());
                // At the last column the cursor stays where it is instead of wrapping to the next
                // row.
                column_ = std::min(column_ + 1, size_.columns - 1);
            }
            bytes.remove_prefix(length);
        }
    }

    void obey(const std::string& parameters, char control)
    {
        if (control == 'm') {
            rendition_ = parameters;
        } else if (control == 'H') {
            // sscanf leaves a missing parameter at 1. The terminal counts from 1 and the model
            // from 0, so "2;2" becomes row 1, column 1.
            row_ = column_ = 1;
            std::sscanf(parameters.c_str(), "%d;%d", &row_, &column_);
            --row_;
            --column_;
        } else if (control == 'K') {
            for (int column = column_; column < size_.columns; ++column)
                put(column, ' ');
        } else {
            // Before the first clear there are no rows, and at() throws if anything is written.
            ASSERT_EQ(parameters + control, "2J");
            text_.assign(size_.rows, std::string(size_.columns, ' '));
            renditions.assign(size_.rows, std::vector(size_.columns, rendition_));
        }
    }

    void put(int column, char c)
    {
        text_.at(row_).at(column) = c;
        renditions.at(row_).at(column) = rendition_;
    }

    Size size_;
    Painter painter_;
    std::vector<std::string> text_;
    std::string rendition_;
    int row_ = 0;
    int column_ = 0;
};

TEST(Painter, SendsOnlyWhatChanged)
{
    Painter painter;
    painter.paint(picture_of({"one", "two", ""}, 1, 3), STANDARD_SIZE);
    EXPECT_EQ(painter.paint(picture_of({"one", "two", ""}, 1, 3), STANDARD_SIZE), "");
    // The cursor already stands where the new cell goes, so the character is sent alone.
    EXPECT_EQ(painter.paint(picture_of({"one", "two\x1B", ""}, 1, 4), STANDARD_SIZE), "←");
    // Three cells turn blank, and one erase to the end of the row does for them all.
    EXPECT_EQ(painter.paint(picture_of({"one", "t", ""}, 1, 1), STANDARD_SIZE),
              "\x1B[2;2H\x1B[m\x1B[K");

    painter.forget();
    EXPECT_THAT(painter.paint(picture_of({"one", "t", ""}), STANDARD_SIZE), HasSubstr("one"));
}

TEST(Painter, ChangesAddUpToWhatAFreshPaintingShows)
{
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // The coloured blank looks like a plain one in the rows, so only the renditions can tell
    // whether it was painted.
    const Cell cells[] = {{}, {}, {}, {'a'}, {'b'}, {' ', BLACK_ON_WHITE}, {'a', 0x14}};

    Picture picture = picture_of(std::vector<std::string>(4, "      "));
    Screen screen({4, 6});
    for (int round = 0; round < 2000; ++round) {
        // The count is drawn once a round, so up to seven cells change. With none, only the cursor
        // can move.
        for (int changes = below(8); changes > 0; --changes)
            picture.rows[below(4)][below(6)] = cells[below(std::ssize(cells))];
        picture.cursor_row = below(4);
        picture.cursor_column = below(6);

        Screen fresh({4, 6});
        ASSERT_EQ(screen.paint(picture), fresh.paint(picture)) << round;
        ASSERT_EQ(screen.renditions, fresh.renditions) << round;
    }
}

TEST(Painter, TranslatesThePcsColoursOrDropsThem)
{
    // The high digit is the background, the low one the foreground. The PC numbers blue 1 and red
    // 4, the terminal the other way round, so 0x14 becomes 31 on 44.
    Picture picture{{{{'a', 0x07}, {'b', 0x70}, {'c', 0x14}, {'d', 0x36}, {'e', 0x52}}}};
    Screen screen({1, 5});
    screen.paint(picture);
    EXPECT_THAT(screen.renditions[0],
                ElementsAre("0;37;40", "0;30;47", "0;31;44", "0;33;46", "0;32;45"));

    // Without colours only 0x70 keeps a mark, as reverse video.
    picture.monochrome = true;
    screen.paint(picture);
    EXPECT_THAT(screen.renditions[0], ElementsAre("", "0;7", "", "", ""));
}

TEST(Painter, ASmallTerminalShowsTheCursorsPartAndTheMessageLine)
{
    // Three rows leave two for the text, as the last is the message's. The part shown moves just
    // far enough to hold the cursor: for row 3, column 5 it starts at row 2, column 2, and it
    // stays there while the cursor is inside it or on the message line.
    const std::vector<std::string> rows{"abcdef", "ghijkl", "mnopqr", "stuvwx", "Hi"};
    Screen screen({3, 4});
    EXPECT_THAT(screen.paint(picture_of(rows, 0, 0)), ElementsAre("|abcd", "ghij", "Hi"));
    EXPECT_THAT(screen.paint(picture_of(rows, 3, 5)), ElementsAre("opqr", "uvw|x", "Hi"));
    EXPECT_THAT(screen.paint(picture_of(rows, 2, 4)), ElementsAre("op|qr", "uvwx", "Hi"));
    EXPECT_THAT(screen.paint(picture_of(rows, 4, 2)), ElementsAre("opqr", "uvwx", "Hi|"));
    EXPECT_THAT(screen.paint(picture_of(rows, 1, 0)), ElementsAre("|ghij", "mnop", "Hi"));

    screen.resize({6, 8});
    EXPECT_THAT(screen.paint(picture_of(rows, 1, 0)),
                ElementsAre("abcdef", "|ghijkl", "mnopqr", "stuvwx", "Hi", ""));
    // In one column the message folds into "H" and "i", and the only row shows its end.
    screen.resize({1, 1});
    EXPECT_THAT(screen.paint(picture_of(rows, 3, 5)), ElementsAre("|i"));
}

TEST(Painter, ALongMessageBorrowsRowsAndGivesThemBack)
{
    Screen screen({3, 4});
    const auto with = [&](const std::string& message, int row, int column) {
        return screen.paint(picture_of({"abcd", "efgh", message}, row, column));
    };
    EXPECT_THAT(with("1234", 0, 0), ElementsAre("|abcd", "efgh", "1234"));
    // Four characters fill the row, so a cursor behind them needs a second one.
    EXPECT_THAT(with("1234", 2, 4), ElementsAre("abcd", "1234", "|"));
    EXPECT_THAT(with("123456", 1, 0), ElementsAre("|efgh", "1234", "56"));
    // Fourteen characters fold into four rows, one more than there are, so the first is lost and
    // the cursor's end stays in view.
    EXPECT_THAT(with("1234567890ABCD", 2, 14), ElementsAre("5678", "90AB", "CD|"));
    EXPECT_THAT(with("", 1, 0), ElementsAre("abcd", "|efgh", ""));
}

} // namespace
} // namespace platform::posix
