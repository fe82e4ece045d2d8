#pragma once

// Writing a record to a new file, never over an existing one: for records made in bulk (from
// a survey export), where a name already taken means a record that is already there.

#include "records/client_record.h"

#include <filesystem>
#include <string>

namespace obrix::records {

enum class NewFileResult { Written, Exists, Failed };

// Creates the file at path (failing when it exists, checked and created in one step) and
// writes the record's bytes to it. On Failed, error holds the system's description and no file
// is left behind. New files give others nothing: owner and group as the umask allows.
NewFileResult writeNewRecordFile(const std::filesystem::path& path, const ClientRecord& record,
                                 std::string& error);

} // namespace obrix::records
