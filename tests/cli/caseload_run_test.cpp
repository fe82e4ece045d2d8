// obrix-score --caseload on worked clients: one row each, those needing attention first.
#include "cli/batch_scorer.h"

#include "records/record_format.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace obrix::cli;
using obrix::cli::testing::TemporaryFolder;

namespace {

// A record whose Total is total: as many items of 4 as fit, then the rest in the next item.
std::string recordBytes(const std::string& identifier, const std::string& date, int total) {
    // The record starts with every item empty and the loop fills each one in order. With total 30
    // the items are seven 4s, one 2 and then 0 for the rest, so Total comes out as given as long
    // as it is at most 4 times the item count. The date text must be one parseIsoDateTime accepts,
    // since its result is dereferenced.
    obrix::records::ClientRecord record{identifier, *obrix::records::parseIsoDateTime(date), {}};
    for (auto& item : record.items) {
        const int value = std::min(total, 4);
        item = std::to_string(value);
        total -= value;
    }
    return obrix::records::encodeRecord(record);
}

// Everything scoreBatch writes, gathered in memory: output and error text kept apart, and the exit
// status taken from the returned summary.
struct CaseloadOutput {
    std::string output;
    std::string errors;
    int exitStatus = 0;
};

// Scores every record file in folder as a caseload. The as-of day is fixed so days_since_last does
// not depend on the clock, and the caller chooses the interval after which a client counts as
// overdue.
CaseloadOutput runCaseload(const TemporaryFolder& folder, OutputFormat format, int overdueDays) {
    Options options;
    options.caseload = true;
    options.format = format;
    options.asOf = obrix::records::CalendarDate{2026, 3, 29};
    options.overdueDays = overdueDays;
    // The folder itself is the one path, so the rows come from whatever record files the batch
    // finds there, not from the order of kClients.
    options.paths = {folder.path().string()};
    CaseloadOutput run;
    BatchIo io;
    // Each chunk is appended, and the capture returns an empty string for every write.
    io.writeOutput = [&](std::string_view text) {
        run.output += text;
        return std::string();
    };
    io.writeError = [&](std::string_view text) {
        run.errors += text;
    };
    run.exitStatus =
        scoreBatch(options, collectRecordSources(options.paths, false), io).exitStatus();
    return run;
}

// One record file to write: its name, the identifier as stored (spaces kept), its date and the
// Total its items must add up to.
struct Administered {
    const char* file;
    const char* identifier;
    const char* date;
    int total;
};

// The worked clients, as of 2026-03-29 with 28 days' interval.
const std::vector<Administered> kClients = {
    // One administration 28 days ago: not overdue, nothing to compare.
    {"once.oci", "Una", "2026-03-01", 18},
    // One administration 29 days ago: overdue.
    {"late.oci", " Lee ", "2026-02-28", 30},
    // A 16-point relapse between the last two: reliable from the previous, not from the first.
    {"rel1.oci", "Rae", "2026-01-05", 20},
    {"rel2.oci", "Rae", "2026-02-05", 10},
    {"rel3.oci", "Rae", "2026-03-20", 26},
    // 15 points is no reliable change.
    {"rise1.oci", "Ria", "2026-03-01", 10},
    {"rise2.oci", "Ria", "2026-03-10", 25},
    // A reliable fall below 22.96: recovered; the same day as another record, by file name.
    {"rec1.oci", "Rob", "2026-01-10", 40},
    {"rec3.oci", "Rob", "2026-03-15", 30},
    {"rec2.oci", "Rob", "2026-03-15", 20},
};

TEST(CaseloadRun, GivesOneRowPerClientThoseNeedingAttentionFirst) {
    TemporaryFolder folder;
    for (const Administered& each : kClients)
        folder.write(each.file, recordBytes(each.identifier, each.date, each.total));
    // All items are 0, so the first quoted "0" in the encoded bytes is an item. Replacing it with
    // 9 makes a record that fails the item range check. It falls the day before the as-of day, so
    // if it were counted it would change Rae's last date and administrations.
    std::string outOfRange = recordBytes("Rae", "2026-03-28", 0);
    outOfRange.replace(outOfRange.find("\"0\""), 3, "\"9\"");
    folder.write("range.oci", outOfRange);

    // With an interval of 28, Una at 28 days is not overdue and Lee at 29 is, so a client is
    // overdue only past the interval.
    const CaseloadOutput run = runCaseload(folder, OutputFormat::Csv, 28);

    const std::string header =
        "identifier,administrations,first_date,last_date,last_total,last_severity,"
        "last_total_at_or_above_cutoff,last_ocd_scale_raw,last_hoarding_disorder_raw,"
        "last_ocd_scale_at_or_above_cutoff,last_hoarding_disorder_at_or_above_cutoff,"
        "total_change_from_first,total_change_from_previous,total_reliable_change_from_first,"
        "total_reliable_change_from_previous,recovered,days_since_last,overdue,attention\r\n";
    // The expected rows run overdue first, then deteriorated, then the rest with the most days
    // since last first (28, 19, 14). Lee appears trimmed. Rae's totals 20, 10, 26 give 6 from
    // first and 16 from previous, and only the 16 counts as deteriorated. Rob's two same-day
    // records put rec3 last by file name, so his last total is 30 and the changes are -10 and 10.
    EXPECT_EQ(run.output,
              header +
                  "Lee,1,2026-02-28,2026-02-28,30,severe,true,22,8,true,true,,,,,,29,true,"
                  "overdue\r\n"
                  "Rae,3,2026-01-05,2026-03-20,26,moderate,true,20,6,true,true,6,16,none,"
                  "deteriorated,false,9,false,deteriorated\r\n"
                  "Una,1,2026-03-01,2026-03-01,18,moderate,false,14,4,true,false,,,,,,28,false,"
                  "\r\n"
                  "Ria,2,2026-03-01,2026-03-10,25,moderate,true,20,5,true,false,15,15,none,none,"
                  "false,19,false,\r\n"
                  "Rob,3,2026-01-10,2026-03-15,30,severe,true,22,8,true,true,-10,10,none,none,"
                  "false,14,false,\r\n");
    // The failed record is named by its full path with the item rule, and it adds nothing to Rae's
    // row.
    EXPECT_EQ(run.errors, (folder.path() / "range.oci").string() +
                              ": Only scores between 0 and 4 are possible for any individual "
                              "item.\n");
    // The exit status is 1 because one record failed, even though every client still got a row.
    EXPECT_EQ(run.exitStatus, 1);
}

// JSON writes null where CSV leaves a cell empty: the comparison fields and recovered of a client
// with one administration.
TEST(CaseloadRun, JsonHasNullWhereThereIsNothingToCompare) {
    TemporaryFolder folder;
    folder.write("a.oci", recordBytes("Una", "2026-03-01", 18));
    folder.write("b.oci", recordBytes("Rob", "2026-01-10", 40));
    folder.write("c.oci", recordBytes("Rob", "2026-03-02", 20));

    // With an interval of 27, Una at 28 days is now overdue and listed first, while Rob at 27 days
    // is not. Rob's totals go from 40 to 20, which gives -20 from both first and previous,
    // improved and recovered.
    const CaseloadOutput run = runCaseload(folder, OutputFormat::Json, 27);

    EXPECT_EQ(run.output,
              "[\n"
              "{\"identifier\":\"Una\",\"administrations\":1,\"first_date\":\"2026-03-01\","
              "\"last_date\":\"2026-03-01\",\"last_total\":18,\"last_severity\":\"moderate\","
              "\"last_total_at_or_above_cutoff\":false,\"last_ocd_scale_raw\":14,"
              "\"last_hoarding_disorder_raw\":4,\"last_ocd_scale_at_or_above_cutoff\":true,"
              "\"last_hoarding_disorder_at_or_above_cutoff\":false,"
              "\"total_change_from_first\":null,\"total_change_from_previous\":null,"
              "\"total_reliable_change_from_first\":null,"
              "\"total_reliable_change_from_previous\":null,\"recovered\":null,"
              "\"days_since_last\":28,\"overdue\":true,\"attention\":\"overdue\"},\n"
              "{\"identifier\":\"Rob\",\"administrations\":2,\"first_date\":\"2026-01-10\","
              "\"last_date\":\"2026-03-02\",\"last_total\":20,\"last_severity\":\"moderate\","
              "\"last_total_at_or_above_cutoff\":false,\"last_ocd_scale_raw\":16,"
              "\"last_hoarding_disorder_raw\":4,\"last_ocd_scale_at_or_above_cutoff\":true,"
              "\"last_hoarding_disorder_at_or_above_cutoff\":false,"
              "\"total_change_from_first\":-20,\"total_change_from_previous\":-20,"
              "\"total_reliable_change_from_first\":\"improved\","
              "\"total_reliable_change_from_previous\":\"improved\",\"recovered\":true,"
              "\"days_since_last\":27,\"overdue\":false,\"attention\":\"\"}\n"
              "]\n");
    EXPECT_EQ(run.errors, "");
    // No record failed, so the exit status is 0.
    EXPECT_EQ(run.exitStatus, 0);
}

} // namespace
