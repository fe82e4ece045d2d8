/*
 * Builds one summary row per client from a folder of record files. readCaseload reads the files in
 * byte order of their paths, scores each one and passes every administration to Caseload::add. add
 * groups clients by their trimmed identifier and keeps no more than three administrations per
 * client. Caseload::rows turns each client's kept administrations into a row through makeRow,
 * which reorders and renumbers them to fill the change columns, and then sorts the rows with
 * listedBefore.
 */
#include "history/caseload.h"

#include "records/record_file.h"
#include "records/record_folder.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <tuple>
#include <utility>

namespace obrix::history {

namespace fs = std::filesystem;

namespace {

// First, previous and last: all the row needs of a client's history.
constexpr std::size_t kKept = 3;

std::chrono::sys_days toDays(const records::CalendarDate& date) {
    // The year_month_day converts implicitly to sys_days, so the difference of two results is a
    // whole number of days.
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

CaseloadRow makeRow(std::string identifier, int count, std::vector<Administration> kept,
                    const records::CalendarDate& asOf, int overdueDays) {
    // Numbered and with the change columns filled as the history fills them: over the first,
    // the previous and the last administration the last one's figures are the same.
    orderAdministrations(kept);
    // kept is never empty here, because a client exists only after add has stored an
    // administration for it.
    const Administration& last = kept.back();
    CaseloadRow row;
    row.identifier = std::move(identifier);
    row.administrations = count;
    row.firstDate = kept.front().date;
    row.lastDate = last.date;
    row.lastFile = last.file;
    row.lastTotal = last.total();
    row.lastSeverity = &severityBand(last.total());
    row.lastSplit = last.split;
    row.totalChangeFromFirst = last.changeFromFirst;
    row.totalChangeFromPrevious = last.changeFromPrevious;
    row.totalReliableChangeFromFirst = last.reliableChangeFromFirst;
    // The reliable change from the previous administration is computed here, because numbering
    // fills only the reliable change from the first.
    if (last.changeFromPrevious)
        row.totalReliableChangeFromPrevious = reliableChange(*last.changeFromPrevious);
    row.recovered = last.recovered;
    row.daysSinceLast = daysBetween(last.date, asOf);
    // A client becomes overdue only past the limit: with 28, a last date 28 days before asOf is
    // not overdue, but 29 days is.
    row.overdue = row.daysSinceLast > overdueDays;
    return row;
}

bool listedBefore(const CaseloadRow& a, const CaseloadRow& b) {
    // The negation puts rows needing attention (false) first, and the minus sign puts the most
    // days first. Identifiers are unique map keys, so no two rows tie. For example, an overdue row
    // at 40 days comes before one at 30, and both come before a row that needs nothing.
    return std::make_tuple(!a.needsAttention(), -a.daysSinceLast, std::string_view(a.identifier)) <
           std::make_tuple(!b.needsAttention(), -b.daysSinceLast, std::string_view(b.identifier));
}

} // namespace

bool CaseloadRow::deteriorated() const {
    return totalReliableChangeFromFirst == ReliableChange::Deteriorated ||
           totalReliableChangeFromPrevious == ReliableChange::Deteriorated;
}

std::vector<AttentionReason> CaseloadRow::attention() const {
    std::vector<AttentionReason> reasons;
    if (deteriorated())
        reasons.push_back(AttentionReason::Deteriorated);
    if (overdue)
        reasons.push_back(AttentionReason::Overdue);
    return reasons;
}

const SeverityBand& severityBand(int total) {
    for (const SeverityBand& band : kSeverityBands)
        if (total <= band.highest)
            return band;
    return kSeverityBands.back();
}

int daysBetween(const records::CalendarDate& from, const records::CalendarDate& to) {
    return static_cast<int>((toDays(to) - toDays(from)).count());
}

void Caseload::add(Administration administration) {
    const std::string key(clientKey(administration.identifier));
    // A new client takes the next index of clients_, so the map and the vector grow together.
    const auto [where, added] = indexOfClient_.try_emplace(key, clients_.size());
    if (added)
        clients_.emplace_back();
    Client& client = clients_[where->second];
    ++client.administrations;
    std::vector<Administration>& kept = client.kept;
    // upper_bound places the new administration after any equal ones, which keeps kept in
    // administeredBefore order. With four kept, index 1 is neither the first nor one of the last
    // two, wherever the new one landed.
    kept.insert(std::upper_bound(kept.begin(), kept.end(), administration, administeredBefore),
                std::move(administration));
    // Whatever comes between the first and the one before the last is no longer needed.
    if (kept.size() > kKept)
        kept.erase(kept.begin() + 1);
}

std::vector<CaseloadRow> Caseload::rows(const records::CalendarDate& asOf, int overdueDays) const {
    std::vector<CaseloadRow> rows;
    rows.reserve(clients_.size());
    // The map's iteration order is arbitrary, but the sort below fixes the final order.
    for (const auto& [key, index] : indexOfClient_) {
        const Client& client = clients_[index];
        rows.push_back(makeRow(key, client.administrations, client.kept, asOf, overdueDays));
    }
    std::sort(rows.begin(), rows.end(), listedBefore);
    return rows;
}

CaseloadRead readCaseload(const CaseloadRequest& request) {
    CaseloadRead read;
    records::RecordFolderListing listing =
        records::listRecordFiles(request.folder, request.recursive);
    for (const auto& [folder, error] : listing.unlisted)
        read.leftOut.push_back({folder, error.message()});
    std::vector<fs::path>& files = listing.files;
    // Sorting by path makes leftOut and the progress counts follow the same order, whatever order
    // the listing returned.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });

    // The caseload's columns use raw scores only; the group is the one every scoring needs.
    for (const fs::path& file : files) {
        // Progress is asked before each file with the count done so far, so a false answer stops
        // the read before that file is opened.
        if (request.progress && !request.progress(read.filesRead, files.size())) {
            read.cancelled = true;
            break;
        }
        ++read.filesRead;
        const records::ReadResult record = records::readRecordFile(file);
        if (!record.ok()) {
            read.leftOut.push_back({file, record.error});
            continue;
        }
        Scored scored =
            scoreRecord(file, *record.record, scoring::ComparisonGroup::GeneralPopulation);
        if (scored.administration)
            read.caseload.add(std::move(*scored.administration));
        else
            read.leftOut.push_back({file, std::move(scored.reason)});
    }
    // A finished read reports done equal to total once more, which counts the last file; a
    // cancelled read does not.
    if (request.progress && !read.cancelled)
        request.progress(read.filesRead, files.size());
    return read;
}

} // namespace obrix::history
