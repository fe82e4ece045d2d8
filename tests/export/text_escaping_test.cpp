// Untrusted text in the outputs: well-formed UTF-8, no broken lines, fields or strings, no
// terminal control sequences.
#include "export/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

using namespace obrix::exporting;

namespace {

struct EscapeCase {
    const char* name;
    std::string input;
    std::string expected;
};

// gtest prints a parameter through this operator, so failure messages show the case name rather
// than its raw bytes.
std::ostream& operator<<(std::ostream& out, const EscapeCase& c) {
    return out << c.name;
}

// gtest takes this as the instantiated test's name, which is why the case names are single words
// without spaces or punctuation.
const auto kCaseName = [](const auto& info) {
    return std::string(info.param.name);
};

class VisibleText : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(VisibleText, ShowsControlCharactersAsEscapes) {
    EXPECT_EQ(visibleText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, VisibleText,
    ::testing::Values(EscapeCase{"Plain", "Clinic A, Room 3", "Clinic A, Room 3"},
                      EscapeCase{"LineBreaks", "a\r\nb", "a\\x0D\\x0Ab"},
                      EscapeCase{"Escape", "\x1B[31mred", "\\x1B[31mred"},
                      EscapeCase{"Delete", "a\x7F", "a\\x7F"},
                      EscapeCase{"C1Control",
                                 "a\xC2\x9B"
                                 "1m",
                                 "a\\x9B1m"},
                      EscapeCase{"LatinKept", "\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},
                      EscapeCase{"BackslashKept", "C:\\records", "C:\\records"},
                      // A right-to-left override shows "evil" as "live".
                      EscapeCase{"RightToLeftOverride",
                                 "\xE2\x80\xAE"
                                 "evil",
                                 "\\u202Eevil"},
                      EscapeCase{"EmbeddingsAndIsolates", "\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9",
                                 "\\u202A\\u2066\\u2069"},
                      EscapeCase{"Marks", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C",
                                 "\\u200E\\u200F\\u061C"},
                      EscapeCase{"NeighboursKept", "\xE2\x80\x94\xE2\x80\xAF\xE2\x81\xAA\xD8\x9B",
                                 "\xE2\x80\x94\xE2\x80\xAF\xE2\x81\xAA\xD8\x9B"}),
    kCaseName);

class CsvField : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CsvField, QuotesOnlyWhatNeedsIt) {
    std::string out = "x,";
    // Writing after "x," shows the field is appended to what is already there.
    appendCsvField(out, GetParam().input);
    EXPECT_EQ(out, "x," + GetParam().expected);
}

// A field is quoted only for a comma, quote, line feed or carriage return, and inner quotes are
// doubled. Blanks at the ends are kept, a semicolon needs no quotes, and an empty field stays
// empty rather than becoming "".
INSTANTIATE_TEST_SUITE_P(Fields, CsvField,
                         ::testing::Values(EscapeCase{"Plain", "Client 0427", "Client 0427"},
                                           EscapeCase{"Empty", "", ""},
                                           EscapeCase{"Comma", "Clinic A, Room 3",
                                                      "\"Clinic A, Room 3\""},
                                           EscapeCase{"DecimalComma", "1,44", "\"1,44\""},
                                           EscapeCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                                           EscapeCase{"LineFeed", "a\nb", "\"a\nb\""},
                                           EscapeCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                                           EscapeCase{"BlanksKept", "  a  ", "  a  "},
                                           EscapeCase{"Semicolon", "a;b", "a;b"}),
                         kCaseName);

class CsvTextField : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CsvTextField, NeutralisesWhatASpreadsheetRunsAsAFormula) {
    std::string out;
    appendCsvTextField(out, GetParam().input);
    EXPECT_EQ(out, GetParam().expected);
}

// A leading =, +, -, @, tab or carriage return gets an apostrophe in front, and the result is then
// quoted if it holds a quote or line break. A sign inside the text, a lone "-" and texts that read
// as numbers ("-12.5", "+1e3") are left alone.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvTextField,
    ::testing::Values(
        EscapeCase{"Plain", "Client 0427", "Client 0427"},
        EscapeCase{"Equals", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        EscapeCase{"Plus", "+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        EscapeCase{"Minus", "-2+3", "'-2+3"}, EscapeCase{"At", "@SUM(1+1)", "'@SUM(1+1)"},
        EscapeCase{"Tab", "\t=1", "'\t=1"}, EscapeCase{"CarriageReturn", "\r=1", "\"'\r=1\""},
        EscapeCase{"InsideKept", "a=b", "a=b"}, EscapeCase{"Empty", "", ""},
        EscapeCase{"StandardInputKept", "-", "-"}, EscapeCase{"NumbersKept", "-12.5", "-12.5"},
        EscapeCase{"SignedExponentKept", "+1e3", "+1e3"}),
    kCaseName);

class JsonString : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonString, EscapesQuoteBackslashAndControls) {
    std::string out;
    appendJsonString(out, GetParam().input);
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonString,
    ::testing::Values(EscapeCase{"Empty", "", "\"\""}, EscapeCase{"Quote", "a\"b", "\"a\\\"b\""},
                      EscapeCase{"Backslash", "C:\\r", "\"C:\\\\r\""},
                      EscapeCase{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                      EscapeCase{"OtherControls", std::string("\0\x1F", 2), "\"\\u0000\\u001F\""},
                      EscapeCase{"DeleteAndNonAsciiKept", "\x7F\xC3\xA9", "\"\x7F\xC3\xA9\""},
                      EscapeCase{"Slash", "a/b", "\"a/b\""}),
    kCaseName);

// The two-byte separator in "1" + separator + "44" counts once, giving 4, and the four-byte
// sequence counts 1.
TEST(CharacterCount, CountsCodePointsNotBytes) {
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("Z Score = 1,44"), 14u);
    EXPECT_EQ(characterCount("1\xC2\xB7"
                             "44"),
              4u);
    EXPECT_EQ(characterCount("\xF0\x9F\x98\x80"), 1u);
}

} // namespace
