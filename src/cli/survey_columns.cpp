/*
 * Finds the header columns that hold the 18 items, the identifier and the date. Every header cell
 * that parses as a prefix plus an item number from 1 to 18 is grouped under its normalised prefix.
 * The chosen prefix is the one named on the command line, or else the only prefix whose 18 items
 * each appear in exactly one column. When that fails, describe and numberList build a message
 * naming the missing and doubled items. The identifier and date columns are then matched by name,
 * ignoring letter case and surrounding blanks and tabs.
 */
#include "cli/survey_columns.h"

#include <algorithm>
#include <map>
#include <optional>

namespace obrix::cli {

namespace {

constexpr std::size_t kItems = scoring::kItemCount;

// Only ASCII letters fold, so the bytes of non-ASCII UTF-8 names pass through unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lower-case letters and digits only: "OCI-R_" and "ocir" are the same prefix.
std::string normalisedPrefix(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (isDigit(c) || (lower(c) >= 'a' && lower(c) <= 'z'))
            out += lower(c);
    return out;
}

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// " Date " and "DATE" match. Because std::equal is given both ranges, names whose trimmed lengths
// differ never match.
bool sameName(std::string_view a, std::string_view b) {
    const std::string x = trimmed(a);
    const std::string y = trimmed(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char p, char q) { return lower(p) == lower(q); });
}

// A column name as prefix and item number: the last run of digits (after any closing
// brackets, as in LimeSurvey's "OCIR[SQ001]") is the number.
struct NumberedName {
    std::string prefix;
    int number;
};
// For "OCIR[SQ001]", the closing bracket is stripped, the digits "001" give 1, and "OCIR[SQ"
// normalises to the prefix "ocirsq".
std::optional<NumberedName> numberedName(std::string_view name) {
    const std::string whole = trimmed(name);
    std::string_view text = whole;
    while (!text.empty() && (text.back() == ']' || text.back() == ')'))
        text.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[text.size() - 1 - digits]))
        ++digits;
    // A name without trailing digits, or with more than three, gives no number, so std::stoi only
    // ever sees one to three digits.
    if (digits == 0 || digits > 3)
        return std::nullopt;
    const std::string_view number = text.substr(text.size() - digits);
    return NumberedName{normalisedPrefix(text.substr(0, text.size() - digits)),
                        std::stoi(std::string(number))};
}

// The columns of one prefix by item number; several columns of one number are all kept, to be
// named as a problem.
using ItemColumns = std::array<std::vector<std::size_t>, kItems>;

// Counts the item numbers that have at least one column; a doubled item counts once.
std::size_t itemsFound(const ItemColumns& columns) {
    return static_cast<std::size_t>(std::count_if(
        columns.begin(), columns.end(), [](const auto& found) { return !found.empty(); }));
}

// Every item needs exactly one column, so a doubled item makes the prefix incomplete even when all
// 18 numbers are present.
bool complete(const ItemColumns& columns) {
    return std::all_of(columns.begin(), columns.end(),
                       [](const auto& found) { return found.size() == 1; });
}

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// "2, 6-18": the item numbers for which has(index) holds, runs shortened.
template <typename Test> std::string numberList(Test has) {
    std::string text;
    for (std::size_t index = 0; index < kItems; ++index) {
        // A run starts only where has(index) holds and has(index - 1) does not. For example, has
        // true at index 1 and at indices 5 to 17 gives "2, 6-18".
        if (!has(index) || (index > 0 && has(index - 1)))
            continue;
        std::size_t last = index;
        while (last + 1 < kItems && has(last + 1))
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(index + 1);
        if (last > index)
            text += "-" + std::to_string(last + 1);
    }
    return text;
}

// What a prefix's columns give, and which items are missing or given twice.
std::string describe(const std::string& prefix, const ItemColumns& columns,
                     const std::vector<std::string>& header) {
    // Callers pass only prefixes found in byPrefix, and each of them got at least one column, so
    // firstFound is never end().
    const auto firstFound = std::find_if(columns.begin(), columns.end(),
                                         [](const auto& found) { return !found.empty(); });
    std::string text = "prefix " + quoted(prefix) + " (as in " +
                       quoted(header[firstFound->front()]) + ") gives " +
                       std::to_string(itemsFound(columns)) + " of the 18 items";
    const std::string missing = numberList([&](std::size_t i) { return columns[i].empty(); });
    const std::string doubled = numberList([&](std::size_t i) { return columns[i].size() > 1; });
    if (!missing.empty())
        text += "; missing: " + missing;
    if (!doubled.empty())
        text += "; more than one column for: " + doubled;
    return text;
}

// When the header repeats a name, the first matching column wins.
std::optional<std::size_t> columnNamed(const std::vector<std::string>& header,
                                       std::string_view name) {
    for (std::size_t index = 0; index < header.size(); ++index)
        if (sameName(header[index], name))
            return index;
    return std::nullopt;
}

} // namespace

std::variant<SurveyColumns, std::string> findSurveyColumns(const std::vector<std::string>& header,
                                                           const SurveyColumnNames& names) {
    // std::map keeps the prefixes in byte order, so the ambiguity message lists them in that
    // order.
    std::map<std::string, ItemColumns> byPrefix;
    for (std::size_t index = 0; index < header.size(); ++index) {
        const auto numbered = numberedName(header[index]);
        // Numbers 0 and above 18 (as in "Q19") are dropped. Item n goes to slot n - 1.
        if (numbered && numbered->number >= 1 && numbered->number <= static_cast<int>(kItems))
            byPrefix[numbered->prefix][static_cast<std::size_t>(numbered->number - 1)].push_back(
                index);
    }

    std::string wanted;
    if (!names.itemPrefix.empty()) {
        // The given prefix is normalised the same way, so "OCI-R_" finds the columns grouped under
        // "ocir".
        wanted = normalisedPrefix(names.itemPrefix);
        const auto found = byPrefix.find(wanted);
        if (found == byPrefix.end())
            return "no item columns with the prefix " + quoted(names.itemPrefix) +
                   " (numbered 1 to 18) in the header";
        if (!complete(found->second))
            return "the header does not give 18 item columns: " +
                   describe(wanted, found->second, header);
    } else {
        std::vector<std::string> candidates;
        for (const auto& [prefix, columns] : byPrefix)
            if (complete(columns))
                candidates.push_back(prefix);
        // When several prefixes are complete, the function refuses to guess and asks for
        // --item-columns.
        if (candidates.size() > 1) {
            std::string list;
            for (const std::string& prefix : candidates)
                list += (list.empty() ? "" : ", ") + quoted(prefix);
            return "the header gives more than one set of 18 item columns (prefixes " + list +
                   "); choose one with --item-columns";
        }
        if (candidates.empty()) {
            // Name the prefix that came closest, so that a renamed or missing column shows.
            const auto best = std::max_element(
                byPrefix.begin(), byPrefix.end(), [](const auto& a, const auto& b) {
                    return itemsFound(a.second) < itemsFound(b.second);
                });
            // A semicolon-separated header read with commas arrives as a single cell that contains
            // semicolons.
            if (header.size() == 1 && header.front().find(';') != std::string::npos)
                return "the header does not give 18 item columns: it has one column only; if "
                       "its fields are separated by semicolons, give --separator ';'";
            // A best prefix with fewer than two items is not described; the message gives the
            // column count and the first header cell instead.
            if (best == byPrefix.end() || itemsFound(best->second) < 2)
                return "the header does not give 18 item columns: no columns numbered 1 to 18 "
                       "with a common prefix among its " +
                       std::to_string(header.size()) + " columns (first: " +
                       quoted(header.empty() ? std::string() : header.front()) + ")";
            return "the header does not give 18 item columns: " +
                   describe(best->first, best->second, header);
        }
        wanted = candidates.front();
    }

    SurveyColumns columns;
    // wanted is always a key already in byPrefix here, so operator[] inserts nothing.
    const ItemColumns& items = byPrefix[wanted];
    for (std::size_t index = 0; index < kItems; ++index)
        columns.items[index] = items[index].front();

    // Without --id-column, identifier keeps its default of 0, the first column.
    if (!names.identifier.empty()) {
        const auto found = columnNamed(header, names.identifier);
        if (!found)
            return "no column named " + quoted(names.identifier) + " for the identifier";
        columns.identifier = *found;
    }
    std::optional<std::size_t> date;
    if (!names.date.empty()) {
        date = columnNamed(header, names.date);
        if (!date)
            return "no column named " + quoted(names.date) + " for the date of the test";
    } else {
        // "date" is looked up before "RecordedDate". Finding neither is an error rather than a
        // silent default.
        date = columnNamed(header, "date");
        if (!date)
            date = columnNamed(header, "RecordedDate");
        if (!date)
            return "no column for the date of the test (name it with --date-column)";
    }
    columns.date = *date;
    return columns;
}

} // namespace obrix::cli
