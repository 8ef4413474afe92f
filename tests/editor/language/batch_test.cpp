/*
 * Runs the whole program as a process inside a Sandbox: a test writes files there, starts a shell
 * command line, in one case with typed input, and then compares the exit status and the files left
 * behind.
 */
#include "tests/support/process.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Batch, RewritesEveryLineOfAFile)
{
    const Sandbox sandbox;
    sandbox.write("List", "pear\n\nplum and pear\n");
    // The loop has no way out but a set that fails past the last line. !force keeps that failure
    // from ending the script, and $status then leads to !break, so save-file is still reached.
    sandbox.write("number", R"(
find-file &env FILE
replace-string pear apple
beginning-of-file
!while TRUE
    !force set $line &cat &cat $curline ": " &upp $line
    !if &not $status
        !break
    !endif
    next-line
!endwhile
save-file
exit-vexel
)");
    const Sandbox::Result result = sandbox.run("FILE=List vexel @number </dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(sandbox.read("List"), "1: APPLE\n2: \n3: PLUM AND APPLE\n");
}

TEST(Batch, ComputesWithProceduresLoopsAndJumps)
{
    const Sandbox sandbox;
    sandbox.write("lib/primes", R"(
store-procedure if-prime
    set %d 2
    !while &les %d %n
        !if &equ 0 &mod %n %d
            !return
        !endif
        set %d &add %d 1
    !endwhile
    insert-string &cat %n " "
!endm
)");
    sandbox.write("script", R"(
execute-file primes
set %n 2
*again
run if-prime
set %n &add %n 1
!if &les %n 20
    !goto again
!endif
write-file out
exit-vexel
)");
    EXPECT_EQ(sandbox.run("PATH=$PATH:$PWD/lib vexel @script").status, 0);
    EXPECT_EQ(sandbox.read("out"), "2 3 5 7 11 13 17 19 \r\n");
}

// Reading the file sets $fillcol to 4, the length of its name, so the blank typed at column 5 sets
// off the wrap hook. That blank is the sixth key, and macro 1 has counted a pass for each, hence
// <6>.
TEST(Batch, TheStartUpFileBindsAllThreeHooks)
{
    const Sandbox sandbox;
    sandbox.write("text", "\n");
    sandbox.write("vexel.rc", R"(
set %passes 0
1 store-macro
    set %passes &add %passes 1
!endm
2 store-macro
    add-mode wrap
    set $fillcol &len $cfname
!endm
3 store-macro
    insert-string &cat "<" &cat %passes ">"
!endm
bind-to-key execute-macro-1 M-FNC
bind-to-key execute-macro-2 M-FNR
bind-to-key execute-macro-3 M-FNW
)");
    EXPECT_EQ(sandbox.run("vexel text", "ab cd e\x1Bz").status, 0);
    EXPECT_EQ(sandbox.read("text"), "ab cd<6> e\n");
}

TEST(Batch, AScriptThatFailsSavesNothingAndEndsWithAnError)
{
    const Sandbox sandbox;
    sandbox.write("text", "old\n");
    sandbox.write("forever", "execute-file forever\n");
    sandbox.write("script", "find-file text\nnewline\nexecute-file forever\nquick-exit\n");
    EXPECT_EQ(sandbox.run("vexel @script").status, 1);
    EXPECT_EQ(sandbox.read("text"), "old\n");
}

} // namespace
} // namespace test
