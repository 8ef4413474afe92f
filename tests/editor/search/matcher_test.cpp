#include "tests/support/editor.h"

#include "editor/scope.h"
#include "editor/search/matcher.h"
#include "editor/state.h"
#include "platform/heap.h"

#include <regex.h>

#include <random>
#include <tuple>

namespace test {
namespace {

using enum vexel::Status;

// The text with its first match in angle brackets, or the message when there is none.
std::string first_match(const std::string& pattern, const std::string& text)
{
    Editor editor("|" + text);
    if (editor.run("add-mode magic\nsearch-forward \"" + pattern + '"') != TRUE)
        return editor.message();
    std::string marked = editor.text();
    const std::size_t end = marked.find('|');
    return marked.replace(end, 1, 1, '>').insert(end - editor.value("$match").size(), 1, '<');
}

struct Example {
    std::string pattern;
    std::string text;
    std::string result;
};

// The automata find each match by themselves, for the backtracking to give its extent.
void check_matches(std::initializer_list<Example> examples)
{
    const long long unconfirmed = vexel::unconfirmed_scans;
    for (const auto& [pattern, text, result] : examples)
        EXPECT_EQ(first_match(pattern, text), result) << pattern;
    EXPECT_EQ(vexel::unconfirmed_scans, unconfirmed);
}

TEST(Matcher, ReadsSpecialCharactersOnlyInTheirPlaces)
{
    check_matches({
        {"^ab", "cab\nab\n", "cab\n<ab>\n"},
        {"ab$", "abc\nab\n", "abc\n<ab>\n"},
        {"a^$b", "a^$b\n", "<a^$b>\n"},
        {"*a", "a*a\n", "a<*a>\n"},
        {"^*", "a\n*\n", "a\n<*>\n"},
        {"a**", "aa aa*\n", "aa <aa*>\n"},
        {"a~n*", "a\n\na\n*\n", "a\n\n<a\n*>\n"},
        {R"(\^\.\*\$)", "^x ^.*$\n", "^x <^.*$>\n"},
        {R"(.\)", "ab\\\n", "a<b\\>\n"},
    });
}

TEST(Matcher, ReadsClasses)
{
    check_matches({
        {"[b-d][b-d]*", "aBcde\n", "a<Bcd>e\n"},
        {"[^b]", "bBa\n", "bB<a>\n"},
        {"[d-a]", "abcd\n", "abc<d>\n"},
        {"[a-c-e]*", "abcde-\n", "<abcde>-\n"},
        {"[a-]*", "a-b\n", "<a->b\n"},
        {"[-a]*", "a-b\n", "<a->b\n"},
        {"[^^]", "^a\n", "^<a>\n"},
        {R"([\]a\-c]*)", "]a-cb\n", "<]a-c>b\n"},
        {"[\x81-\x94]", "z\x80\x84\n", "z\x80<\x84>\n"},
        {"K\x84s*e", "K\x84x\nxK\x84sse\n", "K\x84x\nx<K\x84sse>\n"},
        {"[]a]", "]\n", "%No characters in character class"},
        {"[^]", "]\n", "%No characters in character class"},
        {"[", "[\n", "%Character class not ended"},
        {"[a-", "a\n", "%Character class not ended"},
        {R"([a\])", "a\n", "%Character class not ended"},
    });
}

TEST(Matcher, CrossesALineEndOnlyOneAtATime)
{
    check_matches({
        {"a.c", "a\nc\n", "Not found"},
        {"a[^x]c", "a\nc\n", "<a\nc>\n"},
        {"a[^x]*c", "ab\nc\n", "Not found"},
        {"a.*~n.*c", "ab\nb\nab\nbcb\n", "ab\nb\n<ab\nbc>b\n"},
        {"b[^x]", "a\nb\n", "a\n<b\n>"},
        {"b[^x][^x]a", "a\nb\n", "Not found"},
    });
    // A line of 64 characters has 65 places, the last of them its line end.
    const std::string line(64, 'x');
    EXPECT_EQ(first_match("[^a][a-z]*9", line + "\nab9\n"), line + "<\nab9>\n");
}

TEST(Matcher, FindsEmptyMatchesAtTheEndsOfTheBuffer)
{
    check("add-mode magic",
          {
              {"the last line's end", "a\n|b\n", "^S$^[", "a\nb|\n", ""},
              {"the last line end itself", "a\nb|\n", "^S[^^x]^[", "a\nb\n|", ""},
              {"it, backward from the end", "ab\n|", "^Rb[^^x]^[", "a|b\n", ""},
              {"an empty last line", "|a\n\n", "^S^^$^[", "a\n|\n", ""},
              {"there is no line after the last", "|a\n", "^S^^$^[", "|a\n", "Not found"},
              {"the first line's start", "a|b\n", "^R^^^[", "|ab\n", ""},
              {"an empty first line", "\na\n|", "^R^^$^[", "|\na\n", ""},
              {"a closure matches where it stands", "a|bx\n", "^Sx*^[", "a|bx\n", ""},
          });
}

TEST(Matcher, GoingBackwardPassesOverOnlyLinesThatCannotEndAMatch)
{
    check("add-mode magic",
          {
              {"past near misses", "one pin, one PIN in a long line\nnip\npan\n\n|", "^Rpin^[",
               "one pin, one |PIN in a long line\nnip\npan\n\n", ""},
              {"from within a line", "pin\npi|n\n", "^Rpin^[", "|pin\npin\n", ""},
              {"a match over two lines", "ab\ncd\nab\n|", "^Rb^Mcd^[", "a|b\ncd\nab\n", ""},
              {"not round the top", "a\nb|\npin\n", "^Rpin^[", "a\nb|\npin\n", "Not found"},
          });
}

// A line is passed over when it lacks a character that every match must take from it.
TEST(Matcher, SearchesInFullEveryLineThatHoldsANeededCharacter)
{
    check_matches({
        {"[a-z]*9", "ab\nfoo bar9 x9\n", "ab\nfoo <bar9> x9\n"},
        {"e.*t.*9", "et\ne9t\nxe t9 t9\n", "et\ne9t\nx<e t9 t9>\n"},
        {"[a-z]*[9~n]", "bc\nd\n", "<bc\n>d\n"},
        {"[a-z]*~nx", "ab\nxy\n", "<ab\nx>y\n"},
        {"^[a-z]*9", "x9\n9\n", "<x9>\n9\n"},
    });
    check("add-mode magic",
          {
              {"backward", "x9ab\ncd\nef|\n", "^R9[a-z]*^[", "x|9ab\ncd\nef\n", ""},
              {"by more than one", "e t 9\nt9|\n", "^Re.*t.*9^[", "|e t 9\nt9\n", ""},
              {"a line end", "ab\ncd|\n", "^R[9^M][a-z]*^[", "ab|\ncd\n", ""},
              {"one beyond it", "ax\ncd|\n", "^Rx^M[a-z]*^[", "a|x\ncd\n", ""},
              {"not behind dot", "9a|b\n", "^S[a-z]*9^[", "9a|b\n", "Not found"},
              {"nor after it", "a|9b\n", "^R9[a-z]*^[", "a|9b\n", "Not found"},
          });

    // Long lines are looked through in groups of places, and the last group overlaps the one
    // before.
    Editor editor("");
    for (int length = 0; length < 40; ++length) {
        for (int before = 0; before <= length; ++before) {
            const std::string line =
                std::string(before, 'w') + '9' + std::string(length - before, 'd');
            SCOPED_TRACE(line);
            editor.set_text("|ab\n" + line + "\ncd\n");
            editor.run("add-mode magic\nsearch-forward \"[a-z]*9\"");
            EXPECT_EQ(editor.value("$match"), line.substr(0, before + 1));
            editor.set_text("ab\n" + line + "\ncd|\n");
            editor.run("add-mode magic\nsearch-reverse \"9[a-z]*\"");
            EXPECT_EQ(editor.value("$match"), line.substr(before));
        }
    }
}

TEST(Matcher, ReadsThePatternByTheModesOfTheMoment)
{
    check({
        {"MAGIC added", "|a. ab\n", "^Sa.^[^XMmagic^M^S^[", "a. ab|\n"},
        {"MAGIC deleted", "|ab ac a.\n", "^XMmagic^M^Sa.^[^X^Mmagic^M^S^[", "ab ac a.|\n"},
        {"EXACT added", "|A A a\n", "^XMmagic^M^S[a]^[^XMexact^M^S^[", "A A a|\n"},
        {"a faulty one stays faulty", "|[a\n", "^XMmagic^M^S[a^[^S^[", "|[a\n",
         "%Character class not ended"},
    });
}

TEST(Matcher, DoesNotRetryWhatHasFailed)
{
    const std::string line(250, 'a');
    const std::string before = "|" + line + '\n';
    const std::string after = line + "|\n";
    check("add-mode magic",
          {
              {"forward", before, "^Sa*a*a*a*a*a*a*a*a*a*b^[", before, "Not found"},
              {"backward", after, "^Rba*a*a*a*a*a*a*a*a*a*^[", after, "Not found"},
              {"closures apart", before, "^S.*a.*a.*a.*a.*a.*a.*a.*a.*b^[", before, "Not found"},
          });
}

TEST(Matcher, GivesBackNoMoreThanItMust)
{
    check_matches({
        {"ab*c", "abbd ac\n", "abbd <ac>\n"},
        {"a*aa", "aaa\n", "<aaa>\n"},
        {"(.*)", "x(a)(b)y\n", "x<(a)(b)>y\n"},
        {"a*[ab]b*", "aabb\n", "<aabb>\n"},
    });
}

// A pattern of more places than the automata follow is tried at each place of each line that
// holds what a match needs, and each closure remembers where it has failed: here, from each place
// before the `c`, in the first word of its row, and not beyond.
TEST(Matcher, TriesAPatternTooLongForTheAutomataAtEachPlace)
{
    std::string pattern = "a*b";
    for (std::size_t count = 0; count < vexel::Automaton::MOST_PLACES; ++count)
        pattern += "z*";
    Editor editor('|' + std::string(63, 'a') + "cab\n");
    vexel::Matcher matcher(*vexel::compile_magic_pattern(pattern, false), vexel::FORWARD);
    const std::optional<vexel::Match> match = matcher.scan_compiled_pattern(vexel::dot());
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start.offset, 64);
    EXPECT_EQ(match->end.offset, 66);
}

// What a scan from dot costs: how many times it tries an element at a place, and how many
// characters its automata read; and whether it finds a match.
struct Cost {
    long long tries = 0;
    long long read = 0;
    bool found = false;
};

Cost cost_of(const std::string& pattern, const std::string& text, vexel::Direction direction,
             bool heap_refuses = false)
{
    Editor editor(text);
    vexel::Matcher matcher(*vexel::compile_magic_pattern(pattern, false), direction);
    if (heap_refuses)
        platform::heap::allocation_gate = [](std::size_t) { return false; };
    const bool found = matcher.scan_compiled_pattern(vexel::dot()).has_value();
    platform::heap::allocation_gate = nullptr;
    return {matcher.tries(), matcher.characters_read(), found};
}

// A line is ruled out by the runs that every match takes from it, in their order, and from the
// lines that its line ends lead to; no place of it is then tried.
TEST(Matcher, TriesNoPlaceOfALineThatCannotHoldAMatch)
{
    using enum vexel::Direction;
    const std::string forty(40, 'a');
    const struct {
        std::string pattern;
        std::string line;
    } examples[] = {
        {"a*a*ab", "bbbbbbbbbb" + forty},
        {"a*a*a*a*a*a*ab", "bbbbbbbbbb" + forty},
        {"[ab]*a[ab]*ba", "bbbbbbbbbb" + forty},
        {"a.*b", "bbbbbbbbbb" + forty},
        {"a*a*a*a*\n9", "the of and"},
        {".*.*\n.*.*9", "the of and"},
        {"[^9]*[^9]9", "the of and"},
        {"[^a]9", "the of and"},
        {"\n9", "the of and"},
        {"x[^a]y[^a]z", "x y"},
    };
    for (const auto& [pattern, line] : examples) {
        SCOPED_TRACE(pattern);
        std::string text;
        for (int count = 0; count < 20; ++count)
            text += line + '\n';
        // Only the boundary place stays to be tried, and only its line end to be read.
        const long long elements = std::ssize(*vexel::compile_magic_pattern(pattern, false));
        for (const auto& [keys, direction] :
             {std::pair{'|' + text, FORWARD}, {text + '|', REVERSE}}) {
            const Cost cost = cost_of(pattern, keys, direction);
            EXPECT_FALSE(cost.found);
            EXPECT_LE(cost.tries, elements);
            EXPECT_LE(cost.read, 1);
        }
    }
    // Each rule lets the line through when it holds what it needs.
    EXPECT_EQ(first_match("[ab]*a[ab]*ba", "ba ab\naaba\n"), "ba ab\n<aaba>\n");
    EXPECT_EQ(first_match("a*~n9", "a\nb\na\n9\n"), "a\nb\n<a\n9>\n");
    EXPECT_EQ(first_match("[^9]*[^9]9", "ab\n9\n"), "<ab\n9>\n");
    EXPECT_EQ(first_match("x[^a]y[^a]z", "x y\nz\n"), "<x y\nz>\n");
}

// However many ways the closures can split a line, no element is tried twice at one place. Where
// a match starts, the closures give back all they took before the rest matches. Without room for
// the dead places, a closure asks the automata before it tries the rest.
TEST(Matcher, TriesEachElementAtEachPlaceOfALineOnce)
{
    using enum vexel::Direction;
    const std::string many(300, 'a');
    const std::string some(40, 'a'); // enough that trying the rest again would take millions
    const struct {
        std::string pattern;
        std::string text;
        vexel::Direction direction;
        bool found;
    } examples[] = {
        {"ba*a*a*a*a*a*a*a*c", "|b" + many + "xc\n", FORWARD, false},
        {"ba*a*a*a*a*a*a*a*c", "bx" + many + "c\n|", REVERSE, false},
        {"b[ab]*a[ab]*a[ab]*a[ab]*c", "|b" + many + "xc\n", FORWARD, false},
        {"b[ab]*a[ab]*a[ab]*a[ab]*c", "bx" + many + "c\n|", REVERSE, false},
        {"[ab]*a[ab]*a[ab]*c", '|' + many + "xc\n", FORWARD, false},
        {"c[ab]*a[ab]*a[ab]*", "cx" + many + "\n|", REVERSE, false},
        {".*a*a*a*a*a*b", "|b" + some + "c\n", FORWARD, true},
        {"ba*a*a*a*a*.*", "c" + some + "b\n|", REVERSE, true},
    };
    for (const auto& [pattern, text, direction, found] : examples) {
        SCOPED_TRACE(pattern);
        const long long elements = std::ssize(*vexel::compile_magic_pattern(pattern, false));
        for (const bool heap_refuses : {false, true}) {
            const Cost cost = cost_of(pattern, text, direction, heap_refuses);
            EXPECT_EQ(cost.found, found);
            EXPECT_LE(cost.tries, elements * std::ssize(text)) << heap_refuses;
        }
    }
}

// Where every line holds what a match needs, the automata find that none matches, or where one
// does, by reading each character once; the places are tried only where a match starts.
TEST(Matcher, ReadsEachCharacterOnceWhereEveryLineHoldsWhatAMatchNeeds)
{
    using enum vexel::Direction;
    std::string words;
    std::string log;
    for (int count = 0; count < 20; ++count) {
        words += "the editor never needs 9\n";
        log += "12:34:56 line=text when=123\n";
    }
    const struct {
        std::string pattern;
        std::string text;
    } examples[] = {
        {"e[a-z]*9", words},
        {"[a-z][a-z]*9", words},
        {"[a-z][a-z]*[a-z]*9", words},
        {".*e[a-z]*9", words},
        {"r\n[a-z]*9", words},
        {"[0-9][0-9]*:[0-9]*x", log},
        {"^[0-9]*:[0-9]*:[0-9]*=", log},
        {"[a-z]*=[0-9]*$", words},
    };
    for (const auto& [pattern, text] : examples) {
        SCOPED_TRACE(pattern);
        for (const auto& [keys, direction] :
             {std::pair{'|' + text, FORWARD}, {text + '|', REVERSE}}) {
            const Cost cost = cost_of(pattern, keys, direction);
            EXPECT_FALSE(cost.found);
            EXPECT_EQ(cost.tries, 0);
            EXPECT_LE(cost.read, std::ssize(text));
        }
    }
    // A match on the last line costs the reading, and the tries of its three elements at the
    // four places from its start alone.
    const std::string last = words + "he 9 ee9\n";
    for (const auto& [keys, direction] :
         {std::pair{'|' + last, FORWARD}, {"ee9\n" + words + '|', REVERSE}}) {
        const Cost cost = cost_of("e[a-z]*9", keys, direction);
        EXPECT_TRUE(cost.found);
        EXPECT_LE(cost.tries, 3 * 4);
        EXPECT_LE(cost.read, std::ssize(last));
    }

    // What a scan costs is its own, even where it has nothing to read.
    Editor editor("|ab\n");
    vexel::Matcher matcher(*vexel::compile_magic_pattern("[ab]*a*c", false), FORWARD);
    matcher.scan_compiled_pattern(vexel::dot());
    editor.set_text("|");
    EXPECT_FALSE(matcher.scan_compiled_pattern(vexel::dot()));
    EXPECT_EQ(matcher.tries(), 0);
    EXPECT_EQ(matcher.characters_read(), 0);
}

// Where the table has no room for the states that the text leads to, the automata flush it, or
// step the places themselves, from where the reading stands; they find the same. The room may run
// out before they read anything, or at any character or line end after.
TEST(Matcher, FindsTheSameWhereItsAutomataOutgrowTheirRoom)
{
    const Example examples[] = {
        {"[a-z][a-z]*9", "ab c\nde 9 fg9\n", "ab c\nde 9 <fg9>\n"},
        {"e[a-z]*9", "the 9\nen\nee9x9\n", "the 9\nen\n<ee9>x9\n"},
        {"[^a]*b", "aa\ncab\n", "aa\nca<b>\n"},
        {"x[^a]y", "ax\nyb\n", "a<x\ny>b\n"},
        {"^b*$", "ab\nbb\n", "ab\n<bb>\n"},
        {"[0-9]*:z", "1:2:3:4\n", "Not found"},
    };
    for (const std::size_t room : {0, 1, 2, 3, 5, 8, 13}) {
        const vexel::ScopedValue small(vexel::automaton_room, room);
        for (const auto& [pattern, text, result] : examples) {
            SCOPED_TRACE(pattern + " in " + std::to_string(room));
            EXPECT_EQ(first_match(pattern, text), result);
        }
    }
}

// However few states the table holds, a failed scan reads each character once, and steps the
// automaton at most once for it, forward and backward. The lines hold what a match needs, and the
// states that they lead to are many more than the table holds.
TEST(Matcher, ReadsEachCharacterOnceWhateverTheRoom)
{
    using enum vexel::Direction;
    std::mt19937 random(31);
    std::string forward;
    std::string backward;
    for (int count = 0; count < 40; ++count) {
        std::string line;
        for (int length = 0; length < 70; ++length)
            line += "ab"[random() % 2];
        forward += line + " 9\n";
        backward += "9 " + std::string(line.rbegin(), line.rend()) + '\n';
    }
    const struct {
        std::string pattern;
        std::string text;
        vexel::Direction direction;
    } examples[] = {
        {"[ab]*a[ab][ab][ab][ab][ab]c*9", '|' + forward, FORWARD},
        {"[ab]*a..........[ab]c*d*e*9", '|' + forward, FORWARD},
        {"9c*[ab][ab][ab][ab][ab]a[ab]*", backward + '|', REVERSE},
        {"9c*[ab]" + std::string(110, '.') + "a[ab]*", backward + '|', REVERSE},
    };
    for (const auto& [pattern, text, direction] : examples) {
        for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{3},
                                       std::size_t{8}, vexel::automaton_room}) {
            SCOPED_TRACE(pattern + " in " + std::to_string(room));
            const vexel::ScopedValue small(vexel::automaton_room, room);
            Editor editor(text);
            vexel::Matcher matcher(*vexel::compile_magic_pattern(pattern, false), direction);
            // Twice, as a replace scans on: the second scan finds the table as the first left it.
            for (int scan = 0; scan < 2; ++scan) {
                EXPECT_FALSE(matcher.scan_compiled_pattern(vexel::dot()));
                EXPECT_EQ(matcher.tries(), 0);
                EXPECT_LE(matcher.characters_read(), std::ssize(text));
                EXPECT_LE(matcher.steps(), matcher.characters_read());
            }
        }
    }
}

// Each shortcut that the plan keeps shows in what a failed scan costs: the characters that its
// automata read, the entries of their tables that they take, the times that it asks its lead or
// a need about a line. None tries a place, but for the end of the buffer where no automaton reads.
TEST(Matcher, KeepsEachShortcutOfThePlan)
{
    using enum vexel::Direction;
    const auto lines = [](int count, const std::string& line) {
        std::string text;
        for (; count > 0; --count)
            text += line + '\n';
        return text;
    };
    const std::string words = lines(200, "the editor never needs 9");
    std::mt19937 random(31);
    std::string ab;
    for (int count = 0; count < 20 * 70; ++count)
        ab += (count + 1) % 70 == 0 ? " 9\n" : std::string(1, "ab"[random() % 2]);
    std::string turned;
    for (int count = 0; count < 20 * 70; ++count)
        turned += count % 70 == 0    ? "9 "
                  : count % 70 == 69 ? "\n"
                                     : std::string(1, "ab"[random() % 2]);
    // A line that may hold a match now and then among many that cannot.
    std::string now_and_then = lines(20, "the editor never needs 9");
    for (int count = 0; count < 20; ++count)
        now_and_then += lines(1, "the editor never needs 9") + lines(40, "the editor never needs");
    const struct {
        std::string what;
        std::string pattern;
        std::string text;
        vexel::Direction direction;
        long long read;
        long long steps;
        long long looks;
    } examples[] = {
        // A row has a column for each pair of its 16 classes, a newline's among them.
        {"pairs", "a*b*c*d*e*f*g*h*i*j*k*l*m*9$", '|' + lines(50, "9 abcdefghijklm xyz 9 q"),
         FORWARD, 1200, 700, 50},
        // Where every line holds what a match needs, it asks now and then only.
        {"backing off", "e[a-z]*9", '|' + words, FORWARD, 5000, 2600, 50},
        {"backing off backward", "[a-z]*e[a-z]*9", words + '|', REVERSE, 5000, 2700, 40},
        // Backward, a line in which no match lies is passed over, found so by its lead.
        {"lines passed over backward", "9c*[ab]" + std::string(20, '.') + "a[ab]*", turned + '|',
         REVERSE, 60, 60, 20},
        // Where the lines that may hold a match are few again, it asks at each line again.
        {"asking again", "e[a-z]*9", '|' + now_and_then, FORWARD, 2000, 1000, 900},
        // A need that is the lead alone is not asked apart.
        {"the lead alone", "ab[^9]*$", '|' + lines(200, "xx ab 9 yy"), FORWARD, 2200, 1200, 30},
        // A pattern that the lead covers whole needs no automaton.
        {"a word", "ne3dle", '|' + words, FORWARD, 0, 0, 200},
        // A lead or a need whose probes hold nearly everywhere is not asked, not even for a
        // pattern that the lead covers whole.
        {"probes that rule out nothing",
         "a" + std::string(50, '.') + "9" + std::string(50, '.') + "[ab]", '|' + ab, FORWARD,
         std::ssize(ab), std::ssize(ab), 0},
        {"runs of such probes", "a.b.a.b.a.b.a.b.a.b.a.bc*9", '|' + ab, FORWARD, std::ssize(ab),
         std::ssize(ab), 0},
        // Where no place is left on a line, the reading goes on at the next.
        {"no place left", "^ *$", '|' + lines(100, "x" + std::string(50, ' ')), FORWARD, 201, 201,
         0},
        {"no place left backward", "^ *$", lines(100, std::string(50, ' ') + 'x') + '|', REVERSE,
         201, 201, 0},
        // `^` and `$` hold where the automata read them, and nowhere else.
        {"$", "^x*$", '|' + lines(100, "ab"), FORWARD, 301, 301, 0},
        {"^ in the middle of a line", "^ab", "x|ab\n" + lines(20, "cd ab"), FORWARD, 200, 200, 30},
    };
    for (const auto& [what, pattern, text, direction, read, steps, looks] : examples) {
        SCOPED_TRACE(what);
        const long long unconfirmed = vexel::unconfirmed_scans;
        Editor editor(text);
        vexel::Matcher matcher(*vexel::compile_magic_pattern(pattern, false), direction);
        EXPECT_FALSE(matcher.scan_compiled_pattern(vexel::dot()));
        EXPECT_LE(matcher.tries(), 1);
        EXPECT_LE(matcher.characters_read(), read);
        EXPECT_LE(matcher.steps(), steps);
        EXPECT_LE(matcher.looks(), looks);
        EXPECT_EQ(vexel::unconfirmed_scans, unconfirmed);
    }
}

// A part of a random pattern: as it is written, the characters that it takes, and whether its
// closure may run over most of a line. Without the shortcuts, the ways of splitting a line between
// two such closures would make the test slow.
struct Atom {
    std::string_view written;
    std::string_view takes;
    bool wide = false;
};

constexpr Atom ATOMS[] = {
    {"a", "aA"},
    {"e", "eE"},
    {"B", "bB"},
    {"9", "9"},
    {"1", "1"},
    {":", ":"},
    {" ", " "},
    {"\\.", "."},
    {"[a-z]", "abeZ"},
    {"[0-9]", "19"},
    {"[ab9]", "abB9"},
    {".", "ae9 :", true},
    {"[^a]", "b9 :\n", true},
    {"[^0-9]", "aE :\n", true},
    {"[^ \n]", "ab9:", true},
    {"\n", "\n"},
    {"[b\n]", "b\n"},
    {"\x84", "\x84"},
    {"[\x80-\x9f]", "\x81\x84\x9a"},
    {"[^\x84"
     "a]",
     "\x8e\xe1"
     "b9 ",
     true},
};

// As keys typed at a prompt.
std::string typed(std::string_view text)
{
    std::string keys;
    for (const char c : text)
        keys += c == '^' ? "^^" : c == '\n' ? "^M" : std::string(1, c);
    return keys;
}

// As a C++ literal, to paste into a case.
std::string literal(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '\n'               ? "\\n"
                  : c == '"' || c == '\\' ? std::string{'\\', c}
                                          : std::string(1, c);
    return quoted + '"';
}

// The shortcuts pass over only what the plain backtracking would try in vain. The lines hold what
// the pattern needs, some of them beyond their 64th column, and a replacement may hold a match
// itself or make one, for the same matcher to scan again. Where the table of the automata holds
// few states, it overflows within a line.
void compare_with_and_without_shortcuts(int rounds, std::size_t room)
{
    const vexel::ScopedValue small(vexel::automaton_room, room);
    const long long unconfirmed = vexel::unconfirmed_scans;
    std::mt19937 random(27);
    const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    for (int round = 0; round < rounds; ++round) {
        // A pattern, and a text that it matches.
        std::string pattern = random() % 6 == 0 ? "^" : "";
        std::string sample = pattern.empty() ? "" : "\n";
        bool wide = false;
        for (auto count = 1 + random() % 6; count > 0; --count) {
            const Atom& atom = ATOMS[random() % std::size(ATOMS)];
            const bool closure = atom.written != "\n" && !(wide && atom.wide) && random() % 3 == 0;
            wide |= closure && atom.wide;
            pattern += std::string(atom.written) + (closure ? "*" : "");
            for (auto taken = closure ? random() % 4 : 1; taken > 0; --taken) {
                const char c = pick(atom.takes);
                if (!closure || c != '\n') // a closure stays in its line
                    sample += c;
            }
        }
        if (random() % 6 == 0) {
            pattern += '$';
            sample += '\n';
        }

        // Short lines, and lines of up to 255 characters, many of them near a multiple of 64 long;
        // the sample and near misses of it among them.
        std::string text;
        for (auto lines = 1 + random() % 6; lines > 0; --lines) {
            const std::size_t lengths[] = {random() % 8, random() % 8, 64 + random() % 192,
                                           64 * (1 + random() % 3) - 3 + random() % 6};
            for (auto length = lengths[random() % std::size(lengths)]; length > 0; --length)
                text += pick("aabbeeAB1999::  .=\x84\x8e\xe1");
            text += '\n';
        }
        for (auto copies = 1 + random() % 3; copies > 0; --copies) {
            std::string copy = sample;
            if (!copy.empty() && random() % 2 == 0)
                copy[random() % copy.size()] = '#';
            // Anywhere, or at an edge of a line, which leaves the line beside it as long as it was.
            const std::size_t anywhere = random() % text.size();
            const std::size_t places[] = {anywhere,
                                          anywhere == 0 ? 0 : text.rfind('\n', anywhere - 1) + 1,
                                          text.find('\n', anywhere)};
            text.insert(places[random() % std::size(places)], copy);
        }
        const std::size_t dots[] = {0, text.size(), random() % (text.size() + 1)};
        text.insert(dots[random() % std::size(dots)], 1, '|');

        const std::string setup =
            random() % 2 ? "add-mode magic\nadd-mode exact" : "add-mode magic";
        const std::string replacements[] = {
            "", "x", sample, "\n", sample + '\n', '\n' + sample, std::string(70, 'b')};
        const std::string with = typed(replacements[random() % std::size(replacements)]);
        std::string answers;
        for (int count = 0; count < 5; ++count)
            answers += pick("yyynnu");
        const std::string written = typed(pattern);
        const std::string commands[] = {"^S" + written + "^[",
                                        "^R" + written + "^[",
                                        "M-3^S" + written + "^[",
                                        "M-3^R" + written + "^[",
                                        "M-R" + written + "^[" + with + "^[",
                                        "M-^R" + written + "^[" + with + "^[" + answers + '!'};
        const std::string& keys = commands[round % std::size(commands)];

        const auto outcome = [&](bool shortcuts) {
            const vexel::ScopedValue chosen(vexel::search_shortcuts, shortcuts);
            Editor editor(text);
            editor.run(setup);
            editor.press(keys);
            return std::tuple(editor.text(), editor.message(), editor.value("$match"));
        };
        const auto plain = outcome(false);
        const auto& [after, message, match] = plain;
        EXPECT_EQ(outcome(true), plain)
            << "with the shortcuts it should pass:\ncheck(" << literal(setup) << ", {{\"\", "
            << literal(text) << ", " << literal(keys) << ", " << literal(after) << ", "
            << literal(message) << "}}); // $match " << literal(match);
    }
    EXPECT_EQ(vexel::unconfirmed_scans, unconfirmed) << "the automata gave a start in vain";
}

TEST(Matcher, FindsAndReplacesWithShortcutsWhatItDoesWithout)
{
    compare_with_and_without_shortcuts(3000, vexel::automaton_room);
    for (const std::size_t room : {1, 4})
        compare_with_and_without_shortcuts(1000, room);
}

// Where the leftmost match starts and ends.
std::optional<std::pair<int, int>> posix_match(const std::string& pattern, const std::string& line,
                                               bool exact)
{
    regex_t compiled;
    EXPECT_EQ(regcomp(&compiled, pattern.c_str(), exact ? 0 : REG_ICASE), 0) << pattern;
    regmatch_t match;
    const bool found = regexec(&compiled, line.c_str(), 1, &match, 0) == 0;
    regfree(&compiled);
    return found ? std::optional(std::pair(match.rm_so, match.rm_eo)) : std::nullopt;
}

// A backward search is a forward one in the mirror. POSIX takes the longest match and backtracking
// the first, so only the near end must agree; the far end must make a match.
TEST(Matcher, AgreesWithPosixOnRandomPatterns)
{
    const std::string atoms[] = {"a", "a", "b", "B", "c", ".", "\\.", "[ab]", "[b-c]", "[^a~n]"};
    std::mt19937 random;
    for (int round = 0; round < 6000; ++round) {
        const bool backward = round % 2;
        const bool exact = random() % 2;
        const bool starts = random() % 5 == 0;
        const bool ends = random() % 5 == 0;
        std::string body;
        std::string mirrored;
        for (auto count = 1 + random() % 5; count > 0; --count) {
            std::string element = atoms[random() % std::size(atoms)];
            element += random() % 3 == 0 ? "*" : "";
            body += element;
            mirrored.insert(0, element);
        }
        std::string line;
        for (auto count = 1 + random() % 14; count > 0; --count)
            line += "aaabbABc."[random() % 9];

        const std::string pattern = (starts ? "^" : "") + body + (ends ? "$" : "");
        SCOPED_TRACE(pattern + " on " + line + (backward ? " backward" : "") +
                     (exact ? " exactly" : ""));
        const std::string reversed(line.rbegin(), line.rend());
        Editor editor(backward ? reversed + "|\n" : "|" + line + '\n');
        const std::string search =
            backward ? "search-reverse \"" + ((ends ? "^" : "") + mirrored) + (starts ? "$" : "")
                     : "search-forward \"" + pattern;
        editor.run(exact ? "add-mode magic\nadd-mode exact" : "add-mode magic");
        const bool found = editor.run(search + '"') == TRUE;

        const auto expected = posix_match(pattern, line, exact);
        ASSERT_EQ(found, expected.has_value());
        if (!found)
            continue;
        const std::size_t dot = editor.text().find('|');
        const std::size_t end = backward ? line.size() - dot : dot;
        const std::size_t start = end - editor.value("$match").size();
        ASSERT_EQ(start, expected->first);
        ASSERT_LE(end, expected->second);
        ASSERT_TRUE(posix_match('^' + body + '$', line.substr(start, end - start), exact));
        ASSERT_TRUE(!ends || end == line.size());
    }
}

} // namespace
} // namespace test
