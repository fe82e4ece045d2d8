/*
 * Finds the record files of a folder, and optionally of its subfolders, by the name rule and a
 * regular-file check. Folders that cannot be listed are collected with their error codes instead
 * of throwing, and the paths are sorted at the end.
 */
#include "records/record_folder.h"

#include "records/utf8_path.h"

#include <algorithm>

namespace obrix::records {

namespace fs = std::filesystem;

namespace {

void listInto(const fs::path& folder, bool recursive, RecordFolderListing& listing) {
    std::error_code error;
    // An error from opening or advancing stops this folder's walk. Files found so far stay, and
    // the folder is added to unlisted.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = utf8String(entry->path().filename());
        // A failed type query counts as false, so the entry is skipped silently.
        std::error_code typeError;
        if (recursive && entry->is_directory(typeError) && !entry->is_symlink(typeError)) {
            if (!name.starts_with('.'))
                listInto(entry->path(), recursive, listing);
            continue;
        }
        if (isRecordFileName(name) && entry->is_regular_file(typeError))
            listing.files.push_back(entry->path());
    }
    if (error)
        listing.unlisted.emplace_back(folder, error);
}

} // namespace

// E.g. "a.OCI" passes, while ".oci" (too short) and ".a.oci" (hidden) do not.
bool isRecordFileName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".oci";
    if (fileName.size() <= kExtension.size() || fileName.starts_with('.'))
        return false;
    const std::string_view extension = fileName.substr(fileName.size() - kExtension.size());
    return std::equal(extension.begin(), extension.end(), kExtension.begin(), [](char a, char b) {
        // Only ASCII letters are folded.
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

RecordFolderListing listRecordFiles(const fs::path& folder, bool recursive) {
    RecordFolderListing listing;
    listInto(folder, recursive, listing);
    std::sort(listing.files.begin(), listing.files.end());
    return listing;
}

} // namespace obrix::records
