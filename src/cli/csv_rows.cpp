#include "cli/csv_rows.h"

// Hand-written rather than taken from a library: obrix-score is also built for Windows with
// mingw-w64, for which Debian packages no csv library, and the reader has to give the number
// of the file's row (not line) that a message names, and hold one row at a time.

namespace obrix::cli {

bool CsvRows::next(std::vector<std::string>& cells) {
    using Traits = std::istream::traits_type;
    std::streambuf& buffer = *in_.rdbuf();
    cells.clear();
    tooLong_ = false;
    if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) {
        // Reading at the end sets nothing on the stream; a read error shows as bad().
        return false;
    }
    ++rowNumber_;
    cells.emplace_back();
    std::size_t length = 0;
    bool quoted = false;    // inside double quotes
    bool fieldStart = true; // nothing of the current field read yet
    for (;;) {
        const Traits::int_type next = buffer.sbumpc();
        if (Traits::eq_int_type(next, Traits::eof()))
            return true; // the last row may end without a line break
        const char c = Traits::to_char_type(next);
        if (quoted) {
            if (c != '"') {
                if (++length <= kRowLimit)
                    cells.back() += c;
                else
                    tooLong_ = true;
                continue;
            }
            // A doubled double quote stands for one; a single one closes the quotes.
            if (Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type('"'))) {
                buffer.sbumpc();
                cells.back() += '"';
                continue;
            }
            quoted = false;
            continue;
        }
        if (c == separator_) {
            cells.emplace_back();
            fieldStart = true;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type('\n')))
                buffer.sbumpc();
            return true;
        }
        if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        // Text after a closing quote, or a quote within an unquoted field, is taken as it is.
        fieldStart = false;
        if (++length <= kRowLimit)
            cells.back() += c;
        else
            tooLong_ = true;
    }
}

} // namespace obrix::cli
