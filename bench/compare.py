#!/usr/bin/env python3
"""Times vexel against vim, whole process, on the same work, and prints the ratios."""

import filecmp
import math
import os
import random
import subprocess
import sys
import tempfile
import time

LINES = 1_000_000
ROUNDS = 4  # the editors take turns, so that both meet the machine in its better moments
RUNS = 5
VIM = ["vim", "-u", "NONE", "-i", "NONE", "-n", "-es", "--cmd", "set undolevels=-1 nofsync"]

VEXEL_LOOPS = """
set %sum 0
set %outer 0
!while &les %outer 30
    set %inner 0
    !while &les %inner 10000
        set %sum &add %sum 1
        set %inner &add %inner 1
    !endwhile
    set %outer &add %outer 1
!endwhile
insert-string %outer
write-file out
"""

VIM_LOOPS = """
let sum = 0
let outer = 0
while outer < 30
    let inner = 0
    while inner < 10000
        let sum += 1
        let inner += 1
    endwhile
    let outer += 1
endwhile
call setline(1, outer)
write! out
"""

# The work, the goal as a share of vim's time, and a script for each editor.
START = ("start and exit", 0.6, "", "")
LOOPS = ("30 x 10,000 passes of nested loops", 0.35, VEXEL_LOOPS, VIM_LOOPS)
FILE_WORK = [
    ("read and write", 0.35, "read-file in\nwrite-file out", "edit in\nwrite! out"),
    ("search for an absent word", 0.35,
     "read-file in\n!force search-forward haystack", "edit in\n1\ncall search('haystack', 'W')"),
    ("search backward for it", 0.25,
     "read-file in\nend-of-file\n!force search-reverse haystack",
     "edit in\n$\ncall search('haystack', 'bW')"),
    ("replace a word", 0.35,
     "read-file in\nreplace-string needle pin\nwrite-file out",
     "edit in\n%s/needle/pin/g\nwrite! out"),
    ("replace a pattern", 0.5,
     "read-file in\nadd-mode magic\nreplace-string ne[a-e]*dle pin\nwrite-file out",
     "edit in\n%s/ne[a-e]*dle/pin/g\nwrite! out"),
]
# The text holds no digit, so these fail; each is set against the failed plain search of the
# same file.
PLAIN_SEARCH = FILE_WORK[1][2]
PATTERN_WORK = [
    ("search for [a-z]*9, which is absent", "!force search-forward [a-z]*9"),
    ("search for e.*t.*9, which is absent", "!force search-forward e.*t.*9"),
]
PATTERN_GOAL = 1.5
# Shapes that the closures can split many ways, or that reach over a line end. Each fails on
# the words, and on lines of ten b and forty a, but for `a.*b`, which the words hold.
RUNS_LINE = "b" * 10 + "a" * 40 + "\n"
SHAPES = [
    ("a*a*a*a*a*a*ab", "!force search-forward a*a*a*a*a*a*ab"),
    ("a*a*ab", "!force search-forward a*a*ab"),
    ("[ab]*a[ab]*ba", "!force search-forward [ab]*a[ab]*ba"),
    ("a.*b", "!force search-forward a.*b"),
    ("a.*b backward", "end-of-file\n!force search-reverse a.*b"),
    ("a*a*a*a*, Return, 9", '!force search-forward "a*a*a*a*~n9"'),
    (".*.*, Return, .*.*9", '!force search-forward ".*.*~n.*.*9"'),
    ("[^9]*[^9]9", "!force search-forward [^9]*[^9]9"),
    ("[^a]9", "!force search-forward [^a]9"),
    ("Return, 9", '!force search-forward "~n9"'),
    ("replace a*a*ab", "replace-string a*a*ab x\nwrite-file out"),
]
SHAPE_GOAL = 3
# Shapes whose needs each line of words that end in ` 9` holds, so that no line is passed over.
# Each fails on those lines and on log lines, as does a shape of the log's times; on the words with
# a last line that matches, each goes forward to that line.
WHOLE_LINE_SHAPES = ["e[a-z]*9", "[a-z][a-z]*9", "[a-z][a-z]*[a-z]*9", ".*e[a-z]*9"]
LOG_SHAPES = WHOLE_LINE_SHAPES + ["[0-9][0-9]*:[0-9]*x"]
LAST_LINE = "the last line9\n"
VIM_SEARCH_GOAL = 1
SEARCH_RUNS = 2  # a search that backtracks at every place of these lines takes seconds
KILL_AND_YANK = "read-file in\nset-mark\nend-of-file\nkill-region\nyank"

# Shapes whose automata need more states than their table holds, each with a name that fits the
# column. They fail on lines of 250 random `a` and `b` and then ` 9`, or on those lines turned round
# (`9 ` first), or on lines of `a` and `b` that end in 14 `b` and a `c`.
AB_LENGTH = 250
AB_FILES = ("ab", "turned", "cliff")
TABLE_SHAPES = [
    ("[ab]*a, 14 x ., [ab]c*d*e* ... m*n*9", "[ab]*a" + "." * 14 + "[ab]c*d*e*f*g*h*i*j*k*l*m*n*9",
     False, "ab"),
    ("[ab]*a, 40 x ., [ab]c*9", "[ab]*a" + "." * 40 + "[ab]c*9", False, "ab"),
    ("[ab]*a, 29 x [ab], c*9", "[ab]*a" + "[ab]" * 29 + "c*9", False, "ab"),
    ("9c*[ab], 110 x ., a[ab]*", "9c*[ab]" + "." * 110 + "a[ab]*", True, "turned"),
] + [(f"[ab]*a, {count} x [ab], x*c", "[ab]*a" + "[ab]" * count + "x*c", False, "cliff")
     for count in (9, 10, 13)] + [
    # A pattern that its lead covers whole, and one whose automaton holds but whose needs each
    # line holds.
    ("a, 50 x ., 9, 50 x ., [ab]", "a" + "." * 50 + "9" + "." * 50 + "[ab]", False, "ab"),
    ("a.b.a.b.a.b.a.b.a.b.a.bc*9", "a.b.a.b.a.b.a.b.a.b.a.bc*9", False, "ab"),
]
TABLE_GOAL = 10
GREP = ["grep", "-c"]  # in the C locale, where it runs an automaton
GREP_ENVIRONMENT = dict(os.environ, LC_ALL="C")
LIMIT = 10  # seconds; grep takes more than 90 on some of these

WORDS = ("the of and to in is that for with as on by at from editor buffer window line text "
         "search change never under needs handle nested middle number letter small").split()


def search(pattern, backward):
    """The search that each editor is told. Vim reads a file with the cursor on its last line."""
    if backward:
        return (f"{pattern} backward", f"end-of-file\n!force search-reverse {pattern}",
                f"$\ncall search('{pattern}', 'bW')")
    return pattern, f"!force search-forward {pattern}", f"1\ncall search('{pattern}', 'W')"


def make_text():
    """Lines of about 55 characters, with "needle" on about 6% of them."""
    chance = random.Random(1)
    lines = []
    for _ in range(LINES):
        words = chance.choices(WORDS, k=11)
        if chance.random() < 0.06:
            words[chance.randrange(len(words))] = "needle"
        lines.append(" ".join(words) + "\n")
    return "".join(lines).encode()


def make_log():
    """Lines such as `12:34:56 word=word word=123`, in which no letter stands before a digit."""
    chance = random.Random(2)
    lines = []
    for _ in range(LINES):
        hours, minutes, seconds = chance.randrange(24), chance.randrange(60), chance.randrange(60)
        key, value, other = chance.choices(WORDS, k=3)
        lines.append(f"{hours:02}:{minutes:02}:{seconds:02} {key}={value} {other}="
                     f"{chance.randrange(1000)}\n")
    return "".join(lines).encode()


def make_ab_lines(kind):
    """The lines of `AB_FILES` named by `kind`, made of the same random letters each time."""
    chance = random.Random(3)
    to_letters = bytes.maketrans(b"01", b"ab")
    lines = []
    for _ in range(LINES):
        letters = f"{chance.getrandbits(AB_LENGTH):0{AB_LENGTH}b}".encode().translate(to_letters)
        if kind == "ab":
            lines.append(letters + b" 9\n")
        elif kind == "turned":
            lines.append(b"9 " + letters[::-1] + b"\n")
        else:
            lines.append(letters[:AB_LENGTH - 15] + b"b" * 14 + b"c\n")
    return b"".join(lines)


def measure(command, script, runs):
    """The best time in seconds, since whatever else the machine does only ever adds to it."""
    with open("script", "w") as file:
        file.write(script)
    quiet = [(os.POSIX_SPAWN_OPEN, descriptor, os.devnull, os.O_RDWR, 0) for descriptor in (0, 1)]
    times = []
    for _ in range(runs):
        if os.path.exists("out"):
            os.remove("out")
        start = time.perf_counter()
        child = os.posix_spawnp(command[0], command, os.environ, file_actions=quiet)
        _, status = os.waitpid(child, 0)
        times.append(time.perf_counter() - start)
        if status != 0:
            sys.exit(f"{command[0]} failed on:\n{script}")
    return min(times)


def time_vexel(vexel, script, runs=RUNS):
    return measure([vexel, "@" + os.path.abspath("script")], script + "\n1 exit-vexel\n", runs)


def report(work, figures, ratio, goal):
    print(f"{work:36} {figures:26} {ratio:5.2f} x  {'within' if ratio <= goal else 'OVER'} {goal}")


def compare(vexel, work, goal, vexel_script, vim_script, runs=RUNS):
    ours = theirs = math.inf
    for _ in range(ROUNDS):
        ours = min(ours, time_vexel(vexel, vexel_script, runs))
        if os.path.exists("out"):
            os.rename("out", "ours")
        theirs = min(theirs, measure(VIM + ["-S", "script"], vim_script + "\nqall!\n", runs))
    if "edit in" in vim_script and os.path.exists("out") and not filecmp.cmp("ours", "out", False):
        sys.exit(f"{work}: the two editors wrote different files")
    report(work, f"{ours * 1000:7.1f} ms / {theirs * 1000:7.1f} ms", ours / theirs, goal)
    return ours


def compare_with_plain(vexel, work, script, goal, file="in", runs=RUNS):
    ours = plain = math.inf
    for _ in range(ROUNDS):
        ours = min(ours, time_vexel(vexel, f"read-file {file}\nadd-mode magic\n{script}", runs))
        plain = min(plain, time_vexel(vexel, PLAIN_SEARCH.replace(" in", f" {file}", 1), runs))
    report(work, f"{ours * 1000:7.1f} ms / {plain * 1000:7.1f} ms", ours / plain, goal)
    return ours


def compare_with_plain_and_vim(vexel, work, script, vim_script, file):
    """Vim's searches of these lines take seconds, so one run of each is enough."""
    ours = compare_with_plain(vexel, work, script, SHAPE_GOAL, file, SEARCH_RUNS)
    theirs = measure(VIM + ["-S", "script"], f"edit {file}\n{vim_script}\nqall!\n", 1)
    report("  and vim's search()", f"{ours * 1000:7.1f} ms / {theirs * 1000:7.1f} ms",
           ours / theirs, VIM_SEARCH_GOAL)


def time_within_limit(command, environment, answer):
    """One run, or math.inf when it outlasts the limit and is stopped."""
    start = time.perf_counter()
    with subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          env=environment) as child:
        try:
            printed, _ = child.communicate(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            child.kill()
            return math.inf
    if (child.returncode, printed) != answer:
        sys.exit(f"{command[0]} answered {child.returncode} and {printed!r} to {command}")
    return time.perf_counter() - start


def compare_with_plain_vim_and_grep(vexel, work, pattern, backward, file):
    """A comparator stopped at the limit counts as behind; its ratio is then less than shown."""
    _, script, vim_script = search(pattern, backward)
    ours = compare_with_plain(vexel, work + (" backward" if backward else ""), script, TABLE_GOAL,
                              file, SEARCH_RUNS)
    with open("script", "w") as written:
        written.write(f"edit {file}\n{vim_script}\nqall!\n")
    # grep says that no line matches with its status and a count of 0.
    for name, command, environment, answer in (
            ("  and vim's search()", VIM + ["-S", "script"], os.environ, (0, b"")),
            ("  and LC_ALL=C grep -c", GREP + [pattern, file], GREP_ENVIRONMENT, (1, b"0\n"))):
        theirs = time_within_limit(command, environment, answer)
        figures = (f"{ours * 1000:7.1f} ms / {theirs * 1000:7.1f} ms" if theirs != math.inf else
                   f"{ours * 1000:7.1f} ms / > {LIMIT * 1000:5.0f} ms")
        report(name, figures, ours / min(theirs, LIMIT), VIM_SEARCH_GOAL)


def peak_memory(vexel):
    """In bytes, asked of the running editor: a child's own figure would include this script's."""
    time_vexel(vexel, 'read-file in\nshell-command "grep VmHWM /proc/$PPID/status >peak"', 1)
    with open("peak") as file:
        return int(file.read().split()[1]) * 1024


def main():
    vexel = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(dir="/dev/shm") as directory:
        os.chdir(directory)
        text = make_text()
        with open("in", "wb") as file:
            file.write(text)

        print(f"{LINES:,} lines, {len(text) / 1e6:.0f} MB; best times\n\nvexel / vim")
        compare(vexel, *START, runs=50)
        scaled = [(row[0], row[2], compare(vexel, *row)) for row in FILE_WORK]
        compare(vexel, *LOOPS)

        print("\na failed pattern search / the failed plain search")
        for work, script in PATTERN_WORK:
            compare_with_plain(vexel, work, script, PATTERN_GOAL)
        with open("runs", "w") as file:
            file.write(RUNS_LINE * LINES)
        for file, kind in (("in", "words"), ("runs", RUNS_LINE.strip())):
            print(f"\non lines of {kind}")
            for work, script in SHAPES:
                if file == "in" and work.startswith("a.*b"):
                    continue
                compare_with_plain(vexel, work, script, SHAPE_GOAL, file)
        os.remove("runs")

        print("\na pattern search on lines that hold what it needs / the failed plain search")
        nines = text.replace(b"\n", b" 9\n")
        last = nines[:nines.rindex(b"\n", 0, -1) + 1] + LAST_LINE.encode()
        both = (False, True)
        for file, kind, contents, patterns, ways in (
                ("nines", "words that end in 9", nines, WHOLE_LINE_SHAPES, both),
                ("log", "log lines", make_log(), LOG_SHAPES, both),
                ("last", "those words, and a last line that matches", last, WHOLE_LINE_SHAPES,
                 (False,))):
            with open(file, "wb") as written:
                written.write(contents)
            print(f"\non {kind}")
            for pattern in patterns:
                for backward in ways:
                    compare_with_plain_and_vim(vexel, *search(pattern, backward), file)
            os.remove(file)

        print("\na pattern search whose automaton outgrows its table / the failed plain search;\n"
              f"vim and grep are stopped after {LIMIT} s, and then count as behind")
        for kind in AB_FILES:
            with open(kind, "wb") as written:
                written.write(make_ab_lines(kind))
            for work, pattern, backward, file in TABLE_SHAPES:
                if file == kind:
                    compare_with_plain_vim_and_grep(vexel, work, pattern, backward, file)
            os.remove(kind)

        print("\npeak memory / size of the file")
        peak = peak_memory(vexel)
        report("holding the file", f"{peak / 1e6:7.1f} MB / {len(text) / 1e6:7.1f} MB",
               peak / len(text), 1.8)

        print("\nten times the lines / the lines")
        once = time_vexel(vexel, KILL_AND_YANK, ROUNDS * RUNS)
        scaled.append(("kill everything and yank it", KILL_AND_YANK, once))
        with open("in", "ab") as file:
            file.writelines([text] * 9)
        for work, script, once in scaled:
            tenfold = time_vexel(vexel, script, 2 * RUNS)
            report(work, f"{tenfold * 1000:7.1f} ms / {once * 1000:7.1f} ms", tenfold / once, 12)


if __name__ == "__main__":
    main()
