#pragma once

// Writes the administrations of a survey export as record files into one folder, so that
// clinicians can open them in the window.

#include "records/client_record.h"

#include <filesystem>
#include <string>

namespace obrix::cli {

// "Client 0427 2026-03-14.oci": the identifier (characters that file names cannot hold on
// Windows, and control characters, as "_"; "record" when nothing is left) and the date.
std::string recordFileName(const records::ClientRecord& record);

class RecordOutput {
public:
    explicit RecordOutput(std::filesystem::path folder)
        : folder_(std::move(folder)) {}

    // Writes the record under its name, never over an existing file. An existing file that
    // holds the same record counts as written (the same export run twice); a record with
    // characters a record file cannot store is never written. An empty text on success, else why
    // the record was not written (naming those characters).
    std::string write(const records::ClientRecord& record) const;

private:
    std::filesystem::path folder_;
};

} // namespace obrix::cli
