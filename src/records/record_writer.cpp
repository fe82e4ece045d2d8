/*
 * Turns a ClientRecord into one line of the record file and lists the characters of its text that
 * the code page cannot hold. Every text field passes through appendQuoted, which converts it with
 * utf8ToAnsi before quoting.
 */
#include "records/ansi_code_page.h"
#include "records/record_format.h"

namespace obrix::records {

namespace {

void appendQuoted(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char byte : utf8ToAnsi(utf8)) {
        // A double quote is written twice so that the reader can tell it from the closing one.
        if (byte == '"')
            out += '"';
        out += byte;
    }
    out += '"';
}

} // namespace

// Identifier a"b with items x and y gives "a""b",#<formatIsoDate text>#,"x","y" followed by CR LF.
std::string encodeRecord(const ClientRecord& record) {
    std::string out;
    appendQuoted(out, record.identifier);
    out += ",#";
    out += formatIsoDate(record.date);
    out += '#';
    for (const std::string& item : record.items) {
        out += ',';
        appendQuoted(out, item);
    }
    out += "\r\n";
    return out;
}

std::u32string charactersOutsideRecordFile(const ClientRecord& record) {
    std::u32string missing = charactersOutsideCodePage(record.identifier);
    for (const std::string& item : record.items)
        for (const char32_t character : charactersOutsideCodePage(item))
            if (missing.find(character) == std::u32string::npos)
                missing += character;
    return missing;
}

} // namespace obrix::records
