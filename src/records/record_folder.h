#pragma once

// Which files of a folder are record files: the one rule the client history and obrix-score share.

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace obrix::records {

// True for a name the folder listing takes: "*.oci" in any letter case and not hidden (a name
// beginning with a period).
bool isRecordFileName(std::string_view fileName);

struct RecordFolderListing {
    std::vector<std::filesystem::path> files; // sorted by path
    // Each folder that could not be listed, with the system's reason, in the order met.
    std::vector<std::pair<std::filesystem::path, std::error_code>> unlisted;
};

// The record files of folder that are regular files (or links to one). With recursive, those of
// its subfolders too, hidden subfolders skipped; links to folders are not followed, so a link
// cannot lead the walk in circles. Sorted by path, so each subfolder's files follow its name.
RecordFolderListing listRecordFiles(const std::filesystem::path& folder, bool recursive);

} // namespace obrix::records
