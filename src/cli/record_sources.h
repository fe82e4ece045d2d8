#pragma once

// Turns the PATHs of the command line into the list of records to score, in output order.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace obrix::cli {

inline constexpr std::string_view kNoRecordFiles = "no record files (*.oci) found";

struct RecordSource {
    enum class Kind {
        File,          // a record file to read
        StandardInput, // "-"
        SurveyTable,   // a survey export (a PATH ending in .csv): one record per row
        Problem,       // a PATH or folder that gave no record to read: error says why
    };
    Kind kind = Kind::File;
    std::filesystem::path path;
    std::string error; // the system's description, for Problem

    friend bool operator==(const RecordSource&, const RecordSource&) = default;
};

// The records for the PATHs, in the order given. A file is taken as it is, whatever its name.
// A folder gives its record files as records::listRecordFiles lists them. A folder
// that cannot be listed becomes a Problem in its place and the rest carries on; a folder PATH
// that lists fine but holds no record file (with recursive, in none of its subfolders either)
// becomes a Problem with kNoRecordFiles, so a mistyped folder is not taken for an empty success.
// A PATH that does not exist is taken as a file, whose reading then fails. A PATH that is no
// folder and whose name ends in ".csv" (in any letter case) is a SurveyTable.
std::vector<RecordSource> collectRecordSources(const std::vector<std::string>& paths,
                                               bool recursive);

} // namespace obrix::cli
