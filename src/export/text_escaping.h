#pragma once

// Putting untrusted text (identifiers, file names) into the output forms: every output is
// well-formed UTF-8, and nothing read from a record or a file name can break a table line, a
// csv field or a json string, or send control sequences to a terminal. Text that may not be
// well-formed goes through records::wellFormedUtf8 first.

#include <cstddef>
#include <string>
#include <string_view>

namespace obrix::exporting {

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// utf8 for a terminal or a line of standard error: C0 and C1 control characters and DEL are
// written as \xHH (\n as "\x0A"), so that one record stays on its lines and cannot move the
// cursor or change the terminal's colours; the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069) as \uHHHH, so that none can reorder what is shown (a
// right-to-left override shows "evil" as "live").
std::string visibleText(std::string_view utf8);

// Appends utf8 as one csv field: in double quotes, with inner double quotes doubled, when it
// holds a comma, a double quote, CR or LF; as it is otherwise.
void appendCsvField(std::string& out, std::string_view utf8);

// appendCsvField for a text cell (an identifier, a file name): text that a spreadsheet would
// run as a formula, one beginning with "=", "+", "-", "@", a tab or CR, gets a leading "'" (as
// OWASP advises against CSV injection). Text that is a plain number ("-12.5") or one character
// alone ("-", standard input) is left alone.
void appendCsvTextField(std::string& out, std::string_view utf8);

// Appends utf8 as a json string: in double quotes, with the double quote, the backslash and
// every control character below U+0020 escaped.
void appendJsonString(std::string& out, std::string_view utf8);

} // namespace obrix::exporting
