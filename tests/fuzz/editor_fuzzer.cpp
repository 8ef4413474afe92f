// Drives the whole editor on the in-memory host.
//
// An input is up to five sections, parted by lines that hold only "==": the keys, the start-up
// file, the file "f", the arguments, and what an outside program writes. So that mutation reaches
// every command, the byte 0xFD and the one after it stand for a command, and 0xFE and the one after
// it for a word of the command language. The input's length picks the rest of the set-up.

#include "editor/command/command_names.h"
#include "editor/command/main_loop.h"
#include "editor/command/startup.h"
#include "editor/registry/command_registry.h"
#include "editor/scope.h"
#include "editor/state.h"
#include "editor/text/buffer.h"
#include "editor/text/file_tie.h"
#include "platform/heap.h"
#include "tests/support/invariants.h"
#include "tests/support/memory_host.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// A script's own endless loop is cut off here. A single command that never ends is a find.
constexpr int MAX_STEPS = 1000;
constexpr int MAX_ALLOCATIONS = 5000;
constexpr std::size_t MAX_MEMORY = 100'000;

constexpr std::array<platform::Size, 3> TERMINALS{{{25, 80}, {50, 100}, {7, 12}}};

constexpr std::string_view WORDS =
    "\n!if \n!else \n!endif \n!goto \n!return \n!endm \n!while \n!endwhile \n!break \n!force \n*l "
    "$fillcol $pagelen $curcol $curline $ram $flicker $curwidth $cbufname $cfname $sres $debug "
    "$status $palette $asave $acount $lastkey $curchar $discmd $version $progname $seed $disinp "
    "$wline $cwline $target $search $replace $match $kill $cmode $gmode $tpause $pending $lwidth "
    "$line &add &sub &tim &div &mod &neg &cat &lef &rig &mid &not &equ &les &gre &seq &sle &sgr "
    "&ind "
    "&and &or &len &upp &low &tru &asc &chr &gtk &rnd &abs &sin &env &bin %a %b #f #main @p "
    "wrap cmode exact view over magic crypt asave Red EGA MONO M-FNC M-FNR M-FNW TRUE 32767 -32768 "
    "f main vexel.rc vexel.hlp command [List] [p] bad ";

struct OutOfSteps {};

int steps = 0;

std::string_view word(std::size_t index)
{
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> all;
        for (std::string_view rest = WORDS; !rest.empty(); rest.remove_prefix(all.back().size()))
            all.push_back(rest.substr(0, rest.find(' ') + 1));
        return all;
    }();
    return words[index % words.size()];
}

enum class Reader { keyboard, script };

std::string expand(std::string_view text, Reader reader)
{
    const bool typed = reader == Reader::keyboard;
    std::string expanded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if ((c != '\xFD' && c != '\xFE') || at + 1 == text.size()) {
            expanded += c;
            continue;
        }
        const auto index = static_cast<unsigned char>(text[++at]);
        if (c == '\xFD') {
            const auto commands = vexel::command_names();
            expanded.append(typed ? "\x1Bx" : "").append(commands[index % commands.size()].name);
        } else {
            expanded += word(index).substr(0, word(index).size() - 1);
        }
        expanded += typed ? '\r' : ' ';
    }
    return expanded;
}

std::array<std::string_view, 5> sections_of(std::string_view input)
{
    constexpr std::string_view DIVIDER = "\n==\n";
    std::array<std::string_view, 5> sections;
    for (std::string_view& section : sections) {
        section = input.substr(0, input.find(DIVIDER));
        input.remove_prefix(std::min(section.size() + DIVIDER.size(), input.size()));
    }
    return sections;
}

void require(bool holds, std::string_view complaint)
{
    if (!holds) {
        std::cerr << complaint << '\n';
        std::abort();
    }
}

void check_invariants()
{
    const std::string_view broken = vexel::active_window ? test::broken_invariant() : "";
    require(broken.empty(), broken);
}

// The files that may be written in restricted mode: those named on the command line, and those that
// a script opened before it began.
class RestrictedFiles {
public:
    explicit RestrictedFiles(const std::vector<std::string>& arguments)
    {
        bool restricted = false;
        for (const std::string& argument : arguments) {
            restricted |= argument.starts_with("-r") || argument.starts_with("-R");
            script_ran_before_ |= !restricted && argument.starts_with('@');
            if (!argument.starts_with('-') && !argument.starts_with('@'))
                allowed_.insert(comparable(argument));
        }
    }

    // To be called before anything that restricted mode does.
    void watch()
    {
        if (!vexel::restricted_mode || !std::exchange(script_ran_before_, false))
            return;
        for (const vexel::EDITBUFFER& buffer : vexel::all_buffers()) {
            if (!vexel::stands_for_editors_file(buffer))
                allowed_.insert(comparable(buffer.file.name));
        }
    }

    void check_write(const std::string& name)
    {
        watch();
        require(!vexel::restricted_mode || allowed_.contains(comparable(name)),
                "restricted mode wrote to " + name);
    }

private:
    // Without what the host spells differently.
    static std::string comparable(std::string name)
    {
        std::erase_if(name, [](unsigned char c) { return c >= 0x80; });
        std::ranges::replace(name, '\\', '/');
        return name;
    }

    std::set<std::string> allowed_;
    bool script_ran_before_ = false;
};

std::optional<RestrictedFiles> restricted_files;

std::vector<std::string> words_of(std::string text)
{
    std::ranges::replace(text, '\0', ' '); // no argument can hold one
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void run_editor(std::vector<std::string> arguments)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());

    try {
        vexel::start_up(pointers);
        vexel::command_loop();
    } catch (const test::KeysRanOut&) {
    } catch (const test::Exited&) {
    } catch (const OutOfSteps&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const auto sections = sections_of({data, size});

    test::MemoryHost host;
    platform::host = &host;
    vexel::install_command_names(); // the names are wanted before start-up
    const std::string keys = expand(sections[0], Reader::keyboard);
    host.keys.assign(keys.begin(), keys.end());
    host.type_ahead = size % 2 == 0;
    host.size = TERMINALS[size % TERMINALS.size()];
    host.read_size = size % 7 == 0 ? 3 : 4096;
    host.files["vexel.rc"] = expand(sections[1], Reader::script);
    host.files["f"] = host.files["bad"] = host.files["vexel.hlp"] =
        expand(sections[2], Reader::script);
    host.failing = {"bad"};
    host.program = [&](const std::vector<std::string>&) {
        for (const std::string& directory : host.directories)
            host.files[directory + "/fltout"] = host.files[directory + "/command"] = sections[4];
        return size % 11 != 0;
    };

    std::vector<std::string> arguments = words_of(std::string(sections[3]));
    if (size % 13 < 2)
        arguments.emplace_back("-r");
    restricted_files.emplace(arguments);
    host.on_write = [](const std::string& name) { restricted_files->check_write(name); };

    steps = 0;
    vexel::step_observer = [] {
        restricted_files->watch();
        check_invariants();
        if (++steps > MAX_STEPS)
            throw OutOfSteps{};
    };
    // One run in five also loses every so-manyth allocation.
    const std::size_t failing_period = size % 5 == 0 ? 7 + size % 37 : MAX_ALLOCATIONS;
    platform::heap::allocation_gate = [&, count = 0](std::size_t wanted) mutable {
        return ++count < MAX_ALLOCATIONS && count % failing_period != 0 &&
               platform::heap::memory_in_use() + wanted < MAX_MEMORY;
    };

    run_editor(arguments);
    check_invariants();
    vexel::reset_editor();
    require(platform::heap::memory_in_use() == 0, "the editor leaked");
    require(host.directories.empty(), "a private directory was left behind");
    return 0;
}
