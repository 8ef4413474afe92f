/*
 * Stores macros and procedures, runs them from text, keys, buffers and files, and checks their
 * counts, their names and the ways a run can fail. Storing is a state that outlives the line that
 * starts it: the lines that follow go into the target buffer until !endm. The recursion tests rest
 * on a depth limit that reports %Nested too deeply and must leave the editor usable. The
 * CommandFile tests follow a script file from the search for it to what becomes of its buffer.
 */
#include "editor/text/buffer.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

TEST(Macros, AreStoredWithoutRunningAndWithoutCommentsOrIndentation)
{
    Editor editor("");
    // store-procedure with a count of 3 writes to the same buffer as 3 store-macro and replaces
    // the old text. The unmatched !if raises no error because the line is only stored.
    EXPECT_EQ(editor.run(R"(3 store-macro
                                insert-string old
                            !endm
                            3 store-procedure
                                ; a comment

                                *label
                                !if 0
                            !endm
                            select-buffer "[Macro 03]")"),
              TRUE);
    EXPECT_EQ(editor.text(), "*label\n!if 0\n|");
}

TEST(Macros, EachOfTheFortyCommandsRunsItsOwn)
{
    Editor editor("");
    for (int n = 1; n <= 40; ++n) {
        const std::string number = std::to_string(n);
        editor.run(number + " store-macro\nset %ran " + number + "\n!endm\nexecute-macro-" +
                   number);
        EXPECT_EQ(editor.value("%ran"), number);
    }
}

TEST(Macros, RunAsOftenAsTheCountSaysOrUntilOneRunFails)
{
    // Procedure names are cut to 13 characters when stored, so thirteen-long finds this one, while
    // thirteen-long- with its fourteenth character does not.
    check(
        R"(1 store-macro
                 insert-string -
                 forward-character
             !endm
             store-procedure thirteen-long-and-more
                 insert-string p
                 !return
                 insert-string never
             !endm)",
        {
            {"twice", "|abc\n", "M-2<S-F1>", "-a-b|c\n"},
            {"not at all", "|abc\n", "M-0<S-F1>", "|abc\n"},
            {"a return ends only one run", "|\n", "M-2M-^Ethirteen-long^M", "pp|\n"},
            {"by its second name", "|\n", "M-Xrun^Mthirteen-long^M", "p|\n"},
            {"a longer name is another", "|\n", "M-^Ethirteen-long-^M", "|\n", "No such procedure"},
        });

    Editor editor("a\n|");
    EXPECT_EQ(editor.run("set %n 0\n1 store-macro\nset %n &add %n 1\nbackward-character\n!endm\n"
                         "9 execute-macro-1"),
              FALSE);
    // Dot starts two characters into the text, so the third run is the first whose
    // backward-character fails, and the other six of the nine are dropped.
    EXPECT_EQ(editor.value("%n"), "3");
}

TEST(Macros, SayWhatIsMissing)
{
    for (const auto& [line, message] : {std::pair{"store-macro", "No macro specified"},
                                        {"0 store-macro", "Macro number out of range"},
                                        {"41 store-macro", "Macro number out of range"},
                                        {"0 execute-macro-5", "Macro not defined"},
                                        {"execute-buffer none", "No such buffer"},
                                        {"execute-file none", ""}}) {
        Editor editor("");
        EXPECT_EQ(editor.run(line), FALSE) << line;
        EXPECT_EQ(editor.message(), message) << line;
    }
}

TEST(Macros, StoringThatWasBegunByKeysTakesTheNextBufferThatRuns)
{
    // The keys only begin the storing. The lines of main up to !endm then go into macro 1 and the
    // rest runs, so b is inserted first and <S-F1> adds a.
    check({{"up to its !endm", "|insert-string a\n!endm\ninsert-string b\n",
            "M-1M-Xstore-macro^MM-Xexecute-buffer^Mmain^M<S-F1>",
            "ba|insert-string a\n!endm\ninsert-string b\n"}});
}

TEST(Macros, StoringEndsWhenABufferIsStoredIntoItself)
{
    Editor editor("");
    editor.run("bind-to-key execute-macro-1 M-FNC");
    editor.run("1 store-macro\nset %ran yes"); // its "!endm" is forgotten
    // Even with no keys the hook on M-FNC runs macro 1, which is still being stored into. That
    // fails and also ends the storing, so the keys and the hook work again in the next call.
    editor.press("");
    EXPECT_EQ(editor.message(), "Can not store into a running macro");
    editor.press("abc^XB[Macro 01]^M");
    EXPECT_EQ(editor.text(), "set %ran yes\n|");
    EXPECT_EQ(editor.value("%ran"), "yes");

    // The second store-macro line is stored as text; running it aims the storing at the macro
    // being run, and the line after it fails.
    EXPECT_EQ(editor.run("2 store-macro\n2 store-macro\nnewline\n!endm\nexecute-macro-2"), FALSE);
}

TEST(Macros, StoringFailsWhenItsBufferIsDeleted)
{
    Editor editor("|newline\n");
    editor.press("^XB[p]^M^XBmain^MM-Xstore-procedure^Mp^M^XK[p]^M");
    // This line was due for the deleted [p], so it fails without running and ends the storing; the
    // next one runs again.
    EXPECT_EQ(editor.run("newline"), FALSE);
    EXPECT_EQ(editor.run("insert-string a"), TRUE);
    EXPECT_EQ(editor.text(), "a|newline\n");
}

TEST(Macros, RecursionWorksTo64LevelsAndFailsWhenItHasNoEnd)
{
    Editor editor("te|xt\n");
    editor.host.files["self"] = "execute-file self\n";
    // twice calls itself two times at each level and forces the first call. If the second could
    // descend again after the limit was hit, the runs would double with each level and the test
    // would not end in any useful time.
    editor.run(R"(store-procedure down
                      !if &gre %n 0
                          set %n &sub %n 1
                          run down
                      !endif
                  !endm
                  1 store-macro
                      execute-macro-1
                  !endm
                  store-procedure twice
                      !force run twice
                      run twice
                  !endm)");
    for (const std::string line : {"execute-macro-1", "execute-file self", "run twice"}) {
        EXPECT_EQ(editor.run("clear-message-line\n" + line), FALSE) << line;
        EXPECT_EQ(editor.message(), "%Nested too deeply") << line;
        EXPECT_EQ(editor.run("set %n 64\nrun down"), TRUE) << line;
    }
    EXPECT_EQ(editor.text(), "te|xt\n");
}

// Only the runaway script is cut short; what each of its levels calls on the way back still runs.
TEST(Macros, ARecursionThatUnwindsStillRunsOtherProcedures)
{
    Editor editor("|\n");
    editor.run(R"(store-procedure mark
                      insert-string x
                  !endm
                  store-procedure dive
                      !force run dive
                      run mark
                  !endm)");
    EXPECT_EQ(editor.run("run dive"), TRUE);
    // Every level but the deepest, which stands at the limit itself.
    EXPECT_EQ(editor.text(), std::string(254, 'x') + "|\n");
    EXPECT_EQ(editor.message(), "%Nested too deeply");
}

TEST(Macros, RecursionIsKnownWhateverBecomesOfItsBuffer)
{
    // The running buffer gets a new name at each level, 1, then 2 and so on, with %n counting as 0
    // while unset. Recursion can therefore not be told by the name.
    const std::string rename = "set %n &add %n 1\nset $cbufname %n\n";
    const std::string scripts[] = {
        rename + "end-of-file\ninsert-string \";\"\n!force execute-buffer "
                 "$cbufname\nexecute-buffer $cbufname\n",
        "select-buffer self\n" + rename + "!force execute-file self\nexecute-file self\n",
    };
    for (const std::string& script : scripts) {
        Editor editor(script);
        editor.host.files["self"] = script;
        EXPECT_EQ(editor.run("execute-buffer main"), FALSE);
        EXPECT_EQ(editor.message(), "%Nested too deeply");
    }
}

TEST(Macros, AWrapHookMayRunItselfOrTakeAwayTheWindowAndTheBuffer)
{
    const std::string setup = "add-mode wrap\nset $fillcol 2\n"
                              "bind-to-key execute-macro-1 M-FNW\n1 store-macro\n";
    // abc ends past column 2, so either key sets off the hook. The hook deletes main and one
    // window, and the key must then land in new, the buffer left on show.
    check(setup +
              "split-current-window\ndelete-window\nselect-buffer new\ndelete-buffer main\n!endm",
          {{"a blank", "abc|\n", " ", " |\n"}, {"a new line", "abc|\n", "^M", "\n|"}});
    // 0 newline adds no line but still tests for wrapping, which runs the hook again.
    check(setup + "0 newline\n!endm", {{"itself", "abc|\n", " ", "abc |\n", "%Nested too deeply"}});
}

TEST(Macros, AReadHookWithoutEndIsReportedAfterTheRead)
{
    Editor editor("");
    editor.host.files["file"] = "text\n";
    editor.run("1 store-macro\nread-file file\n!endm\nbind-to-key execute-macro-1 M-FNR");
    editor.press("^X^Rfile^M");
    EXPECT_EQ(editor.text(), "|text\n");
    EXPECT_EQ(editor.message(), "%Nested too deeply");
}

TEST(CommandFile, LeavesNoBufferUnlessItFails)
{
    Editor editor("|\n");
    editor.host.files = {{"dir/good", "insert-string a\r\n"}, {"bad", "newline\nbogus\n"}};
    EXPECT_EQ(editor.run("2 execute-file dir/good"), TRUE);
    EXPECT_EQ(editor.text(), "aa|\n");
    EXPECT_EQ(lookup_buffer("good"), nullptr);

    // newline runs once though the count is 2, since the first failure ends the repeats. The
    // buffer of bad stays, with dot on the failing line and without the global wrap mode.
    EXPECT_EQ(editor.run("add-global-mode wrap\n2 execute-file bad"), FALSE);
    EXPECT_EQ(editor.text(), "aa\n|\n");
    editor.press("^XX");
    EXPECT_EQ(editor.text(), "newline\n|bogus\n");
    EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill 3.9 (VIEW) == bad == File: bad"));
}

TEST(CommandFile, TakesOverAChangedBufferOfItsNameOnlyWithConsent)
{
    Editor editor("|\n");
    editor.host.files["main"] = "set %ran yes\n";
    editor.press("x^XMwrap^M");
    EXPECT_EQ(editor.run("execute-file main", "n"), FALSE);
    EXPECT_EQ(editor.text(), "x|\n");
    EXPECT_EQ(editor.value("&cat $cmode %ran"), "1ERROR");

    EXPECT_EQ(editor.run("execute-file main", "y"), TRUE);
    EXPECT_EQ(editor.text(), "|set %ran yes\n");
    EXPECT_EQ(editor.value("&cat $cmode %ran"), "16yes");
}

TEST(CommandFile, RunsInRestrictedModeFromTheStartUpFile)
{
    Editor editor;
    editor.host.files = {{"vexel.rc", "execute-file more\n"}, {"more", "set %ran yes\n"}};
    editor.start({"-r"});
    EXPECT_EQ(editor.value("%ran"), "yes");
}

TEST(CommandFile, IsTakenFromTheFirstPlaceThatHasIt)
{
    Editor editor("");
    editor.host.variables = {{"HOME", "/home"}, {"PATH", "/none:/a;/b"}};
    const std::string places[] = {"/home/f",       "f",          "/a/f",   "/b/f",
                                  "/sys/public/f", "/usr/bin/f", "/bin/f", "/f"};
    for (const std::string& place : places)
        editor.host.files[place] = "set %place " + place + '\n';
    // Locking each place after its turn makes the next search go on to the one behind it. PATH is
    // split at both ':' and ';'.
    for (const std::string& place : places) {
        editor.run("execute-file f");
        EXPECT_EQ(editor.value("%place"), place);
        editor.host.locked.insert(place);
    }
}

} // namespace
} // namespace test
