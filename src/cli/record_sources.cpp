/*
 * Turns each command-line PATH into RecordSource entries, appended in the order the PATHs are
 * given. "-" becomes standard input. Anything that fs::status does not report as a directory,
 * including a PATH whose status fails, becomes a File, or a SurveyTable when its name ends in
 * .csv. A directory is expanded through records::listRecordFiles: its unlisted folders come first,
 * as Problems, and then its record files.
 */
#include "cli/record_sources.h"

#include "cli/survey_file.h"
#include "records/record_folder.h"
#include "records/utf8_path.h"

namespace obrix::cli {

namespace fs = std::filesystem;

namespace {

using Kind = RecordSource::Kind;

RecordSource problem(const fs::path& path, const std::error_code& error) {
    return {Kind::Problem, path, error.message()};
}

} // namespace

std::vector<RecordSource> collectRecordSources(const std::vector<std::string>& paths,
                                               bool recursive) {
    std::vector<RecordSource> sources;
    for (const std::string& text : paths) {
        if (text == "-") {
            sources.push_back({Kind::StandardInput, text, {}});
            continue;
        }
        const fs::path path = records::utf8Path(text);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error || !fs::is_directory(status)) {
            // A missing file or the system's problem with it is reported by reading it.
            const bool survey = isSurveyFileName(records::utf8String(path.filename()));
            sources.push_back({survey ? Kind::SurveyTable : Kind::File, path, {}});
            continue;
        }
        records::RecordFolderListing listing = records::listRecordFiles(path, recursive);
        for (const auto& [folder, reason] : listing.unlisted)
            sources.push_back(problem(folder, reason));
        // This only fires when both lists are empty. A folder whose subfolder could not be listed
        // already has a Problem, so it does not get a second one.
        if (listing.files.empty() && listing.unlisted.empty())
            sources.push_back({Kind::Problem, path, std::string(kNoRecordFiles)});
        for (fs::path& file : listing.files)
            sources.push_back({Kind::File, std::move(file), {}});
    }
    return sources;
}

} // namespace obrix::cli
