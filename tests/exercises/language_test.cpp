/*
 * Runs small exercise programs and compares their output with fixed expectations. A case names a
 * command, gives the input it reads and the output it must print, and expect_all takes a list of
 * them. The expected numbers follow a machine with a two-byte int, a four-byte long and eight-bit
 * characters, so a host-sized int would break many cases. Longer expectations are put together
 * from repeated pieces or small lambdas, which keeps the changing part of each round visible.
 */
#include "tests/exercises/cases.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Language, TypesAndFormats)
{
    // 21845 is 0x5555, the low two bytes of the double nearest to 1/3 (0x3FD5555555555555), so
    // third_as_int depends on both the two-byte int and the byte order. The char_overflow values
    // are what eight bits give one step past their top: 255 + 1 is 0 unsigned, 127 + 1 is -128
    // signed.
    expect_all({
        {"negate_demo", "", text("3 -3 3 0\n3.000000 -3.000000 3.000000 0.000000\n")},
        {"double_copies", "", text("99.990000 99.990000 99.990000\n")},
        {"third_as_int", "", text("21845\n")},
        {"third_as_double", "", text("0.333333\n")},
        {"print_zero", "", text("0.000000\n")},
        {"pointer_format", "", text("0.000000 0.000000\n")},
        {"type_sizes", "",
         text("Datentyp-Größen\n\nchar: 1\nint: 2\nshort int: 2\nlong int: 4\nfloat: 4\n"
              "double: 8\n")},
        {"char_numbers", "", text("10\n11\n12\n")},
        {"char_overflow", "", text("uc: 0\nsc: -128\n")},
        {"minus_two", "", text("-2\n")},
    });
}

TEST(Language, Operators)
{
    // Comparisons and logical operators must print exactly 0 or 1, while the increment and
    // decrement cases pin the order in which side effects and arguments are evaluated.
    expect_all({
        {"logic_expr", "", text("0\n1\n")},
        {"decrement_ops", "", text("4 5 0\n5 4 1\n4 5 0\n")},
        {"and_or", "", text("1 1 1\n1 0 1\n")},
        {"truth_values", "", text("1\n1\n0\n0\n")},
        {"compare_result", "", text("4 == 5 ergibt 0\n4 != 5 ergibt 1\n")},
        {"three_values", "", text("2 2 2\n8 2 2\n")},
        {"increment_ops", "", text("6 6 6 5\n")},
        {"decrement_mix", "", text("4 4 1\n")},
        {"compound_assign", "", text("50 5\n")},
        {"two_values", "", text("16\n8\n")},
    });
}

TEST(Language, Bits)
{
    const auto pass = [](const std::string& s, const std::string& u) {
        return text("signed Variable: " + s + "\n\nunsigned Variable: " + u +
                    "\n\nVerschiebungen werden vorgenommen\n");
    };
    const std::string ask = "Bitte einen Wert eingeben:";
    expect_all({
        {"shift_signed_unsigned", "",
         pass("I0000000", "I0000000") + pass("II000000", "0I000000") +
             pass("III00000", "00I00000") + pass("IIII0000", "000I0000") +
             pass("IIIII000", "0000I000") + pass("IIIIII00", "00000I00") +
             pass("IIIIIII0", "000000I0") + pass("IIIIIIII", "0000000I")},
        {"show_bits", " 12abc\n", text(ask + "0000II00\n\n")},
        {"show_bits", "-1\n", text(ask + "IIIIIIII\n\n")},
        {"show_bits", "70000\n", text(ask + "0III0000\n\n")},
        {"show_bits", "000000005999\n", text(ask + "00000I0I\n\n")},
        {"show_bits", "", text(ask + "00000000\n\n")},
        {"bit_test", "", text("Erstes Bit in 81 gesetzt\nErstes Bit in 01 nicht gesetzt\n")},
        {"not_ops", "", text("00 00\n0F 00\n")},
        {"bit_or", "", text("81\n")},
        {"bit_and", "", text("80\n")},
    });
}

TEST(Language, ExclusiveOr)
{
    // The cipher bytes are joined on outside text() because they are raw byte values, and the
    // deciphered line must be the full sentence whatever the key.
    const auto cipher = [](const std::string& key, const std::string& bytes) {
        return Case{"xor_cipher", key,
                    text("Buchstabe: Verschlüsselt: ") + bytes +
                        text("\nEntschlüsselt: Aloha, hey\n")};
    };
    // Each character is XORed with the key. With h the fourth character, also an h, becomes 0 and
    // ends the printed cipher after three bytes. With K the A gives 0x41 ^ 0x4B = 0x0A, a newline,
    // which is written as CR LF. With no input the key is 0xFF, so A turns into 0xBE.
    expect_all({
        {"xor_toggle", "", repeated("00\n80\n", 5)},
        {"xor_double", "", text("Vorher: 9.900000\nNachher: 0.000000\nZurück: 9.900000\n")},
        cipher("h\n", ")\x04\x07"),
        cipher("K\n", "\r\n'$#*gk#.2"),
        cipher("", "\xBE\x93\x90\x97\x9E\xD3\xDF\x97\x9A\x86"),
    });
}

TEST(Language, ControlFlowAndStorage)
{
    const std::string ask = "Einen Wert [1,2,3] bitte:";
    std::string divisions;
    // Gives the 81 lines from "1 100 10" down to "1 20 2". The case below adds "1 19", which
    // carries no quotient because the program stops there.
    for (int a = 100; a >= 20; --a)
        divisions += "1 " + std::to_string(a) + " " + std::to_string(a / 10) + "\n";
    // A value outside 1 to 3 prints nothing after the prompt. The command may be a shell pipeline:
    // head keeps 84 lines of shared_counter, the first 4 and then 20 rounds of 4.
    expect_all({
        {"switch_three", "1\n", text(ask + repeated("Die eins\n", 3))},
        {"switch_three", "2\n", text(ask + repeated("Die Zwei\n", 3))},
        {"switch_three", "3\n", text(ask + repeated("Die drei\n", 3))},
        {"switch_three", "4\n", ask},
        {"static_counter", "",
         text("Vor der Veränderung: 0\nNach der Veränderung: 1\nVor der Veränderung: 1\n"
              "Nach der Veränderung: 2\nVor der Veränderung: 2\nNach der Veränderung: 3\n")},
        {"clear_array", "", text("Es geht los!\nFertig\n")},
        {"shared_counter | head -n 84", "", text("0\n0\n1\n2\n" + repeated("4\n0\n1\n2\n", 20))},
        {"division_loop", "", text(divisions + "1 19\n")},
        {"swap_by_value", "", text("10 20\n10 20\n")},
        {"while_vs_do", "", text("do-Schleife\n")},
        {"two_functions", "", text("4711\n815\n")},
    });
}

TEST(Language, Arrays)
{
    // Of the 100 characters typed for array_arguments 81 are kept. The cases that read beside an
    // array expect definite values, so the content and layout of the neighbouring memory are part
    // of what is tested. array_scale multiplies each element by its index: 5 * 4 gives the final
    // 20.
    expect_all({
        {"array_arguments", repeated("x", 100),
         text("Einen Satz bitte: " + repeated("x", 81) + "\n1 2 3 4 \n")},
        {"array_overrun", "", "a[0] = 2\nFertig\n"},
        {"matrix_rows", "", text("10 11 12 \n13 14 15 \n0 1 2 \n3 4 5 \n")},
        {"array_bounds", "",
         text("Zugriff vorm Array   : 0\nZugriff im Array     : 5\nZugriff hinterm Array: 0\n"
              "Zugriff ganz weit weg: 0\n")},
        {"array_neighbour", "", text("0 0 1 2 3\noder auch nicht! 0 1\n!99\n")},
        {"array_scale", "", text("1 2 3 4 5 \n0 2 6 12 20 \n")},
        {"array_size", "", text("Größe in Byte:     10\nGröße in Elemente: 5\n0\n1\n2\n3\n4\n")},
        {"array_direction", "", text("Das Array ist von oben nach unten organisiert.\n")},
        {"array_init", "", text(repeated("1 2\n", 5) + repeated("1 0\n", 5))},
        {"array_values", "", text("0 0 10 11 20\n")},
    });
}

TEST(Language, PointersAndRecords)
{
    // The address book cuts a name to 9 characters, a street to 19 and a postcode to 4, and drops
    // the rest of the typed line so that the next field starts on a fresh one. Once input ends the
    // fields stay empty: the ten records are one full, one with just a name, and eight blank.
    expect_all({
        {"swap_strings", "", text("hey Aloha, \nAloha,  hey\n")},
        {"swap_ints", "", text("10 20\n20 10\n")},
        {"pointer_step", "", text("4712 4713 4715\n4710 470F 470D\n")},
        {"error_table", "",
         text("Error 77: Unbekannter Fehler\nError 0: Alles OK\nError 10: Allg. Fehler\n"
              "Error 100: Interner Fehler\n")},
        {"struct_copy", "", text("1 1\n2 3 4\n2 3 4\n")},
        {"address_book", "Mustermann Max\nEine sehr lange Strasse\n12345\nUlm\nEva\n",
         text(repeated("Name: Strasse: PLZ: Ort: ", 10) +
              "Musterman\nEine sehr lange Str\n1234-Ulm\n\nEva\n\n-\n\n" +
              repeated("\n\n-\n\n", 8))},
    });
}

TEST(Language, TypedValues)
{
    expect_all(
        {{"typed_values",
          "i7\n42 rest\n"
          "d\n\n2.5\n"
          "c\n\n"
          "c\n x\n"
          "I\n"
          "i\nno number\n"
          "d\n-\n"
          "c\nz\n"
          "i\n-1",
          text(repeated("Datentyp (c; i; d): Wert: ", 10) + "1. Wert: i-Typ mit Wert 42\n"
                                                            "2. Wert: d-Typ mit Wert 2.500000\n"
                                                            "3. Wert: c-Typ mit Wert \n\n"
                                                            "4. Wert: c-Typ mit Wert  \n"
                                                            "5. Wert: I-Typ mit Wert "
                                                            "6. Wert: i-Typ mit Wert 0\n"
                                                            "7. Wert: d-Typ mit Wert 0.000000\n"
                                                            "8. Wert: c-Typ mit Wert z\n"
                                                            "9. Wert: i-Typ mit Wert -1\n"
                                                            "10. Wert: \u00A0-Typ mit Wert ")}});
}

TEST(Language, TheHeapHasItsLimit)
{
    const std::string ask = binary("Wie groß soll das Array sein? ");
    // The number at the start of a line counts and the rest is dropped; x reads as 0. In two-byte
    // elements modulo 65536, -32000 comes to 1536 bytes, so the allocation succeeds, yet a
    // negative count asks for no values and prints none.
    expect_all({
        {"dyn_array", "3 9\r\n5 9\r\nx\r\n-7\r\n",
         ask + repeated("Einen Wert: ", 3) + "Ihre Eingabe war: \n5\n0\n-7\n"},
        {"dyn_array", "-32000\n", ask + "Ihre Eingabe war: \n"},
    });
    // By the same arithmetic 0, -32768 and x come to 0 bytes, and -1 and 32767 to 65534. Both an
    // empty request and one that large must end in the error message.
    for (const char* size : {"0", "-1", "32767", "-32768", "x"})
        expect_all({{"dyn_array", size, ask + "Speicherfehler\n"}});
}

} // namespace
} // namespace test
