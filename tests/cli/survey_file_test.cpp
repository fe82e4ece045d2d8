// Survey exports in the header forms that survey tools and spreadsheets write: which rows come
// out as records, with which row numbers, and what a refused header says.
#include "cli/survey_file.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace obrix::cli;

namespace {

// A header with the given item column names (item n from pattern with %d) and rows of the
// identifier, the date and one answer for every item.
std::string itemColumns(const std::string& pattern, char separator = ',') {
    std::string columns;
    // Every header gets exactly 18 item columns numbered from 1. Each column is preceded by the
    // separator, so the result appends straight after the leading columns.
    for (int item = 1; item <= 18; ++item) {
        char name[48];
        // The pattern is the format string and must hold one integer conversion; "oci_r_%02d"
        // gives "oci_r_01". Names longer than 47 characters are cut short by the buffer.
        std::snprintf(name, sizeof name, pattern.c_str(), item);
        columns += separator + std::string(name);
    }
    return columns;
}

std::string itemHeader(const std::string& before, const std::string& pattern,
                       char separator = ',') {
    // Header lines end in CR LF.
    return before + itemColumns(pattern, separator) + "\r\n";
}

std::string row(const std::string& identifier, const std::string& date, const std::string& answer,
                char separator = ',') {
    // Two leading cells, identifier then date, followed by the same answer in all 18 item cells.
    std::string text = identifier + separator + date;
    for (int item = 1; item <= 18; ++item)
        text += separator + answer;
    return text + "\r\n";
}

struct HeaderForm {
    const char* name;
    std::string bytes;
    SurveyFormat format;
    std::string expected; // "row:identifier:item 1:problem" per row, or the header problem
};

std::string readAll(const HeaderForm& form) {
    // The bytes go to an anonymous temporary file that fclose closes when the handle goes. The
    // rewind makes the reader start at the first byte.
    SurveyFile::FileHandle bytes(std::tmpfile(), std::fclose);
    EXPECT_TRUE(bytes);
    std::fwrite(form.bytes.data(), 1, form.bytes.size(), bytes.get());
    std::rewind(bytes.get());
    SurveyFile file(std::move(bytes), form.format);
    // A refused header yields only its message, with no rows read.
    if (!file.headerProblem().empty())
        return file.headerProblem();
    std::string out;
    SurveyRow row;
    // Each record adds "number:identifier:first item:problem|". Numbers count records including
    // the header, so the first data row is 2, and a quoted line break does not advance them.
    while (file.next(row))
        out += std::to_string(row.number) + ":" + row.record.identifier + ":" +
               row.record.items[0] + ":" + row.problem + "|";
    return out;
}

class SurveyHeaders : public ::testing::TestWithParam<HeaderForm> {};

TEST_P(SurveyHeaders, GiveTheirRows) {
    EXPECT_EQ(readAll(GetParam()), GetParam().expected);
}

// After a one-line header this row is numbered 2.
const std::string kRow = row("c1", "2026-03-14", "2");

// The Qualtrics-style case has three header lines, so its one data row is number 4. Quoted commas
// and line breaks stay inside their cell, and the quoted "4" reads as 4. A bad date is a row
// problem, not a header one. The trailing blank line in EmptyCellAndBadDate yields no row. Missing
// items are listed with runs collapsed ("5-18").
INSTANTIATE_TEST_SUITE_P(
    Forms, SurveyHeaders,
    ::testing::Values(
        HeaderForm{"UnderscoreNumber", itemHeader("id,date", "OCIR_%d") + kRow, {}, "2:c1:2:|"},
        HeaderForm{"LowerCaseNoSeparator", itemHeader("id,date", "ocir%d") + kRow, {}, "2:c1:2:|"},
        HeaderForm{"LeadingZeros", itemHeader("id,date", "oci_r_%02d") + kRow, {}, "2:c1:2:|"},
        HeaderForm{
            "ByteOrderMark", "\xEF\xBB\xBF" + itemHeader("id,date", "q%d") + kRow, {}, "2:c1:2:|"},
        HeaderForm{"Semicolons",
                   itemHeader("id;date", "OCIR_%d", ';') + row("c1", "2026-03-14", "2", ';'),
                   {';', {}},
                   "2:c1:2:|"},
        HeaderForm{"QualtricsRows",
                   itemHeader("RecordedDate,ResponseId", "Q1_%d") +
                       itemHeader("\"Recorded, Date\",Response ID", "Item %d text") +
                       itemHeader("{\"ImportId\":\"recordedDate\"},{\"ImportId\":\"_recordId\"}",
                                  "{\"\"ImportId\"\":\"\"QID1_%d\"\"}") +
                       "2026-03-14 09:30:00,R_1" + row("", "", "3").substr(1),
                   {',', {"", "ResponseId", ""}},
                   "4:R_1:3:|"},
        HeaderForm{"QuotedCommasAndLineBreaks",
                   itemHeader("id,date", "ocir%d") + row("\"Smith, J\"", "2026-03-14", "1") +
                       row("\"two\r\nlines\"", "2026-03-15T10:00", "\"4\""),
                   {},
                   "2:Smith, J:1:|3:two\r\nlines:4:|"},
        HeaderForm{"EmptyCellAndBadDate",
                   itemHeader("id,date", "ocir%d") + row("c1", "2026-03-14", "") +
                       row("c2", "14/03/2026", "1") + "\r\n",
                   {},
                   "2:c1::|3:c2:1:the date of the test is not a date (yyyy-mm-dd): "
                   "\"14/03/2026\"|"},
        HeaderForm{"MissingColumn",
                   "id,date,ocir1,ocir2,ocir4\r\n",
                   {},
                   "the header does not give 18 item columns: prefix \"ocir\" (as in \"ocir1\") "
                   "gives 3 of the 18 items; missing: 3, 5-18"},
        HeaderForm{"ChosenPrefixAmongTwo",
                   "id,date" + itemColumns("pre%d") + itemColumns("post%d") + "\r\n" + kRow,
                   {',', {"POST", "", ""}},
                   "2:c1::|"},
        HeaderForm{"NoDateColumn",
                   itemHeader("id,when", "ocir%d"),
                   {},
                   "no column for the date of the test (name it with --date-column)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
