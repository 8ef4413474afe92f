// A case is a command line, what is typed, and everything that the real program must leave behind.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace test {

using Files = std::map<std::string, std::string>;

struct Case {
    std::string command;
    std::string input;
    std::string output;
    int status = 0;
    std::string errors = {};
    Files before = {};
    Files after = {}; // the files that are new or changed; all others must be as before
};

void expect_all(std::initializer_list<Case> cases);

// The bytes that a binary stream and a text stream carry for a text written here in UTF-8.
std::string binary(std::string_view utf8);
std::string text(std::string_view utf8);

std::string repeated(std::string_view piece, int count);

} // namespace test
