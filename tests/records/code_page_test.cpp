/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the search
 * for characters that the system code page cannot hold. Every byte value must come back unchanged
 * after a round trip. Characters outside the code page and malformed UTF-8 must be written as
 * question marks, and NUL must pass through as it is.
 */
#include "records/ansi_code_page.h"
#include "records/windows_1252.h"

#include <gtest/gtest.h>

using namespace obrix::records;

namespace {

// All 256 byte values, the undefined ones included, must survive the round trip, so the reader may
// neither drop nor merge any byte.
TEST(Windows1252, EveryByteReadsBackAsWritten) {
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string utf8 = windows1252ToUtf8(byte);
        EXPECT_EQ(utf8ToWindows1252(utf8), byte) << "byte " << value;
    }
}

TEST(Windows1252, ReadsTheCodePagesCharacters) {
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"Zo\xEB \xC6r\xF8", "Zoë Ærø"},
        {"\x80\x85\x8A\x99\x9F", "€…Š™Ÿ"},
        // The undefined bytes stand for the C1 controls of the same value.
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xFF", "\u00A0ÿ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

// One question mark stands for each byte of malformed input, as in the overlong, surrogate and
// out-of-range rows. One also stands for each well-formed character missing from the code page,
// even a four-byte one.
TEST(Windows1252, WritesMissingCharactersAndMalformedUtf8AsQuestionMarks) {
    const struct {
        const char* name;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"Latin-1 and the 0x80 row", "Zoë Ærø €", "Zo\xEB \xC6r\xF8 \x80"},
        {"outside the code page", "Ā 日本 😀", "? ?? ?"},
        {"C1 control the code page lacks", "\u0080\u009F", "??"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"cut-off sequence", "a\xC3", "a?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead byte", "\xFF\xFE", "??"},
        {"NUL is kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes) << c.name;
}

// Under the Windows build the system's code page, which the test run sets to Windows-1252.
TEST(AnsiCodePage, FindsTheCharactersItCannotHold) {
    const struct {
        std::string utf8;
        std::u32string missing;
    } cases[] = {
        {"Zo\u00eb \u00c6r\u00f8 \u20ac? \u0081", U""},
        {"Łukasz Żółkiewski", U"ŁŻł"},
        {"Иван \u200b\U0001F600", U"Иван\u200b\U0001F600"},
    };
    // The expected strings hold only the missing characters, in the order they appear. Characters
    // the code page has, such as the spaces and ó between them, are left out.
    for (const auto& c : cases)
        EXPECT_EQ(charactersOutsideCodePage(c.utf8), c.missing) << c.utf8;
}

} // namespace
