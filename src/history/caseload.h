#pragma once

// The caseload: every client of a set of records at a glance, one row per client, grouped as the
// client history groups them, with where the client stands at the last administration, the
// Total's change and reliable change from the first and from the previous one, how long ago the
// last administration was and whether the client needs attention. Qt-free: the caseload window
// and obrix-score --caseload share it.

#include "history/client_history.h"
#include "records/calendar_date.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace obrix::history {

// A client whose last administration is more than this many days ago is overdue.
inline constexpr int kDefaultOverdueDays = 28;

// Why a row needs attention, in the order the reasons are listed.
enum class AttentionReason { Deteriorated, Overdue };

struct CaseloadRow {
    std::string identifier; // blanks at both ends taken off
    int administrations = 0;
    records::CalendarDate firstDate;
    records::CalendarDate lastDate;
    std::filesystem::path lastFile; // the last administration's record file
    int lastTotal = 0;
    const SeverityBand* lastSeverity = nullptr;
    SplitScores lastSplit;
    // Empty for a client with one administration.
    std::optional<int> totalChangeFromFirst;
    std::optional<int> totalChangeFromPrevious;
    std::optional<ReliableChange> totalReliableChangeFromFirst;
    std::optional<ReliableChange> totalReliableChangeFromPrevious;
    std::optional<bool> recovered;
    int daysSinceLast = 0; // negative when the last date of test lies after "today"
    bool overdue = false;

    bool lastTotalAtOrAboveCutoff() const { return lastTotal >= kClinicalCutoff; }
    // A reliable deterioration from the first or from the previous administration.
    bool deteriorated() const;
    std::vector<AttentionReason> attention() const;
    bool needsAttention() const { return deteriorated() || overdue; }
};

// The severity range a Total falls in.
const SeverityBand& severityBand(int total);

// Days from one date to a later one (negative when it is earlier).
int daysBetween(const records::CalendarDate& from, const records::CalendarDate& to);

// Takes the scored administrations of many clients one at a time and keeps of each client only
// what its row needs (the first administration and the last two), so that a folder of any size
// costs memory by the number of clients.
class Caseload {
public:
    void add(Administration administration);

    std::size_t clientCount() const { return clients_.size(); }

    // The rows as of the given day: those needing attention first, then the others; within each
    // part the longest since the last administration first, then by identifier (byte order).
    std::vector<CaseloadRow> rows(const records::CalendarDate& asOf, int overdueDays) const;

private:
    struct Client {
        int administrations = 0;
        // In the history's order: every administration while there are at most three, then the
        // first, the one before the last and the last.
        std::vector<Administration> kept;
    };
    std::vector<Client> clients_;
    std::unordered_map<std::string, std::size_t> indexOfClient_;
};

struct CaseloadRequest {
    std::filesystem::path folder;
    bool recursive = false; // also the subfolders (not hidden ones, no links to folders)
    // Told how many files are done of how many after each one; returning false stops the read.
    std::function<bool(std::size_t done, std::size_t total)> progress;
};

struct CaseloadRead {
    Caseload caseload;
    std::vector<LeftOut> leftOut; // files (and folders) that gave no administration, and why
    std::size_t filesRead = 0;
    bool cancelled = false;
};

// Reads and scores every record file of the folder (and, on request, of its subfolders) as the
// client history does. A file that cannot be read or scored is left out with its reason, and so
// is a folder that cannot be listed.
CaseloadRead readCaseload(const CaseloadRequest& request);

} // namespace obrix::history
