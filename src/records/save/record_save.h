#pragma once

// Saving record files on disk. Lives beside the Qt-free core in its own library, because it
// needs the platform's file calls that the reader and obrix-score do without.

#include "records/client_record.h"

#include <filesystem>
#include <optional>
#include <string>

namespace obrix::records {

// What a save did.
struct SaveResult {
    // Empty when the file holds the new record; otherwise the description of the failure, and
    // the previous file is as it was.
    std::string failure = {};
    // When the new record is in place but its folder could not be synced to the disk, so that a
    // crash of the machine might still bring back the previous file: the system's description.
    std::string unsynced = {};
};

// Saves the record at path, replacing any file there.
//
// The new record replaces the old one in one step (readers see one or the other, whole), and
// keeps its group, mode, extended attributes and access control lists; its owner too where the
// process may give it (else the saver becomes the owner). A symbolic link is followed to the
// file it points to. A file with a second hard link, or a writable one in a folder the user may
// not write, is written in place after a copy of it is kept (see findInterruptedSave). A save
// that fails (full disk, missing folder, read-only file) leaves the previous file exactly as it
// was. A new file is created with nothing for others: owner and group as the umask allows, or,
// in a folder with a default access control list, as that list gives. A record holding
// characters its file cannot store (charactersOutsideRecordFile) is refused.
SaveResult saveRecordFile(const std::filesystem::path& path, const ClientRecord& record);

// The same, giving only the failure: an empty string when the file holds the new record.
std::string writeRecordFile(const std::filesystem::path& path, const ClientRecord& record);

// The copy kept by an in-place save of the record at path that was interrupted, to offer back
// while the record cannot be read; nothing when there is none. A copy of no use any more (the
// record reads whole: that save or a later one completed) is removed.
std::optional<std::filesystem::path> findInterruptedSave(const std::filesystem::path& path);

// Puts the copy's contents back into the record and removes the copy. Returns an empty string
// on success, otherwise the system's description of the failure.
std::string restoreInterruptedSave(const std::filesystem::path& path,
                                   const std::filesystem::path& copy);

} // namespace obrix::records
