#pragma once

// Reads a table in the csv form of RFC 4180 one row at a time, as survey tools and spreadsheets
// export it: fields separated by one character (a comma, or the semicolon of European
// spreadsheets), fields in double quotes may hold the separator, line breaks and doubled double
// quotes. Only the current row is held, however long the file.

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace obrix::cli {

class CsvRows {
public:
    // A row is cut off after this many bytes: a stray double quote would otherwise take the
    // rest of the file into one field.
    static constexpr std::size_t kRowLimit = 1u << 20;

    // Reads file (not owned) from where it stands.
    CsvRows(std::FILE* file, char separator)
        : file_(file)
        , separator_(separator) {}

    // Consumes prefix when the input starts with it (before the first row is read).
    bool skipPrefix(std::string_view prefix);

    // Reads the next row into cells (the bytes of each field, quotes removed); false at the end
    // of the input or when reading fails. A row ends at CR LF, LF or CR outside double quotes.
    bool next(std::vector<std::string>& cells);

    // The number of the row last read, counted from 1; a line break inside double quotes does
    // not start a row.
    std::size_t rowNumber() const { return rowNumber_; }

    // Whether the row last read was longer than kRowLimit (its cells are then cut short).
    bool rowTooLong() const { return tooLong_; }

    // True when reading failed rather than the input ending.
    bool failed() const { return failed_; }

private:
    static constexpr int kEnd = -1;
    int get();
    int peek();
    bool fill();

    std::FILE* file_;
    char separator_;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    std::size_t rowNumber_ = 0;
    bool tooLong_ = false;
    bool failed_ = false;
};

} // namespace obrix::cli
