/*
 * Checks that file names given in command text are taken whole up to 126 characters and refused
 * beyond that, never shortened. A shortened name would act on a different file.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(FileNames, FromCommandTextAreUsedWholeOrRefused)
{
    const std::string longest(126, 'n');
    for (const std::string command :
         {"read-file", "insert-file", "find-file", "view-file", "write-file", "change-file-name",
          "set $cfname", "execute-file"}) {
        SCOPED_TRACE(command);
        Editor editor("");
        // Files exist under names of 126 and 127 characters, so a name cut to either length would
        // find one and show up in the text or $cfname.
        editor.host.files = {{longest, "insert-string whole\n"}, {longest + 'n', "cut\n"}};
        const auto files = editor.host.files;
        // Joining the parts with &cat gives 128 characters.
        EXPECT_EQ(editor.run("set $cfname old\n" + command + " &cat " + longest + " nn"), FALSE);
        EXPECT_EQ(editor.message(), "[File name too long]");
        EXPECT_EQ(editor.value("$cfname"), "old");
        EXPECT_EQ(editor.text(), "|");
        EXPECT_EQ(editor.host.files, files);

        EXPECT_EQ(editor.run(command + ' ' + longest), TRUE);
        // Commands that take the file for the buffer show in $cfname, while those that insert or
        // execute it show through the word whole in the text.
        EXPECT_TRUE(editor.value("$cfname") == longest ||
                    editor.text().find("whole") != std::string::npos);
    }
}

TEST(FileNames, AreNotCutWithTheCommandLineThatHoldsThem)
{
    const std::string longest(126, 'n');
    Editor editor("");
    // The inner command line is 11 + 126 = 137 characters long and must be passed on uncut as
    // well.
    EXPECT_EQ(editor.run("execute-command-line &cat \"write-file \" " + longest), TRUE);
    EXPECT_TRUE(editor.host.files.contains(longest));
}

} // namespace
} // namespace test
