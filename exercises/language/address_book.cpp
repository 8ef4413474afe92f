// An array of records, filled and printed by functions that are given their addresses.
#include "platform/console/console.h"

#include <span>

using namespace console;

namespace {

struct address_record {
    char name[10];
    char street[20];
    char postcode[5];
    char town[20];
};

void read_address(address_record& record)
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
    record = typed;
}

void read_addresses(std::span<address_record> records)
{
    for (address_record& record : records)
        read_address(record);
}

void print_addresses(std::span<const address_record> records)
{
    for (const address_record& record : records) {
        print("%s\n", record.name);
        print("%s\n", record.street);
        print("%s-%s\n\n", record.postcode, record.town);
    }
}

} // namespace

int main()
{
    address_record records[10] = {};
    read_addresses(records);
    print_addresses(records);
}
