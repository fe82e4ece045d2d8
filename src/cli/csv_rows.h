#pragma once

// Reads a table in the csv form of RFC 4180 one row at a time, as survey tools and spreadsheets
// export it: fields separated by one character (a comma, or the semicolon of European
// spreadsheets), fields in double quotes may hold the separator, line breaks and doubled double
// quotes. Only the current row is held, however long the file.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace obrix::cli {

class CsvRows {
public:
    // A row is cut off after this many bytes: a stray double quote would otherwise take the
    // rest of the file into one field.
    static constexpr std::size_t kRowLimit = 1u << 20;

    CsvRows(std::istream& in, char separator)
        : in_(in)
        , separator_(separator) {}

    // Reads the next row into cells (the bytes of each field, quotes removed); false at the end
    // of the input. A row ends at CR LF, LF or CR outside double quotes.
    bool next(std::vector<std::string>& cells);

    // The number of the row last read, counted from 1; a line break inside double quotes does
    // not start a row.
    std::size_t rowNumber() const { return rowNumber_; }

    // Whether the row last read was longer than kRowLimit (its cells are then cut short).
    bool rowTooLong() const { return tooLong_; }

    // True when reading failed (rather than the input ending).
    bool failed() const { return in_.bad(); }

private:
    std::istream& in_;
    char separator_;
    std::size_t rowNumber_ = 0;
    bool tooLong_ = false;
};

} // namespace obrix::cli
