#include "cli/record_output.h"

#include "records/calendar_date.h"
#include "records/record_file.h"
#include "records/save/new_record_file.h"
#include "records/utf8_path.h"
#include "records/utf8_sequence.h"

#include <string_view>

namespace obrix::cli {

namespace {

// Names stay well below the 255 bytes most file systems allow.
constexpr std::size_t kIdentifierBytes = 120;

bool forbiddenInName(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("<>:\"/\\|?*").find(static_cast<char>(byte)) != std::string_view::npos;
}

} // namespace

std::string recordFileName(const records::ClientRecord& record) {
    std::string name;
    std::string_view text = record.identifier;
    while (!text.empty()) {
        std::size_t length = 0;
        records::decodeUtf8(text, length);
        if (length == 0 || (length == 1 && forbiddenInName(static_cast<unsigned char>(text[0])))) {
            name += '_';
            length = length == 0 ? 1 : length;
        } else {
            if (name.size() + length > kIdentifierBytes)
                break;
            name += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    // No blanks or periods at the ends (Windows drops them), and no hidden file.
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    while (!name.empty() && (name.front() == ' ' || name.front() == '.'))
        name.erase(0, 1);
    if (name.empty())
        name = "record";
    return name + " " + records::formatIsoDate(record.date) + ".oci";
}

std::string RecordOutput::write(const records::ClientRecord& record) const {
    const std::string name = recordFileName(record);
    const std::filesystem::path path = folder_ / records::utf8Path(name);
    std::string error;
    switch (records::writeNewRecordFile(path, record, error)) {
    case records::NewFileResult::Written:
        return {};
    case records::NewFileResult::Exists: {
        // The record as it reads back from the file: an identifier outside the code page has
        // become "?" in both.
        const records::ReadResult existing = records::readRecordFile(path);
        const records::ReadResult written = records::decodeRecord(records::encodeRecord(record));
        if (existing.ok() && written.ok() && *existing.record == *written.record)
            return {};
        return "record not written: \"" + name + "\" exists and holds another record";
    }
    case records::NewFileResult::Failed:
        break;
    }
    return "record not written to \"" + name + "\": " + error;
}

} // namespace obrix::cli
