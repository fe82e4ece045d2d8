/*
 * Escapes text for three outputs. visibleText rewrites terminal control bytes as hex escapes,
 * appendCsvField and appendCsvTextField quote and defuse csv cells, and appendJsonString writes a
 * json string literal. Each walks its input byte by byte and appends to the caller's string. Only
 * visibleText looks ahead, to catch the multi-byte UTF-8 forms of C1 and bidirectional controls.
 */
#include "export/text_escaping.h"

#include "records/utf8_sequence.h"

#include <array>

namespace obrix::exporting {

namespace {

constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// Writes prefix, then the low `digits` hex digits of value, most significant first: 0x1B with 2
// digits gives "1B", 0x202E with 4 gives "202E".
void appendHexEscape(std::string& out, std::string_view prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

// The code point of a bidirectional control starting at utf8[i], or 0: U+061C (D8 9C), U+200E,
// U+200F and U+202A..U+202E (E2 80 xx), U+2066..U+2069 (E2 81 xx).
unsigned bidiControlAt(std::string_view utf8, std::size_t i) {
    // Bytes past the end read as 0, which matches none of the bytes tested below, so a sequence
    // cut off at the end of utf8 yields 0.
    const auto at = [&](std::size_t k) {
        return i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0u;
    };
    if (at(0) == 0xD8 && at(1) == 0x9C)
        return 0x061C;
    if (at(0) != 0xE2)
        return 0;
    // E2 contributes 0x2000, and the continuation bytes add their low six bits: E2 80 AE gives
    // 0x2000 + 0 + 0x2E = U+202E, and E2 81 A6 gives 0x2000 + 0x40 + 0x26 = U+2066.
    const unsigned codePoint = 0x2000 + ((at(1) & 0x3F) << 6) + (at(2) & 0x3F);
    const bool bidi = (at(1) == 0x80 && (codePoint == 0x200E || codePoint == 0x200F ||
                                         (codePoint >= 0x202A && codePoint <= 0x202E))) ||
                      (at(1) == 0x81 && codePoint >= 0x2066 && codePoint <= 0x2069);
    return bidi ? codePoint : 0;
}

// "-12", "+3.5", "1e3": a cell a spreadsheet reads as a number, never as a formula.
bool isPlainNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // At least one digit must stand on one side of the point: ".5" and "5." pass, while "." and
    // "-" fail.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    // Leftover characters, as in "12abc" or "1e3x", make the cell text.
    return i == text.size();
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so "é" (C3 A9) counts once.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string visibleText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            appendHexEscape(out, "\\x", byte, 2);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            // U+0080..U+009F, the C1 controls (some terminals act on them too).
            appendHexEscape(out, "\\x", static_cast<unsigned char>(utf8[i + 1]), 2);
            ++i;
        } else if (const unsigned bidi = bidiControlAt(utf8, i)) {
            appendHexEscape(out, "\\u", bidi, 4);
            // Together with the loop's ++i this consumes the whole sequence: two bytes for U+061C,
            // three for the others.
            i += bidi == 0x061C ? 1 : 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

void appendCsvField(std::string& out, std::string_view utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        // Doubles each inner quote, so a"b is written as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendCsvTextField(std::string& out, std::string_view utf8) {
    // A lone sign (standard input is the file "-") holds no formula.
    if (utf8.size() < 2 ||
        std::string_view("=+-@\t\r").find(utf8.front()) == std::string_view::npos ||
        isPlainNumber(utf8)) {
        appendCsvField(out, utf8);
        return;
    }
    // The prefixed text still goes through appendCsvField: "=A1,B1" comes out as '=A1,B1 in double
    // quotes because of its comma, and "-x" comes out as '-x.
    appendCsvField(out, "'" + std::string(utf8));
}

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast keeps the bytes of multi-byte characters, which are negative as a signed
            // char, out of this branch, so they are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
                appendHexEscape(out, "\\u", static_cast<unsigned char>(c), 4);
            else
                out += c;
        }
    }
    out += '"';
}

} // namespace obrix::exporting
