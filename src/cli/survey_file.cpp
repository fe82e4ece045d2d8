/*
 * Reads a survey export as a stream of ClientRecords. open checks and opens the file. The
 * constructor reads the header through CsvRows, resolves the columns with findSurveyColumns, and
 * reads up to two rows ahead so that Qualtrics' extra header rows can be dropped. next hands out
 * any buffered rows first, then reads further rows, skips blank ones, and maps each row through
 * toRecord. A cell is converted from the code page unless the file began with a byte-order mark or
 * the cell is already well-formed UTF-8.
 */
#include "cli/survey_file.h"

#include "records/ansi_code_page.h"
#include "records/calendar_date.h"
#include "records/record_file.h"
#include "records/utf8_sequence.h"
#include "scoring/validation.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace obrix::cli {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A length of 0 from decodeUtf8 marks an invalid sequence. An empty cell counts as well-formed.
bool wellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        records::decodeUtf8(text, length);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// Qualtrics writes, below the header, a row of question texts and a row of
// {"ImportId":"QID1_1"} cells; older exports only the first of the two.
bool isQualtricsImportRow(const std::vector<std::string>& cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return cell.starts_with("{\"ImportId\""); });
}

bool isBlankRow(const std::vector<std::string>& cells) {
    return cells.size() == 1 && cells.front().empty();
}

// "2026-03-14", "2026-03-14 09:30:00" (REDCap, Qualtrics) or "2026-03-14T09:30:00".
std::optional<records::CalendarDate> dateOfTest(std::string text) {
    // Turns "2026-03-14T09:30:00" into "2026-03-14 09:30:00", the form the REDCap and Qualtrics
    // dates already have. The size check makes sure index 10 exists.
    if (text.size() > 10 && text[10] == 'T')
        text[10] = ' ';
    return records::parseIsoDateTime(text);
}

} // namespace

bool isSurveyFileName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".csv";
    // The name ".csv" alone is refused; at least one character must come before the extension.
    if (fileName.size() <= kExtension.size())
        return false;
    const std::string_view extension = fileName.substr(fileName.size() - kExtension.size());
    // Only the file's letters are folded, because kExtension is already lower case.
    return std::equal(extension.begin(), extension.end(), kExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

SurveyFile SurveyFile::open(const std::filesystem::path& path, const SurveyFormat& format) {
    std::string problem = records::plainFileProblem(path, false);
    FileHandle file(nullptr, std::fclose);
    if (problem.empty()) {
        // errno is cleared so that an fopen failure that sets no errno is reported as EACCES.
        errno = 0;
#ifdef _WIN32
        file.reset(_wfopen(path.c_str(), L"rb"));
#else
        file.reset(std::fopen(path.c_str(), "rb"));
#endif
        if (!file)
            problem =
                std::error_code(errno != 0 ? errno : EACCES, std::generic_category()).message();
    }
    // The object is built even when the handle is null. The constructor then returns early and
    // leaves rows_ null, so next returns false.
    SurveyFile survey(std::move(file), format);
    if (!problem.empty())
        survey.readProblem_ = std::move(problem);
    return survey;
}

SurveyFile::SurveyFile(FileHandle file, const SurveyFormat& format)
    : file_(std::move(file)) {
    if (!file_)
        return;
    rows_ = std::make_unique<CsvRows>(file_.get(), format.separator);
    // Consuming the byte-order mark keeps it out of the first header name, where it would break
    // name matching.
    utf8_ = rows_->skipPrefix(kUtf8ByteOrderMark);
    std::vector<std::string> header;
    if (!readRow(header)) {
        // A read failure is told apart from a file that ends before any row.
        headerProblem_ = rows_->failed() ? std::string("the file cannot be read")
                                         : std::string("the file is empty: no header row");
        return;
    }
    auto found = findSurveyColumns(header, format.columns);
    if (auto* problem = std::get_if<std::string>(&found)) {
        headerProblem_ = std::move(*problem);
        return;
    }
    columns_ = std::get<SurveyColumns>(found);

    // Look at the two rows below the header for Qualtrics' extra header rows.
    for (int look = 0; look < 2; ++look) {
        std::vector<std::string> cells;
        if (!readRow(cells))
            break;
        const bool import = isQualtricsImportRow(cells);
        // Each buffered row keeps its own row number and too-long flag, because the reader has
        // moved past it by the time next returns it.
        ahead_.push_back({rows_->rowNumber(), rows_->rowTooLong(), std::move(cells)});
        if (import) {
            // An import row in first place drops only itself. One in second place drops it and the
            // question-text row above it. With neither, both rows stay buffered and are returned
            // as data.
            ahead_.clear();
            break;
        }
    }
}

bool SurveyFile::readRow(std::vector<std::string>& cells) {
    if (!rows_->next(cells))
        return false;
    // Cells are UTF-8 when the file says so or when they are well-formed UTF-8 (plain ASCII
    // included); else text in the code page, as Excel saves "CSV" on Windows.
    for (std::string& cell : cells)
        if (!utf8_ && !wellFormedUtf8(cell))
            cell = records::ansiToUtf8(cell);
    return true;
}

bool SurveyFile::next(SurveyRow& row) {
    // Nothing is read after a header problem, or when the file never opened.
    if (!rows_ || !headerProblem_.empty())
        return false;
    for (;;) {
        bool tooLong = false;
        if (!ahead_.empty()) {
            row.number = ahead_.front().number;
            tooLong = ahead_.front().tooLong;
            cells_ = std::move(ahead_.front().cells);
            ahead_.pop_front();
        } else {
            if (!readRow(cells_)) {
                // Only a failed read sets readProblem_; a plain end of file returns false with it
                // left empty.
                if (rows_->failed())
                    readProblem_ = std::make_error_code(std::errc::io_error).message();
                return false;
            }
            row.number = rows_->rowNumber();
            tooLong = rows_->rowTooLong();
        }
        // Blank rows are skipped, not reported, and their row numbers go unused.
        if (isBlankRow(cells_))
            continue;
        if (tooLong)
            row.problem = "row longer than 1 MiB";
        else
            toRecord(cells_, row);
        return true;
    }
}

void SurveyFile::toRecord(const std::vector<std::string>& cells, SurveyRow& row) const {
    // A row shorter than the header reads its missing cells as empty text instead of indexing past
    // the end.
    const auto cell = [&cells](std::size_t column) -> const std::string& {
        static const std::string kMissing;
        return column < cells.size() ? cells[column] : kMissing;
    };
    row.problem.clear();
    row.record.identifier = cell(columns_.identifier);
    for (std::size_t item = 0; item < row.record.items.size(); ++item)
        row.record.items[item] = cell(columns_.items[item]);
    const std::string& dateText = cell(columns_.date);
    // When the date fails and the items fail as well, problem stays empty here, leaving the items
    // to be reported.
    if (const auto date = dateOfTest(dateText))
        row.record.date = *date;
    // Items the window refuses are named first, with the window's message, by the scoring.
    else if (scoring::validateItems(row.record.items) == scoring::ValidationError::None)
        row.problem = "the date of the test is not a date (yyyy-mm-dd): \"" + dateText + "\"";
}

} // namespace obrix::cli
