// An array of records, filled and printed by functions that are given their addresses.
#include "platform/console/console.h"

#include <algorithm>

using namespace console;

namespace {

// Main owns ten zeroed records; read_addresses fills them one by one through their addresses, and
// print_addresses then prints the same storage in the same order. Each field is printed as a
// string, so its NUL must fit inside the array: postcode has room for four characters and the NUL.
struct address_record {
    char name[10];
    char street[20];
    char postcode[5];
    char town[20];
};

void read_address(address_record* record)
{
    address_record typed = {};
    print("Name: ");
    read_line(typed.name);
    print("Strasse: ");
    read_line(typed.street);
    print("PLZ: ");
    read_line(typed.postcode);
    print("Ort: ");
    read_line(typed.town);

    // Each copy moves the whole array, all 10 chars of name for example, so both fields must have
    // the same size. The record stays untouched until all four prompts are done.
    std::ranges::copy(typed.name, record->name);
    std::ranges::copy(typed.street, record->street);
    std::ranges::copy(typed.postcode, record->postcode);
    std::ranges::copy(typed.town, record->town);
}

void read_addresses(address_record* records, Int count)
{
    for (Int i = 0; i < count; ++i)
        read_address(&records[i]);
}

void print_addresses(const address_record* records, Int count)
{
    for (Int i = 0; i < count; ++i) {
        print("%s\n", records[i].name);
        print("%s\n", records[i].street);
        print("%s-%s\n\n", records[i].postcode, records[i].town);
    }
}

} // namespace

int main()
{
    constexpr Int COUNT = 10;
    address_record records[COUNT] = {};
    read_addresses(records, COUNT);
    print_addresses(records, COUNT);
}
