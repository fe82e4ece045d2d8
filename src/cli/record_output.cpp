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

void appendUtf8(std::string& out, char32_t character) {
    const auto byte = [&](char32_t bits) {
        out += static_cast<char>(bits);
    };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// "Ł (U+0141), Ż (U+017B)": each character with its code point, which still names it where
// the terminal's font lacks it or it does not show at all (a zero-width space).
std::string listCharacters(const std::u32string& characters) {
    std::string list;
    for (const char32_t character : characters) {
        if (!list.empty())
            list += ", ";
        appendUtf8(list, character);
        std::string digits;
        for (char32_t rest = character; rest != 0 || digits.size() < 4; rest >>= 4)
            digits.insert(digits.begin(), "0123456789ABCDEF"[rest & 0xF]);
        list += " (U+" + digits + ")";
    }
    return list;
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
    // Written as "?", such characters would change the identifier, and the client history would
    // take two clients for one.
    if (const std::u32string missing = records::charactersOutsideRecordFile(record);
        !missing.empty())
        return "record not written, because a record file cannot store these characters: " +
               listCharacters(missing);
    const std::string name = recordFileName(record);
    const std::filesystem::path path = folder_ / records::utf8Path(name);
    std::string error;
    switch (records::writeNewRecordFile(path, record, error)) {
    case records::NewFileResult::Written:
        return {};
    case records::NewFileResult::Exists: {
        // Compared as the record reads back from a file, as the existing one was read.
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
