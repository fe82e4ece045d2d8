// Which files of a folder make up a client's history, in which order, and the change columns.
#include "history/client_history.h"

#include "../cli/temporary_folder.h"
#include "records/record_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace obrix::history;
using obrix::cli::testing::TemporaryFolder;
using obrix::records::CalendarDate;
using obrix::records::ClientRecord;

namespace {

// A record whose Total is 18 * item.
std::string recordBytes(const std::string& identifier, CalendarDate date, const std::string& item) {
    // The record is written in the record-file encoding. Its items are left empty in the
    // initializer and then all set to the one answer.
    ClientRecord record{identifier, date, {}};
    record.items.fill(item);
    return obrix::records::encodeRecord(record);
}

// Only file names are compared, so the checks do not depend on the temporary folder's location.
std::vector<std::string> fileNames(const History& history) {
    std::vector<std::string> names;
    for (const Administration& each : history.administrations)
        names.push_back(each.file.filename().string());
    return names;
}

TEST(ClientHistory, KeepsTheClientsRecordsInDateThenFileOrderAndListsBadFiles) {
    TemporaryFolder folder;
    folder.write("c.oci", recordBytes("Client 7", {2026, 3, 1}, "1"));    // 18
    folder.write("b.oci", recordBytes(" Client 7\t", {2026, 1, 5}, "2")); // 36, blanks at ends
    folder.write("a.oci", recordBytes("Client 7", {2026, 3, 1}, "0"));    // same day as c.oci
    folder.write("d.OCI", recordBytes("Client 7", {2026, 4, 9}, "4"));    // 72, capital extension
    // "Client 70" begins with "Client 7" but is not taken, so identifiers match whole.
    folder.write("other.oci", recordBytes("Client 70", {2026, 2, 1}, "2"));
    // Another client's file with out-of-range answers is neither kept nor listed as bad.
    folder.write("other-bad.oci", recordBytes("Someone", {2026, 2, 1}, "9"));
    folder.write("range.oci", recordBytes("Client 7", {2026, 2, 1}, "5"));
    folder.write("short.oci", "\"Client 7\",#2026-02-01#,\"1\"\r\n");
    folder.write(".hidden.oci", recordBytes("Client 7", {2026, 2, 1}, "1"));
    folder.write("notes.txt", recordBytes("Client 7", {2026, 2, 1}, "1"));

    HistoryRequest request;
    request.folder = folder.path();
    // The trailing blank here and those around " Client 7\t" in b.oci are ignored when matching.
    request.identifier = "Client 7 ";
    const History history = readHistory(request);

    // Records run by date, then by file name within a day: b.oci (January 5) comes first, and
    // a.oci precedes c.oci on March 1.
    EXPECT_EQ(fileNames(history), (std::vector<std::string>{"b.oci", "a.oci", "c.oci", "d.OCI"}));
    // The eight .oci files are counted, other clients' included; .hidden.oci and notes.txt are not
    // read.
    EXPECT_EQ(history.filesRead, 8u);
    ASSERT_EQ(history.leftOut.size(), 2u);
    EXPECT_EQ(history.leftOut[0].file.filename(), "range.oci");
    EXPECT_EQ(history.leftOut[0].reason,
              "Only scores between 0 and 4 are possible for any individual item.");
    EXPECT_EQ(history.leftOut[1].file.filename(), "short.oci");
    EXPECT_EQ(history.leftOut[1].reason, "Input past end of file");

    struct Expected {
        int number, total;
        std::optional<int> fromFirst, fromPrevious;
        bool atOrAbove;
    };
    // changeFromFirst is total minus the first total and changeFromPrevious is total minus the
    // previous one. The third record gives 18 − 36 = −18 and 18 − 0 = 18, and the first has
    // neither.
    const std::vector<Expected> expected{{1, 36, {}, {}, true},
                                         {2, 0, -36, -36, false},
                                         {3, 18, -18, 18, false},
                                         {4, 72, 36, 54, true}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Administration& got = history.administrations[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(got.number, expected[i].number);
        EXPECT_EQ(got.total(), expected[i].total);
        EXPECT_EQ(got.changeFromFirst, expected[i].fromFirst);
        EXPECT_EQ(got.changeFromPrevious, expected[i].fromPrevious);
        EXPECT_EQ(got.atOrAboveCutoff(), expected[i].atOrAbove);
    }
}

TEST(ClientHistory, CutoffCountsTwentyOneAsAtOrAbove) {
    for (const auto& [items, atOrAbove] :
         std::vector<std::pair<int, bool>>{{20, false}, {21, true}}) {
        ClientRecord record{"x", {2026, 1, 1}, {}};
        record.items.fill("0");
        // For 21, items 0 to 4 are 4 (20) and item 5 is 21 % 4 = 1. For 20, item 5 is 0, so the
        // totals sit either side of the cutoff.
        for (int i = 0; i < items / 4; ++i)
            record.items[static_cast<std::size_t>(i)] = "4";
        record.items[5] = std::to_string(items % 4);
        const Scored scored =
            scoreRecord("x.oci", record, obrix::scoring::ComparisonGroup::GeneralPopulation);
        ASSERT_TRUE(scored.administration);
        EXPECT_EQ(scored.administration->total(), items);
        EXPECT_EQ(scored.administration->atOrAboveCutoff(), atOrAbove);
    }
}

TEST(ClientHistory, GroupsClientsInOrderOfTheirFirstRecord) {
    std::vector<Administration> all;
    // Each call scores an all-ones record against the OCD group and keeps its administration.
    const auto add = [&](const char* file, const char* identifier, CalendarDate date) {
        ClientRecord record{identifier, date, {}};
        record.items.fill("1");
        all.push_back(
            *scoreRecord(file, record, obrix::scoring::ComparisonGroup::Ocd).administration);
    };
    add("z.oci", "B", {2026, 5, 1});
    add("y.oci", "A", {2026, 5, 1});
    add("x.oci", " B ", {2026, 1, 1});
    // " B " and "B" are one client. B's records are x.oci (January) and z.oci, and B comes first;
    // within the client they run by date, so z.oci is number 2.
    const auto clients = groupByClient(all);
    ASSERT_EQ(clients.size(), 2u);
    ASSERT_EQ(clients[0].size(), 2u);
    EXPECT_EQ(clients[0][0].file, "x.oci");
    EXPECT_EQ(clients[0][1].number, 2);
    EXPECT_EQ(clients[1][0].file, "y.oci");
}

// An administration keeps its results compactly; what it gives back is what was computed, for
// every raw score of every scale in both groups.
TEST(ClientHistory, KeptResultsAreTheComputedOnes) {
    for (const auto group : {obrix::scoring::ComparisonGroup::GeneralPopulation,
                             obrix::scoring::ComparisonGroup::Ocd}) {
        // Item i gets clamp(step − 4i, 0, 4), so answers rise one at a time. Step 6 gives item 0 =
        // 4, item 1 = 2 and the rest 0, and the total always equals step, 0 to 72.
        for (int step = 0; step <= 72; ++step) {
            ClientRecord record{"A", {2026, 1, 1}, {}};
            for (int item = 0; item < 18; ++item)
                record.items[static_cast<std::size_t>(item)] =
                    std::to_string(std::clamp(step - 4 * item, 0, 4));
            const auto computed = obrix::scoring::calculate(record.items, group);
            const auto kept = scoreRecord("a.oci", record, group).administration;
            ASSERT_TRUE(kept);
            for (std::size_t scale = 0; scale < computed.scales.size(); ++scale) {
                // The result is rebuilt from the compact stored form and compared exactly, so
                // storing it must lose nothing of the raw score, z score or percentile.
                const obrix::scoring::ScaleResult result = kept->scales[scale].result();
                EXPECT_EQ(result.raw, computed.scales[scale].raw);
                EXPECT_EQ(result.zScore, computed.scales[scale].zScore);
                EXPECT_EQ(result.percentile, computed.scales[scale].percentile);
            }
        }
    }
}

} // namespace
