/*
 * Turns the argument list into Options, or into a request for the help or the version, or into a
 * usage error, and builds the help text. parseCommandLine walks the arguments once: flags set
 * booleans, names that takesValue accepts go through applyValue, and anything else becomes a path.
 * The checks that combine options run only after the whole list is read, so the order of options
 * does not matter. applyValue returns a one-line message on a bad value, which parseCommandLine
 * wraps in UsageError. The help text is built once, with the --history columns filled in from the
 * export table.
 */
#include "cli/options.h"

#include "export/history_columns.h"
#include "export/text_escaping.h"
#include "records/utf8_sequence.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#ifndef OBRIX_VERSION
// Builds that define no version still compile, and --version then prints "unknown".
#define OBRIX_VERSION "unknown"
#endif

namespace obrix::cli {

using exporting::characterCount;
using exporting::visibleText;
using records::wellFormedUtf8;

namespace {

using scoring::ComparisonGroup;

// helpText replaces @HISTORY_COLUMNS@ with the wrapped column list, indented by 28 blanks. That is
// the column where every option's description starts here, so the indent and this layout go
// together.
constexpr std::string_view kHelp =
    R"(Usage: obrix-score [OPTION]... PATH...
Score OCI-R record files (.oci): for each record, the raw score, z-score and
percentile of the six subscales and the total, exactly as the Obrix window
shows them.

A PATH is a record file, a folder (every *.oci file in it, sorted by name;
hidden files are skipped), - for one record read from standard input, or a
survey export whose name ends in .csv: a header row and one row per
administration, the items in 18 columns named by a prefix and the item number
(OCIR_1 ... OCIR_18, ocir1, oci_r_01). Rows are named FILE:ROW, the header
being row 1.

Options:
  --group general|ocd       norms to compare with: the general population
                            sample (default) or the OCD population sample
  --format table|csv|json|fhir
                            output form (default: table); fhir is one HL7
                            FHIR R4 Bundle (JSON): the Questionnaire, and per
                            record a QuestionnaireResponse and an Observation
                            per score
  --decimal-separator C     the character between whole and decimal digits of
                            the scores in table and csv output (default: .);
                            a csv field holding a comma is put in quotes.
                            Json numbers always use a period.
  -r, --recursive           also score the records in subfolders of a folder
      --history             group the records by client (identifier, blanks at
                            both ends ignored), each client's ordered by date of
                            test and then file path, and add the columns
@HISTORY_COLUMNS@
      --caseload            one row per client (grouped as --history groups
                            them): administrations, first and last date, the
                            last Total with its severity and cut-offs, the
                            change and reliable change from the first and the
                            previous administration, recovery, the days since
                            the last administration, overdue and attention;
                            those needing attention first
      --as-of DATE          count the days since the last administration up to
                            DATE (yyyy-mm-dd) instead of today (--caseload)
      --overdue-days N      a client is overdue when the last administration is
                            more than N days ago (default: 28; --caseload)
      --separator C         the field separator of survey exports (default: ,)
      --item-columns PREFIX the prefix of the 18 item columns, when the header
                            has more than one set
      --id-column NAME      the column of the client identifier (default: the
                            first column)
      --date-column NAME    the column of the date of the test, yyyy-mm-dd with
                            or without a time (default: a column named date or
                            RecordedDate)
      --write-records DIR   write every scored row of a survey export to DIR as
                            a record file, named after its identifier and date;
                            existing files are never replaced
  -h, --help                show this help and exit
      --version             show the version and exit

Records that cannot be read or whose items are not all between 0 and 4 are
named on standard error, one line each, and left out of the output; so is a
folder PATH that holds no record file (its subfolders count with --recursive).

Exit status: 0 when every record was scored, 1 when some record was left out
or a folder held none (or the output could not be written), 2 for a wrong
command line or a survey export whose header gives no 18 item columns.
)";

// The option names that take a value.
constexpr std::string_view kGroup = "--group";
constexpr std::string_view kFormat = "--format";
constexpr std::string_view kDecimalSeparator = "--decimal-separator";
constexpr std::string_view kSeparator = "--separator";
constexpr std::string_view kItemColumns = "--item-columns";
constexpr std::string_view kIdColumn = "--id-column";
constexpr std::string_view kDateColumn = "--date-column";
constexpr std::string_view kWriteRecords = "--write-records";
constexpr std::string_view kAsOf = "--as-of";
constexpr std::string_view kOverdueDays = "--overdue-days";

// More than this would only overflow the count of days; no caseload needs a longer interval.
constexpr int kMostOverdueDays = 1'000'000;

// from_chars accepts digits with an optional minus and no plus sign. Trailing text, an empty text,
// an out-of-range value, a negative number and anything above kMostOverdueDays all give nothing.
// For example, "28" gives 28, while "28d", "+5" and "-1" give nothing.
std::optional<int> parseDays(std::string_view text) {
    int days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (error != std::errc() || end != text.data() + text.size() || days < 0 ||
        days > kMostOverdueDays)
        return std::nullopt;
    return days;
}

// Matching is exact and case-sensitive: "OCD" is refused.
std::optional<ComparisonGroup> parseGroup(std::string_view text) {
    if (text == "general")
        return ComparisonGroup::GeneralPopulation;
    if (text == "ocd")
        return ComparisonGroup::Ocd;
    return std::nullopt;
}

std::optional<OutputFormat> parseFormat(std::string_view text) {
    if (text == "table")
        return OutputFormat::Table;
    if (text == "csv")
        return OutputFormat::Csv;
    if (text == "json")
        return OutputFormat::Json;
    if (text == "fhir")
        return OutputFormat::Fhir;
    return std::nullopt;
}

// One printable character that cannot be mistaken for part of a number.
bool acceptableSeparator(std::string_view text) {
    // The text must be well-formed UTF-8 holding exactly one character, so a multi-byte character
    // is accepted. The digit and sign test looks only at the first byte, which for a multi-byte
    // character is never an ASCII digit or sign.
    if (text.empty() || wellFormedUtf8(text) != text || characterCount(text) != 1)
        return false;
    if (visibleText(text) != text) // a control character
        return false;
    const char c = text.front();
    return !(c >= '0' && c <= '9') && c != '-' && c != '+';
}

// words on lines of at most width characters, each indented by indent blanks.
std::string wrapped(std::string_view words, std::size_t indent, std::size_t width) {
    // A word goes to a new line when it would pass width, unless the line holds no word yet; so an
    // overlong word stands alone. For example, with a line at 75 characters and a 6-letter word,
    // 75 + 1 + 6 = 82 > 80, so the word starts the next line.
    std::string text;
    std::string line(indent, ' ');
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, end);
        // Drops the word and the blank after it. The min keeps the last word, where end equals the
        // size, from going past the end. Two blanks in a row give an empty word.
        words.remove_prefix(std::min(end + 1, words.size()));
        if (line.size() > indent && line.size() + 1 + word.size() > width) {
            text += line + '\n';
            line.assign(indent, ' ');
        }
        if (line.size() > indent)
            line += ' ';
        line += word;
    }
    // The last line gets no newline of its own; in kHelp a line break already follows the
    // placeholder.
    return text + line;
}

std::string quoted(std::string_view text) {
    // Values in messages are made well-formed UTF-8, have control characters made visible, and are
    // put in single quotes.
    return "'" + visibleText(wellFormedUtf8(text)) + "'";
}

// Applies the value of one of the options that take a value; a usage error message on failure.
std::optional<std::string> applyValue(Options& options, std::string_view name,
                                      std::string_view value) {
    if (name == kGroup) {
        const auto group = parseGroup(value);
        if (!group)
            return "invalid group " + quoted(value) + " (use general or ocd)";
        options.group = *group;
    } else if (name == kFormat) {
        const auto format = parseFormat(value);
        if (!format)
            return "invalid format " + quoted(value) + " (use table, csv, json or fhir)";
        options.format = *format;
    } else if (name == kSeparator) {
        // One byte: the separator is looked for byte by byte.
        if (value.size() != 1 || value == "\"" || value == "\r" || value == "\n")
            return "invalid separator " + quoted(value) +
                   " (use one character such as ; other than a double quote or a line break)";
        // CsvRows compares each byte with the separator, and treats double quotes and CR or LF
        // itself, which is why these are refused.
        options.survey.separator = value.front();
    } else if (name == kItemColumns || name == kIdColumn || name == kDateColumn ||
               name == kWriteRecords) {
        // These four refuse an empty value, as in "--id-column=". The message quotes the option's
        // name, since the value shows nothing.
        if (value.empty())
            return "option " + quoted(name) + " needs a value";
        // The last arm covers --write-records, the only other name that reaches this branch.
        std::string& target = name == kItemColumns  ? options.survey.columns.itemPrefix
                              : name == kIdColumn   ? options.survey.columns.identifier
                              : name == kDateColumn ? options.survey.columns.date
                                                    : options.writeRecords;
        target = std::string(value);
    } else if (name == kAsOf) {
        const auto date = records::parseIsoDateTime(value);
        if (!date)
            return "invalid date " + quoted(value) + " (use yyyy-mm-dd)";
        options.asOf = *date;
    } else if (name == kOverdueDays) {
        const auto days = parseDays(value);
        if (!days)
            return "invalid number of days " + quoted(value) + " (use a whole number, 0 or more)";
        options.overdueDays = *days;
    } else {
        if (!acceptableSeparator(value))
            return "invalid decimal separator " + quoted(value) +
                   " (use one character that is not a digit, a sign or a control character)";
        // Kept as a string because the one character may take several bytes.
        options.decimalSeparator = std::string(value);
    }
    return std::nullopt;
}

// This list must match the names applyValue handles. A name missing here is refused as
// unrecognised. A name missing there falls into the decimal-separator branch.
bool takesValue(std::string_view name) {
    return name == kGroup || name == kFormat || name == kDecimalSeparator || name == kAsOf ||
           name == kOverdueDays || name == kSeparator || name == kItemColumns ||
           name == kIdColumn || name == kDateColumn || name == kWriteRecords;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    bool optionsEnded = false;
    int standardInputs = 0;
    bool asOfOrDaysGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // A lone "-" is one byte, so it is not an option and becomes the standard-input path.
        // After "--", every argument is a path, even one starting with '-'.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (argument.empty())
                return UsageError{"an empty PATH was given"};
            // The count goes up only for "-", so the second "-" is refused while other paths pass.
            if (argument == "-" && ++standardInputs > 1)
                return UsageError{"standard input (-) can be read only once"};
            options.paths.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help")
            return ShowHelp{};
        if (argument == "--version")
            return ShowVersion{};
        if (argument == "-r" || argument == "--recursive") {
            options.recursive = true;
            continue;
        }
        if (argument == "--history") {
            options.history = true;
            continue;
        }
        if (argument == "--caseload") {
            options.caseload = true;
            continue;
        }

        // For "--format=csv" the name is "--format" and the value "csv"; without '=', find gives
        // npos and the whole argument is the name. Single-dash options other than -h and -r fail
        // here. So do flags given with a value, such as "--history=1".
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (!argument.starts_with("--") || !takesValue(name))
            return UsageError{"unrecognised option " + quoted(argument)};
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size()) {
            // The next argument is taken even when it starts with '-': "--separator -" sets a
            // hyphen as the separator.
            value = arguments[++index];
        } else {
            return UsageError{"option " + quoted(name) + " needs a value"};
        }
        if (auto problem = applyValue(options, name, value))
            return UsageError{std::move(*problem)};
        // Recorded for any occurrence, so the check after the loop holds whichever comes first,
        // --caseload or these.
        asOfOrDaysGiven = asOfOrDaysGiven || name == kAsOf || name == kOverdueDays;
    }
    if (options.paths.empty())
        return UsageError{"no record file or folder given"};
    // These combined checks run after the loop, so "--caseload ... --format fhir" is refused as
    // well as the other order.
    if (options.history && options.caseload)
        return UsageError{"--history and --caseload cannot be used together"};
    if (options.caseload && options.format == OutputFormat::Fhir)
        return UsageError{"--caseload has no fhir form (use table, csv or json)"};
    // Only values given on the command line are refused; the defaults of asOf and overdueDays are
    // not.
    if (!options.caseload && asOfOrDaysGiven)
        return UsageError{"--as-of and --overdue-days need --caseload"};
    return options;
}

std::string_view helpText() {
    // The --history columns come from the table the output forms write them from.
    static const std::string help = [] {
        std::string words;
        const auto& columns = exporting::historyColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            words += columns[i].key;
            if (!columns[i].note.empty())
                words += " (" + columns[i].note + ")";
            // Separators give "a, b and c": ", " after all but the last two columns, " and " after
            // the next-to-last, nothing after the last. With three columns, i = 0 gets ", ", i = 1
            // gets " and ", and i = 2 gets nothing.
            words += i + 2 < columns.size() ? ", " : i + 2 == columns.size() ? " and " : "";
        }
        std::string text(kHelp);
        constexpr std::string_view kPlace = "@HISTORY_COLUMNS@";
        // The placeholder appears once in kHelp, and only that occurrence is replaced; lines are
        // wrapped at 80 characters.
        text.replace(text.find(kPlace), kPlace.size(), wrapped(words, 28, 80));
        return text;
    }();
    return help;
}

std::string versionText() {
    return std::string("obrix-score (Obrix) ") + OBRIX_VERSION + "\n";
}

} // namespace obrix::cli
