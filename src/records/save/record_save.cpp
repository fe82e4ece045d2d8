#include "records/save/record_save.h"

#include "records/record_file.h"
#include "records/record_format.h"
#include "records/save/file_replace.h"

namespace obrix::records {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInvalidDate = "The date of the test is not a valid date";
constexpr std::string_view kOutsideCodePage =
    "The record holds characters that a record file cannot store";

// The system's own limit on links in a row; a longer chain (or a loop) is left for the file
// calls to report.
constexpr int kMaxLinks = 40;

// Saving through a symbolic link replaces the file it points to, not the link, and creates that
// file when it does not exist yet.
fs::path resolveLink(const fs::path& path) {
    std::error_code error;
    fs::path target = path;
    int links = 0;
    for (; links < kMaxLinks && fs::is_symlink(fs::symlink_status(target, error)); ++links) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    if (links == 0)
        return path;
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

} // namespace

SaveResult saveRecordFile(const fs::path& path, const ClientRecord& record) {
    // A date outside the calendar would be saved as a file that cannot be opened again.
    if (!isValidDate(record.date))
        return {std::string(kInvalidDate)};
    // Written as "?", such characters would change the identifier and merge clients.
    if (!charactersOutsideRecordFile(record).empty())
        return {std::string(kOutsideCodePage)};
    const fs::path target = resolveLink(path);
    // Checked first, so that a named pipe or device chosen by mistake is never opened.
    if (std::string problem = plainFileProblem(target, true); !problem.empty())
        return {std::move(problem)};
    return replaceFileContents(target, encodeRecord(record));
}

std::string writeRecordFile(const fs::path& path, const ClientRecord& record) {
    return saveRecordFile(path, record).failure;
}

std::optional<fs::path> findInterruptedSave(const fs::path& path) {
    return interruptedSaveCopy(resolveLink(path));
}

std::string restoreInterruptedSave(const fs::path& path, const fs::path& copy) {
    return restoreSaveCopy(resolveLink(path), copy);
}

} // namespace obrix::records
