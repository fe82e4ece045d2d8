#pragma once

// A survey export (REDCap, Qualtrics, LimeSurvey, a spreadsheet) read as a table of
// administrations: one row per administration, read one at a time.

#include "cli/csv_rows.h"
#include "cli/survey_columns.h"
#include "records/client_record.h"

#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace obrix::cli {

// One row of the table as a record, or why it cannot be one.
struct SurveyRow {
    std::size_t number = 0; // the file's row, the header being row 1
    records::ClientRecord record;
    std::string problem; // empty when record holds the row
};

class SurveyFile {
public:
    using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    // Reads the header (and skips Qualtrics' two rows below it) from file.
    SurveyFile(FileHandle file, const SurveyFormat& format);

    // Opens the file at path. When it cannot be read, readProblem() says why.
    static SurveyFile open(const std::filesystem::path& path, const SurveyFormat& format);

    // The system's description when the file could not be read; the header is then not read.
    const std::string& readProblem() const { return readProblem_; }
    // Why the header was refused (no 18 item columns, a named column missing); empty when not.
    const std::string& headerProblem() const { return headerProblem_; }

    // The next administration; false at the end of the file (or when readProblem() is set).
    bool next(SurveyRow& row);

private:
    bool readRow(std::vector<std::string>& cells);
    void toRecord(const std::vector<std::string>& cells, SurveyRow& row) const;

    FileHandle file_;
    std::unique_ptr<CsvRows> rows_;
    SurveyColumns columns_;
    bool utf8_ = false; // began with the UTF-8 byte-order mark
    std::string readProblem_;
    std::string headerProblem_;
    // Rows read ahead while looking for Qualtrics' extra header rows.
    struct AheadRow {
        std::size_t number;
        bool tooLong;
        std::vector<std::string> cells;
    };
    std::deque<AheadRow> ahead_;
    std::vector<std::string> cells_;
};

// True for a PATH that names a survey export: a name ending in ".csv" in any letter case.
bool isSurveyFileName(std::string_view fileName);

} // namespace obrix::cli
