// obrix-score --history: each client's rows together, in date and then path order, with the
// history columns after the scores; bad records named on the error stream and left out.
#include "cli/batch_scorer.h"

#include "records/record_format.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace obrix::cli;
using obrix::cli::testing::TemporaryFolder;

namespace {

std::string recordBytes(const std::string& identifier, const std::string& date,
                        const std::string& item) {
    // Every item gets the same text, so items of 2 give Total 36 and items of 1 give 18. The date
    // must parse, since its result is dereferenced.
    obrix::records::ClientRecord record{identifier, {}, {}};
    record.date = *obrix::records::parseIsoDateTime(date);
    record.items.fill(item);
    return obrix::records::encodeRecord(record);
}

// The rows of csv output, each cut down to its file name, identifier and the history columns.
std::vector<std::string> historyCells(const std::string& csv, const std::string& folder) {
    std::vector<std::string> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // header
    while (std::getline(lines, line)) {
        // std::getline stops at LF and leaves the CR of the CSV line end, which is removed here.
        line.pop_back(); // CR
        std::vector<std::string> cells;
        std::istringstream fields(line);
        // A plain split on commas, enough because no cell kept here holds a quoted comma.
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        // getline gives no cell after a final comma, so the empty last cell is added back.
        if (line.back() == ',')
            cells.emplace_back();
        // Paths are cut to the part after the folder and its separator, which leaves names like
        // 1.oci and s.csv:9.
        std::string row = cells[0].substr(folder.size() + 1) + "|" + cells[1];
        // The last 10 cells are the history columns, administration through recovered.
        for (std::size_t i = cells.size() - 10; i < cells.size(); ++i)
            row += "|" + cells[i];
        rows.push_back(row);
    }
    return rows;
}

TEST(HistoryRun, GroupsClientsOrdersByDateThenPathAndAddsTheColumns) {
    TemporaryFolder folder;
    folder.write("1.oci", recordBytes("Ann", "2026-05-01", "2"));   // 36
    folder.write("2.oci", recordBytes("Bob", "2026-01-01", "1"));   // 18
    folder.write("3.oci", recordBytes(" Ann ", "2026-02-01", "1")); // 18
    folder.write("4.oci", recordBytes("Ann", "2026-05-01", "0"));   // same day as 1.oci
    folder.write("5.oci", recordBytes("Ann", "2026-03-01", "7"));   // out of range
    folder.write("6.oci", "\"Ann\",#abc#");
    // Rows 9 and 10 of a survey export (2 to 8 blank), of one day: in row order, not text order.
    std::string survey = "id,date", nine = "\r\nCy,2026-01-01", ten = nine;
    for (int item = 1; item <= 18; ++item) {
        survey += ",OCIR_" + std::to_string(item);
        nine += ",1";
        ten += ",0";
    }
    folder.write("s.csv", survey + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + nine + ten + "\r\n");

    Options options;
    options.format = OutputFormat::Csv;
    options.history = true;
    // s.csv rows appear once in the expected output, so the folder scan does not take it as a
    // record file; it is scored only through the second path.
    options.paths = {folder.path().string(), (folder.path() / "s.csv").string()};
    std::string output;
    std::string errors;
    BatchIo io;
    io.writeOutput = [&](std::string_view text) {
        output += text;
        return std::string();
    };
    io.writeError = [&](std::string_view text) {
        errors += text;
    };
    const BatchSummary summary =
        scoreBatch(options, collectRecordSources(options.paths, false), io);

    EXPECT_NE(output.find(",administration,total_change_from_first,total_change_from_previous,"
                          "total_at_or_above_cutoff,ocd_scale_raw,hoarding_disorder_raw,"
                          "ocd_scale_at_or_above_cutoff,hoarding_disorder_at_or_above_cutoff,"
                          "total_reliable_change_from_first,recovered\r\n"),
              std::string::npos);
    // " Ann " is grouped with Ann but keeps its own spelling. Ann's rows run by date, with 1.oci
    // before 4.oci on the same day by path. Totals 18, 36, 0 give changes 18 and 18, then -18 and
    // -36. Cy's rows 9 and 10 keep row order, though "s.csv:10" sorts before "s.csv:9" as text.
    // Items of 1 give OCD scale 15 and hoarding 3.
    EXPECT_EQ(historyCells(output, folder.path().string()),
              (std::vector<std::string>{
                  "3.oci| Ann |1|||false|15|3|true|false||",
                  "1.oci|Ann|2|18|18|true|30|6|true|true|deteriorated|false",
                  "4.oci|Ann|3|-18|-36|false|0|0|false|false|improved|true",
                  "2.oci|Bob|1|||false|15|3|true|false||", "s.csv:9|Cy|1|||false|15|3|true|false||",
                  "s.csv:10|Cy|2|-18|-18|false|0|0|false|false|improved|true"}));
    // 5.oci and 6.oci fail and are left out of every group.
    EXPECT_NE(errors.find("5.oci: Only scores between 0 and 4"), std::string::npos);

    // The same options in JSON. errors is not cleared, so it now holds the errors of both runs.
    options.format = OutputFormat::Json;
    output.clear();
    scoreBatch(options, collectRecordSources(options.paths, false), io);
    EXPECT_NE(output.find("\"administration\":1,\"total_change_from_first\":null,"
                          "\"total_change_from_previous\":null,\"total_at_or_above_cutoff\":false,"
                          "\"ocd_scale_raw\":15,\"hoarding_disorder_raw\":3,"
                          "\"ocd_scale_at_or_above_cutoff\":true,"
                          "\"hoarding_disorder_at_or_above_cutoff\":false,"
                          "\"total_reliable_change_from_first\":null,\"recovered\":null}"),
              std::string::npos);
    EXPECT_NE(output.find("\"total_reliable_change_from_first\":\"improved\",\"recovered\":true}"),
              std::string::npos);
    EXPECT_NE(errors.find("6.oci: Type mismatch"), std::string::npos);
    // summary is from the CSV run: 3 Ann, 1 Bob and 2 Cy rows. Its exit status is 1 because
    // records failed.
    EXPECT_EQ(summary.scored, 6u);
    EXPECT_EQ(summary.exitStatus(), 1);
}

} // namespace
