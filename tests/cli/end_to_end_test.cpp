// The built obrix-score run on generated record files, as a user or a script runs it.
#include "records/client_record.h"
#include "records/record_format.h"
#include "scoring/calculation.h"
#include "scoring/number_format.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The test's environment, passed unchanged to the spawned program by posix_spawn.
extern char** environ;

using obrix::cli::testing::TemporaryFolder;
using obrix::records::ClientRecord;
namespace fs = std::filesystem;

namespace {

// status stays -1 when the program could not be started or did not exit normally. out and err hold
// the bytes it wrote.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the CR bytes that the CSV checks split on.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs obrix-score with arguments in folder, standard input from the given bytes, and collects
// both output streams through files (no pipe can fill up and block). output, when given,
// replaces the file that collects standard output.
ProgramRun runProgram(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
                      const std::string& input = {}, fs::path output = {}) {
    // Standard input comes from a file, so its bytes are all there before the program starts.
    // Writing it first also makes the io folder that the output files are opened in.
    const fs::path in = folder.write("io/stdin", input);
    const fs::path out = output.empty() ? folder.path() / "io" / "stdout" : output;
    const fs::path err = folder.path() / "io" / "stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child before the program runs, replacing descriptors 0, 1 and 2.
    // O_TRUNC matters because one test can run the program several times in the same folder, and
    // each run must see only its own output.
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child works in folder, so relative paths such as records resolve there and messages name
    // them as given.
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());

    // argv[0] is the program path, and the test's arguments follow in the order given.
    std::vector<std::string> argv = {OBRIX_SCORE_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // posix_spawn needs a null-terminated array of char pointers. They point into argv, which is
    // not changed again before the spawn.
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    ProgramRun run;
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, OBRIX_SCORE_PROGRAM, &actions, nullptr, pointers.data(), environ);
    // The actions are only needed for the spawn itself, so they are freed whether it succeeded or
    // not.
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    // On failure the run keeps status -1 and empty streams, so the calling test's own checks fail
    // too.
    if (spawned != 0)
        return run;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program ended by a signal reports -1, which no expected status matches.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A caller-given output such as /dev/full is not read back, so out stays empty.
    run.out = output.empty() ? readFile(out) : std::string();
    run.err = readFile(err);
    return run;
}

// A single item fills every item; otherwise items needs an entry for each item index. The date is
// fixed, which is why every expected row shows the same date.
std::string recordBytes(const std::string& identifier, std::vector<std::string> items) {
    ClientRecord record{identifier, {2026, 3, 14}, {}};
    for (std::size_t i = 0; i < record.items.size(); ++i)
        record.items[i] = items.size() == 1 ? items[0] : items[i];
    return obrix::records::encodeRecord(record);
}

// Items 2, with the Washing items (5, 11, 17) 0: one "N/A" among present percentiles.
std::vector<std::string> noWashing() {
    // All 18 items are 2, and the Washing items at zero-based indices 4, 10 and 16 are 0. That
    // gives Washing raw 0 and a Total of 15 × 2 = 30.
    std::vector<std::string> items(18, "2");
    items[4] = items[10] = items[16] = "0";
    return items;
}

// Splits text at each end and drops the end marks. Text after the last end is not returned, and
// the check flags it. Empty text gives no lines.
std::vector<std::string> lines(const std::string& text, const std::string& end = "\n") {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (auto at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    EXPECT_EQ(start, text.size()) << "text does not end with a line end";
    return out;
}

// Usage errors print this line after their message.
const std::string kUsageHint = "Try 'obrix-score --help'.\n";

class ObrixScore : public ::testing::Test {
protected:
    // The fixture holds three records in records/ and a non-record file there that must be
    // skipped. It also holds a fourth record one folder down for --recursive, and a record with
    // empty items outside records/ for the error tests.
    void SetUp() override {
        // The writer stores "Ana Núñez" in the record file's code page (Windows-1252).
        const std::string b = recordBytes("Ana N\xC3\xBA\xC3\xB1"
                                          "ez",
                                          {"2"});
        // Checks that the encoder converted the name, so the table check below proves it is
        // converted back on reading.
        ASSERT_NE(b.find("Ana N\xFA\xF1"
                         "ez"),
                  std::string::npos);
        folder.write("records/b.oci", b);
        folder.write("records/a.oci", recordBytes("Client 0427", {"0"}));
        folder.write("records/c.oci", recordBytes("Clinic A, Room 3", noWashing()));
        folder.write("records/notes.txt", "not a record");
        folder.write("records/sub/d.oci", recordBytes("deep", {"4"}));
        folder.write("bad.oci", recordBytes("bad", {""}));
    }

    TemporaryFolder folder;
};

// Only a, b and c are scored: notes.txt is not a .oci file, and sub/ is not entered without
// --recursive. Each record takes 11 lines with a blank line between blocks, so 3 × 11 + 2 = 35
// lines, with b starting at index 12 and c at 24.
TEST_F(ObrixScore, TableShowsTheWindowTextsInFolderOrder) {
    const ProgramRun run = runProgram(folder, {"records"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 3u * 11 + 2);
    EXPECT_EQ(out[0], "File: records/a.oci");
    EXPECT_EQ(out[1], "Client Name: Client 0427");
    EXPECT_EQ(out[2], "Date of Test: 2026-03-14");
    EXPECT_EQ(out[3], "Reference Sample: General Population Sample");
    // Index 10 is a's Total line, after the file, name, date and reference lines and six scale
    // lines. With every item 0 the percentile is N/A.
    EXPECT_EQ(out[10], "Total:         0   Z Score = -1.7    N/A");
    EXPECT_EQ(out[12], "File: records/b.oci");
    EXPECT_EQ(out[13], "Client Name: Ana N\xC3\xBA\xC3\xB1"
                       "ez");
    // b's Washing line, four lines into its block: three items of 2 give raw 6.
    EXPECT_EQ(out[16], "Washing:       6   Z Score = 1.44    92.45 Percentile");
    EXPECT_EQ(out[24], "File: records/c.oci");
    EXPECT_EQ(out[28], "Washing:       0   Z Score = -0.96   N/A");
}

TEST_F(ObrixScore, CsvAndJsonCarryTheSameFiguresAsTheWindow) {
    // The figures the window computes for c.oci, taken from the shared core.
    obrix::scoring::ItemTexts items;
    const auto mixed = noWashing();
    std::copy(mixed.begin(), mixed.end(), items.begin());
    // The expected Total figures come from the scoring core itself, formatted with the same
    // separator. This test therefore checks that the CSV carries them unchanged instead of fixing
    // their digits here. Index 6 is the seventh scale, the Total.
    const auto window =
        obrix::scoring::calculate(items, obrix::scoring::ComparisonGroup::GeneralPopulation);
    ASSERT_EQ(window.validation, obrix::scoring::ValidationError::None);
    const std::string total = obrix::scoring::formatGeneral(window.scales[6].zScore, ",");
    const std::string totalPercentile =
        obrix::scoring::formatGeneral(*window.scales[6].percentile, ",");

    const ProgramRun csv =
        runProgram(folder, {"--format", "csv", "--decimal-separator", ",", "records/c.oci"});
    EXPECT_EQ(csv.status, 0);
    const auto rows = lines(csv.out, "\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with("file,identifier,date,group,washing_raw,washing_z,"));
    // Cells holding the comma separator are quoted, as is the identifier with its comma. The
    // Washing percentile cell is empty for N/A, and raw Total is 30.
    EXPECT_EQ(rows[1], "records/c.oci,\"Clinic A, Room 3\",2026-03-14,general,0,\"-0,96\",,6,"
                       "\"1,21\",\"88,63\",6,\"0,53\",\"70,01\",6,\"1,15\",\"87,58\",6,\"0,6\","
                       "\"72,42\",6,\"1,9\",\"97,13\",30,\"" +
                           total + "\",\"" + totalPercentile + "\"");

    // With --group=ocd the z scores and percentiles differ from the general ones (Washing z 0.38
    // here, against 1.44 in the table). The JSON numbers keep a point even though the separator is
    // a comma.
    const ProgramRun json = runProgram(
        folder, {"--format=json", "--decimal-separator=,", "--group=ocd", "records/b.oci"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "[\n{\"file\":\"records/b.oci\",\"identifier\":\"Ana N\xC3\xBA\xC3\xB1"
                        "ez\","
                        "\"date\":\"2026-03-14\",\"group\":\"ocd\",\"scales\":{"
                        "\"washing\":{\"raw\":6,\"z\":0.38,\"percentile\":64.91},"
                        "\"checking\":{\"raw\":6,\"z\":0.3,\"percentile\":61.91},"
                        "\"ordering\":{\"raw\":6,\"z\":0.31,\"percentile\":62.17},"
                        "\"obsessing\":{\"raw\":6,\"z\":-0.32,\"percentile\":37.44},"
                        "\"hoarding\":{\"raw\":6,\"z\":0.6,\"percentile\":72.64},"
                        "\"neutralising\":{\"raw\":6,\"z\":0.74,\"percentile\":77.04},"
                        "\"total\":{\"raw\":36,\"z\":0.59,\"percentile\":72.26}}}\n]\n");
}

TEST_F(ObrixScore, BadRecordAmongGoodOnesIsOneErrorLineAndExitOne) {
    // Each unreadable or missing path gives one error line, in argument order. The good records
    // are still written, and the run exits 1.
    const ProgramRun run = runProgram(
        folder, {"--format", "csv", "records/a.oci", "bad.oci", "missing.oci", "records/b.oci"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "bad.oci: All boxes must contain data.\n"
                       "missing.oci: No such file or directory\n");
    const auto rows = lines(run.out, "\r\n");
    // The header plus the two good records.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].starts_with("records/a.oci,Client 0427,"));
    EXPECT_TRUE(rows[2].starts_with("records/b.oci,"));
}

TEST_F(ObrixScore, RecursiveDescendsIntoSubfolders) {
    // Without --recursive the folder gives the header plus three rows. With it, d.oci is added
    // after them, and its items of 4 give Washing raw 12.
    const auto flat = lines(runProgram(folder, {"--format=csv", "records"}).out, "\r\n");
    const ProgramRun run = runProgram(folder, {"--format=csv", "--recursive", "records"});
    EXPECT_EQ(run.status, 0);
    const auto rows = lines(run.out, "\r\n");
    ASSERT_EQ(flat.size(), 4u);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[4].starts_with("records/sub/d.oci,deep,2026-03-14,general,12,3.84,99.99,"));
}

TEST_F(ObrixScore, FolderWithoutRecordsIsNamedAndExitsOne) {
    // The folder has a record only in a subfolder, so without --recursive it has none and is named
    // as an error. a.oci after it is still scored.
    folder.write("clinic/2026-03/old/e.oci", recordBytes("old", {"1"}));
    const ProgramRun run = runProgram(folder, {"clinic/2026-03", "records/a.oci"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "clinic/2026-03: no record files (*.oci) found\n");
    EXPECT_TRUE(run.out.starts_with("File: records/a.oci\n"));
}

TEST_F(ObrixScore, DashReadsOneRecordFromStandardInput) {
    // "-" reads one record from standard input and names it - in the output.
    const ProgramRun run =
        runProgram(folder, {"--format", "json", "-"}, recordBytes("piped", {"2"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("[\n{\"file\":\"-\",\"identifier\":\"piped\","));

    // A record cut off before its items fails with the reader's message under the name -, and
    // nothing is written to standard output.
    const ProgramRun cut = runProgram(folder, {"-"}, "\"piped\",#2026-03-14#,\"1\"");
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, "-: Input past end of file\n");
    EXPECT_EQ(cut.out, "");
}

TEST_F(ObrixScore, UsageErrorsExitTwoWithAHint) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    // Each case includes a path where one is needed, so the message tested is the one for the bad
    // option itself. Every usage error exits 2, writes its message and the hint, and writes no
    // output.
    for (const Case& c :
         {Case{{}, "obrix-score: no record file or folder given\n"},
          Case{{"--format", "xml", "records"},
               "obrix-score: invalid format 'xml' (use table, csv, json or fhir)\n"},
          Case{{"--nonsense", "records"}, "obrix-score: unrecognised option '--nonsense'\n"},
          Case{{"records", "--group"}, "obrix-score: option '--group' needs a value\n"}}) {
        const ProgramRun run = runProgram(folder, c.arguments);
        EXPECT_EQ(run.status, 2) << c.firstLine;
        EXPECT_EQ(run.err, c.firstLine + kUsageHint);
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(ObrixScore, HelpAndVersionGoToStandardOutput) {
    // Help and version are normal results: standard output, exit 0, nothing on the error stream.
    const ProgramRun help = runProgram(folder, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: obrix-score [OPTION]... PATH...\n"));
    EXPECT_EQ(help.err, "");
    const ProgramRun version = runProgram(folder, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("obrix-score (Obrix) "));
}

TEST_F(ObrixScore, FullOutputDeviceIsAFailure) {
    // Writes to /dev/full fail with no space left, and the program must report the failed write
    // and exit 1.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const ProgramRun run = runProgram(folder, {"records"}, {}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "obrix-score: cannot write the output: No space left on device\n");
}

} // namespace

TEST_F(ObrixScore, SurveyExportRowsAreScoredNamedAndWrittenAsRecords) {
    // A survey export with a header of id, date and OCIR_1 to OCIR_18. Row 2 is good and has a
    // time after its date. Row 3 has a line break inside its quoted name and an empty item 5. Row
    // 4 repeats row 2.
    std::string header = "id,date";
    std::string good = "\"Zo\xEB, A\",2026-03-14 09:30";
    std::string empty = "\"two\nlines\",2026-03-15";
    for (int item = 1; item <= 18; ++item) {
        header += ",OCIR_" + std::to_string(item);
        good += ",2";
        empty += item == 5 ? "," : ",1";
    }
    folder.write("survey.CSV", header + "\r\n" + good + "\r\n" + empty + "\r\n" + good + "\r\n");

    // Rows are named by file and line number. Row 3 fails with the empty-box message, rows 2 and 4
    // are scored, and --write-records writes a file named by identifier and date. The time is not
    // kept: the written bytes equal a record of that day with every item 2.
    const ProgramRun first =
        runProgram(folder, {"--format", "csv", "--write-records", "out", "survey.CSV"});
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.err, "survey.CSV:3: All boxes must contain data.\n");
    const auto rows = lines(first.out, "\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].starts_with("survey.CSV:2,\"Zo\xC3\xAB, A\",2026-03-14,general,6,1.44"))
        << rows[1];
    EXPECT_EQ(readFile(folder.path() / "out" / "Zo\xC3\xAB, A 2026-03-14.oci"),
              recordBytes("Zo\xC3\xAB, A", {"2"}));

    // Rows 2 and 4 are one record: the file that is there already counts as written.
    folder.write("survey.CSV", header + "\r\n" + good + "\r\n");
    // out already holds the same record, so writing it again succeeds with exit 0.
    EXPECT_EQ(runProgram(folder, {"--write-records", "out", "survey.CSV"}).status, 0);
    std::string changed = good;
    // Item 18 becomes 3, so the record differs from the file of the same name. The run exits 1 and
    // names the clash.
    changed.back() = '3';
    folder.write("survey.CSV", header + "\r\n" + changed + "\r\n");
    const ProgramRun clash = runProgram(folder, {"--write-records", "out", "survey.CSV"});
    EXPECT_EQ(clash.status, 1);
    EXPECT_EQ(clash.err, "survey.CSV:2: record not written: \"Zo\xC3\xAB, A 2026-03-14.oci\" "
                         "exists and holds another record\n");

    // A name the code page cannot hold is not written with "?" for its letters.
    const std::string polish =
        "\"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82kiewski\"" + good.substr(good.find(",2026"));
    folder.write("survey.CSV", header + "\r\n" + polish + "\r\n");
    // Each character the record code page cannot store is listed with its code point, and the row
    // is still scored. The lossy folder must exist and stay empty, since fs::is_empty throws on a
    // missing path.
    const ProgramRun lossy = runProgram(folder, {"--write-records", "lossy", "survey.CSV"});
    EXPECT_EQ(lossy.status, 1);
    EXPECT_EQ(lossy.err,
              "survey.CSV:2: record not written, because a record file cannot store "
              "these characters: \xC5\x81 (U+0141), \xC5\xBB (U+017B), \xC5\x82 (U+0142)\n");
    EXPECT_TRUE(lossy.out.starts_with("File: survey.CSV:2\n")) << lossy.out;
    EXPECT_TRUE(fs::is_empty(folder.path() / "lossy"));

    // A header with only two item columns is refused before anything is scored, with exit 2 and no
    // output, even though records is also given.
    folder.write("survey.CSV", "id,date,OCIR_1,OCIR_2\r\n");
    const ProgramRun refused = runProgram(folder, {"survey.CSV", "records"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with(
        "obrix-score: survey.CSV: the header does not give 18 item columns: prefix \"ocir\""))
        << refused.err;
}
