// Making text well-formed UTF-8: every byte outside a well-formed sequence becomes U+FFFD.
#include "records/utf8_sequence.h"

#include <gtest/gtest.h>

#include <string>

using obrix::records::wellFormedUtf8;

namespace {

// Each case pairs an input byte string with what wellFormedUtf8 must return, and the parameterized
// test runs every case through it and compares. The stream operator and the name generator let
// gtest label each case by its name field, so a failure reads OverlongSlash rather than raw bytes.
struct Utf8Case {
    const char* name;
    std::string input;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& c) {
    return out << c.name;
}

// Supplies each instantiated test's name; gtest needs these unique and made only of letters,
// digits and underscores, as every case name here is.
const auto kCaseName = [](const auto& info) {
    return std::string(info.param.name);
};

const std::string kReplacement = "\xEF\xBF\xBD";

class WellFormedUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(WellFormedUtf8, ReplacesEveryByteOutsideAWellFormedSequence) {
    EXPECT_EQ(wellFormedUtf8(GetParam().input), GetParam().expected);
}

// Each rejected byte gets its own replacement: the two bytes of CutShortAtEnd give two, the four
// of AboveUnicode give four. NulKept builds its strings with an explicit length of 3, because a
// plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WellFormedUtf8,
    ::testing::Values(
        Utf8Case{"Ascii", "Client 0427", "Client 0427"},
        Utf8Case{"TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        Utf8Case{"Windows1252Byte", "Caf\xE9", "Caf" + kReplacement},
        Utf8Case{"StrayContinuation", "a\x80z", "a" + kReplacement + "z"},
        Utf8Case{"CutShortAtEnd", "a\xE2\x82", "a" + kReplacement + kReplacement},
        Utf8Case{"OverlongSlash", "\xC0\xAF", kReplacement + kReplacement},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
        Utf8Case{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80",
                 kReplacement + kReplacement + kReplacement + kReplacement},
        Utf8Case{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    kCaseName);

} // namespace
