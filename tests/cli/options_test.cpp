// The command line: what is accepted, what it means, and what is refused as a usage error.
#include "cli/options.h"
#include "export/history_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using namespace obrix::cli;
using obrix::scoring::ComparisonGroup;

namespace {

// The views point into arguments, which lives until parsing is done.
ParsedCommandLine parse(const std::vector<std::string>& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return parseCommandLine(views);
}

// One accepted command line and the options it must give. name also names the generated test.
struct AcceptedCase {
    const char* name;
    std::vector<std::string> arguments;
    ComparisonGroup group;
    OutputFormat format;
    std::string separator;
    bool recursive;
    std::vector<std::string> paths;
};

// Lets googletest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const AcceptedCase& c) {
    return out << c.name;
}

class AcceptedCommandLine : public ::testing::TestWithParam<AcceptedCase> {};

// The result must be Options, not help, version or a usage error.
TEST_P(AcceptedCommandLine, GivesTheseOptions) {
    const AcceptedCase& c = GetParam();
    const ParsedCommandLine parsed = parse(c.arguments);
    const Options* options = std::get_if<Options>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->group, c.group);
    EXPECT_EQ(options->format, c.format);
    EXPECT_EQ(options->decimalSeparator, c.separator);
    EXPECT_EQ(options->recursive, c.recursive);
    EXPECT_EQ(options->paths, c.paths);
}

constexpr auto kGeneral = ComparisonGroup::GeneralPopulation;
constexpr auto kOcd = ComparisonGroup::Ocd;

// Defaults are the general group, table format, a point as separator and no recursion. Options may
// come after paths, and the last of a repeated option counts. A separator of several bytes is
// accepted as one character. After -- every argument is a path, even - and option names.
INSTANTIATE_TEST_SUITE_P(
    Options, AcceptedCommandLine,
    ::testing::Values(
        AcceptedCase{"Defaults", {"a.oci"}, kGeneral, OutputFormat::Table, ".", false, {"a.oci"}},
        AcceptedCase{"SeparateValues",
                     {"--group", "ocd", "--format", "csv", "--decimal-separator", ",", "d"},
                     kOcd,
                     OutputFormat::Csv,
                     ",",
                     false,
                     {"d"}},
        AcceptedCase{"ValuesAfterEquals",
                     {"--group=ocd", "--format=json", "--decimal-separator=;", "--recursive", "d"},
                     kOcd,
                     OutputFormat::Json,
                     ";",
                     true,
                     {"d"}},
        AcceptedCase{"OptionsAfterPaths",
                     {"a.oci", "-r", "b", "--format", "json"},
                     kGeneral,
                     OutputFormat::Json,
                     ".",
                     true,
                     {"a.oci", "b"}},
        AcceptedCase{
            "LastRepeatWins",
            {"--group", "ocd", "--group", "general", "--format=csv", "--format=table", "x"},
            kGeneral,
            OutputFormat::Table,
            ".",
            false,
            {"x"}},
        AcceptedCase{"MultiByteSeparator",
                     {"--decimal-separator", "\xC2\xB7", "x"},
                     kGeneral,
                     OutputFormat::Table,
                     "\xC2\xB7",
                     false,
                     {"x"}},
        AcceptedCase{"StandardInput", {"-"}, kGeneral, OutputFormat::Table, ".", false, {"-"}},
        AcceptedCase{"DoubleDashEndsOptions",
                     {"--", "--group", "-r", "-"},
                     kGeneral,
                     OutputFormat::Table,
                     ".",
                     false,
                     {"--group", "-r", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused command line and its exact message, without the program name or the hint.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLine, IsAUsageError) {
    const RefusedCase& c = GetParam();
    const ParsedCommandLine parsed = parse(c.arguments);
    const UsageError* error = std::get_if<UsageError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, c.message);
    // The message must be one line, since the program prints its name before it and the hint on
    // the next line.
    EXPECT_EQ(error->message.find('\n'), std::string::npos);
}

// A flag given a value counts as unknown. An option's value is the next argument even when it
// looks like an option. A control character in the message is shown escaped, and an incomplete
// UTF-8 byte is not echoed raw. Dates must exist on the calendar, caseload settings need
// --caseload, and - may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedCommandLine,
    ::testing::Values(
        RefusedCase{"NoPaths", {}, "no record file or folder given"},
        RefusedCase{"OnlyOptions", {"--format", "csv"}, "no record file or folder given"},
        RefusedCase{"UnknownLongOption", {"--colour", "x"}, "unrecognised option '--colour'"},
        RefusedCase{"UnknownShortOption", {"-x", "a"}, "unrecognised option '-x'"},
        RefusedCase{
            "FlagWithValue", {"--recursive=yes", "a"}, "unrecognised option '--recursive=yes'"},
        RefusedCase{
            "UnknownGroup", {"--group", "OCD", "a"}, "invalid group 'OCD' (use general or ocd)"},
        RefusedCase{"UnknownFormat",
                    {"--format=xml", "a"},
                    "invalid format 'xml' (use table, csv, json or fhir)"},
        RefusedCase{"OptionTakenAsValue",
                    {"--group", "--format", "csv", "a"},
                    "invalid group '--format' (use general or ocd)"},
        RefusedCase{"MissingValue", {"a", "--format"}, "option '--format' needs a value"},
        RefusedCase{"EmptySeparator",
                    {"--decimal-separator=", "a"},
                    "invalid decimal separator '' (use one character that is not a digit, a "
                    "sign or a control character)"},
        RefusedCase{"LongSeparator",
                    {"--decimal-separator", "..", "a"},
                    "invalid decimal separator '..' (use one character that is not a digit, a "
                    "sign or a control character)"},
        RefusedCase{"DigitSeparator",
                    {"--decimal-separator", "5", "a"},
                    "invalid decimal separator '5' (use one character that is not a digit, a "
                    "sign or a control character)"},
        RefusedCase{"MinusSeparator",
                    {"--decimal-separator=-", "a"},
                    "invalid decimal separator '-' (use one character that is not a digit, a "
                    "sign or a control character)"},
        RefusedCase{"ControlSeparator",
                    {"--decimal-separator", "\t", "a"},
                    "invalid decimal separator '\\x09' (use one character that is not a digit, "
                    "a sign or a control character)"},
        RefusedCase{"BrokenUtf8Separator",
                    {"--decimal-separator", "\xC2", "a"},
                    "invalid decimal separator '\xEF\xBF\xBD' (use one character that is not a "
                    "digit, a sign or a control character)"},
        RefusedCase{"EmptyPath", {""}, "an empty PATH was given"},
        RefusedCase{"NoSuchDay",
                    {"--caseload", "--as-of", "2026-02-30", "a"},
                    "invalid date '2026-02-30' (use yyyy-mm-dd)"},
        RefusedCase{"NegativeDays",
                    {"--caseload", "--overdue-days=-1", "a"},
                    "invalid number of days '-1' (use a whole number, 0 or more)"},
        RefusedCase{"DaysWithUnit",
                    {"--caseload", "--overdue-days", "28d", "a"},
                    "invalid number of days '28d' (use a whole number, 0 or more)"},
        RefusedCase{"AsOfWithoutCaseload",
                    {"--as-of", "2026-03-01", "a"},
                    "--as-of and --overdue-days need --caseload"},
        RefusedCase{"HistoryAndCaseload",
                    {"--history", "--caseload", "a"},
                    "--history and --caseload cannot be used together"},
        RefusedCase{
            "StandardInputTwice", {"-", "a", "-"}, "standard input (-) can be read only once"}),
    [](const auto& info) { return std::string(info.param.name); });

// Help and version are chosen even after paths and other options; -h is the short form of --help.
TEST(InformationOptions, WinOverEverythingBeforeThem) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"a.oci", "--format", "csv", "-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parse({"--version"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parse({"--group=ocd", "--version", "x"})));
    // After "--" they are paths.
    EXPECT_TRUE(std::holds_alternative<Options>(parse({"--", "--help"})));
}

// The help text must mention every option, the exit status section and every history column key.
TEST(InformationOptions, TextsNameTheProgramAndEveryOption) {
    EXPECT_TRUE(versionText().starts_with("obrix-score (Obrix) "));
    EXPECT_TRUE(versionText().ends_with("\n"));
    for (const char* option :
         {"--group", "--format", "--decimal-separator", "--recursive", "--history", "--caseload",
          "--as-of", "--overdue-days", "--help", "--version", "Exit status"})
        EXPECT_NE(helpText().find(option), std::string_view::npos) << option;
    // Every history column, with no line wider than a terminal.
    for (const auto& column : obrix::exporting::historyColumns())
        EXPECT_NE(helpText().find(column.key), std::string_view::npos) << column.key;
    // Walks the help text line by line. Lengths are counted in bytes, so no line may be longer
    // than 80 bytes.
    for (std::string_view rest = helpText(); !rest.empty();) {
        // The last line may lack a newline; find then gives npos and the line runs to the end of
        // the text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        EXPECT_LE(end, 80u) << rest.substr(0, end);
        // min keeps the prefix removal within the text when the last line has no newline.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

} // namespace
