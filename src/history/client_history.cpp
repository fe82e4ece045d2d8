/*
 * Scores record files into compact administrations and orders them per client. scoreRecord
 * validates one record and packs its scale results through StoredScale, and readHistory does this
 * for one client's files in a folder. orderAdministrations and groupByClient sort a vector of
 * indices and apply it with permute, so each administration moves once. number then fills the
 * position and change columns from each client's first and previous administrations.
 */
#include "history/client_history.h"

#include "records/record_file.h"
#include "records/record_folder.h"
#include "scoring/raw_scores.h"
#include "scoring/rounding.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace obrix::history {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

StoredScale::StoredScale(const scoring::ScaleResult& result)
    : raw_(static_cast<std::int8_t>(result.raw))
    , zHundredths_(scoring::toInt16HalfEven(result.zScore * 100).value_or(0))
    , percentileHundredths_(result.percentile
                                ? scoring::toInt16HalfEven(*result.percentile * 100).value_or(0)
                                : kNoPercentile) {}

scoring::ScaleResult StoredScale::result() const {
    scoring::ScaleResult result;
    result.raw = raw_;
    result.zScore = zHundredths_ / 100.0;
    if (percentileHundredths_ != kNoPercentile)
        result.percentile = percentileHundredths_ / 100.0;
    return result;
}

std::array<scoring::ScaleResult, scoring::kScaleCount> Administration::scaleResults() const {
    std::array<scoring::ScaleResult, scoring::kScaleCount> results;
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i] = scales[i].result();
    return results;
}

bool administeredBefore(const Administration& a, const Administration& b) {
    const auto& x = a.date;
    const auto& y = b.date;
    return std::tie(x.year, x.month, x.day, a.file.native(), a.row) <
           std::tie(y.year, y.month, y.day, b.file.native(), b.row);
}

// Returns a view into the caller's text, so it is valid only as long as that text is. For example,
// "  A12\t" gives "A12", and an identifier made only of blanks gives an empty key.
std::string_view clientKey(std::string_view identifier) {
    while (!identifier.empty() && isBlank(identifier.front()))
        identifier.remove_prefix(1);
    while (!identifier.empty() && isBlank(identifier.back()))
        identifier.remove_suffix(1);
    return identifier;
}

Scored scoreRecord(const std::filesystem::path& file, const records::ClientRecord& record,
                   scoring::ComparisonGroup group) {
    const scoring::Calculation result = scoring::calculate(record.items, group);
    if (result.validation != scoring::ValidationError::None)
        return {std::nullopt, std::string(scoring::validationMessage(result.validation))};
    Administration administration;
    administration.file = file;
    administration.identifier = record.identifier;
    administration.date = record.date;
    for (std::size_t i = 0; i < result.scales.size(); ++i)
        administration.scales[i] = StoredScale(result.scales[i]);
    // Validated, so every item has a value from 0 to 4.
    if (const auto values = scoring::itemValues(record.items)) {
        administration.items = *values;
        administration.split = splitScores(*values);
    }
    return {std::move(administration), {}};
}

namespace {

// Puts the element at order[k] to position k, for every k, moving each element once. A history
// is sorted through the order of its indices: sorting the administrations themselves would
// take a second history's worth of memory.
void permute(std::vector<Administration>& administrations, std::vector<std::size_t> order) {
    for (std::size_t start = 0; start < order.size(); ++start) {
        // Slots that already hold their element are skipped. Each cycle is followed once and its
        // entries set to their own index, so no element moves twice; for example, order [2, 0, 1]
        // turns a0 a1 a2 into a2 a0 a1.
        if (order[start] == start)
            continue;
        // The element at start is held aside because its slot is overwritten first and it belongs
        // at the end of the cycle.
        Administration held = std::move(administrations[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t next = order[at];
            administrations[at] = std::move(administrations[next]);
            order[at] = at;
            at = next;
        }
        administrations[at] = std::move(held);
        order[at] = at;
    }
}

// Numbers one client's ordered administrations and fills the change columns.
void number(std::span<Administration> administrations) {
    for (std::size_t i = 0; i < administrations.size(); ++i) {
        Administration& current = administrations[i];
        current.number = static_cast<int>(i) + 1;
        // Clearing first means that renumbering a vector, such as the caseload's kept
        // administrations, leaves no stale change figures, and the first administration's stay
        // empty.
        current.changeFromFirst.reset();
        current.changeFromPrevious.reset();
        current.reliableChangeFromFirst.reset();
        current.recovered.reset();
        if (i > 0) {
            // Totals 30, 24 and 18 give changes from the first of -6 and -12, and changes from the
            // previous of -6 and -6.
            const int firstTotal = administrations.front().total();
            current.changeFromFirst = current.total() - firstTotal;
            current.changeFromPrevious = current.total() - administrations[i - 1].total();
            current.reliableChangeFromFirst = reliableChange(*current.changeFromFirst);
            current.recovered = history::recovered(firstTotal, current.total());
        }
    }
}

} // namespace

void orderAdministrations(std::vector<Administration>& administrations) {
    std::vector<std::size_t> order(administrations.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return administeredBefore(administrations[a], administrations[b]);
    });
    permute(administrations, std::move(order));
    number(administrations);
}

std::vector<std::span<Administration>> groupByClient(std::vector<Administration>& all) {
    // Each administration's client, numbered in the order of the clients' first records.
    std::vector<std::size_t> clientOf(all.size());
    std::unordered_map<std::string_view, std::size_t> indexOfClient;
    for (std::size_t i = 0; i < all.size(); ++i)
        clientOf[i] = indexOfClient.try_emplace(clientKey(all[i].identifier), indexOfClient.size())
                          .first->second;
    std::vector<std::size_t> order(all.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (clientOf[a] != clientOf[b])
            return clientOf[a] < clientOf[b];
        return administeredBefore(all[a], all[b]);
    });
    // Client boundaries are found before permute consumes order: a client starts at each k whose
    // client differs from the one before it.
    std::vector<std::size_t> clientStarts;
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k == 0 || clientOf[order[k]] != clientOf[order[k - 1]])
            clientStarts.push_back(k);
    indexOfClient.clear(); // its keys view the identifiers about to move
    permute(all, std::move(order));
    std::vector<std::span<Administration>> clients;
    for (std::size_t c = 0; c < clientStarts.size(); ++c) {
        const std::size_t end = c + 1 < clientStarts.size() ? clientStarts[c + 1] : all.size();
        // Each span points into the storage of all, so it is valid only until all is resized or
        // reallocated.
        clients.emplace_back(all.data() + clientStarts[c], end - clientStarts[c]);
        number(clients.back());
    }
    return clients;
}

std::vector<std::filesystem::path> recordFilesIn(const std::filesystem::path& folder) {
    records::RecordFolderListing listing = records::listRecordFiles(folder, false);
    // Any folder that cannot be listed is an error here, reported with the first such error code.
    if (!listing.unlisted.empty())
        throw std::filesystem::filesystem_error("cannot list the folder", folder,
                                                listing.unlisted.front().second);
    return std::move(listing.files);
}

History readHistory(const HistoryRequest& request) {
    History history;
    const std::vector<std::filesystem::path> files = recordFilesIn(request.folder);
    const std::string_view wanted = clientKey(request.identifier);
    for (const std::filesystem::path& file : files) {
        if (request.progress && !request.progress(history.filesRead, files.size())) {
            history.cancelled = true;
            break;
        }
        ++history.filesRead;
        const records::ReadResult read = records::readRecordFile(file);
        if (!read.ok()) {
            history.leftOut.push_back({file, read.error});
            continue;
        }
        // Every file has to be read, because a record's client is known only from its contents;
        // records of other clients are skipped before scoring.
        if (clientKey(read.record->identifier) != wanted)
            continue;
        Scored scored = scoreRecord(file, *read.record, request.group);
        if (scored.administration)
            history.administrations.push_back(std::move(*scored.administration));
        else
            history.leftOut.push_back({file, std::move(scored.reason)});
    }
    if (request.progress && !history.cancelled)
        request.progress(history.filesRead, files.size());
    // The administrations are ordered and numbered even after a cancel, so a partial history is
    // still in order.
    orderAdministrations(history.administrations);
    return history;
}

} // namespace obrix::history
