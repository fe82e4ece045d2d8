// obrix-score: scores batches of .oci record files from the command line, with the same core
// as the Obrix window.

#include "cli/batch_scorer.h"
#include "cli/console.h"
#include "cli/options.h"
#include "cli/record_sources.h"
#include "cli/survey_file.h"
#include "export/text_escaping.h"
#include "records/utf8_path.h"
#include "records/utf8_sequence.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using namespace obrix::cli;
using obrix::exporting::visibleText;
using obrix::records::wellFormedUtf8;
namespace records = obrix::records;

// The exit status for a wrong command line or an unusable survey header; 1 is kept for records
// left out.
constexpr int kUsageError = 2;

int usageError(const std::string& message) {
    std::fprintf(stderr, "obrix-score: %s\nTry 'obrix-score --help'.\n", message.c_str());
    return kUsageError;
}

// Help and version go to standard output; failing to write them is a failure too.
int show(std::string_view text) {
    // The flush is checked too, since buffered text may fail only when it is flushed.
    std::string error = console::writeAll(stdout, text);
    if (error.empty())
        error = console::flush(stdout);
    if (error.empty())
        return 0;
    std::fprintf(stderr, "obrix-score: cannot write the output: %s\n", error.c_str());
    return 1;
}

// A survey export whose header cannot be used makes the whole command line wrong: nothing is
// scored. Files that cannot be read are named during the run, as records are.
bool surveyHeadersUsable(const std::vector<RecordSource>& sources, const SurveyFormat& format) {
    // Every survey export is checked before returning, so all bad headers are named in one run,
    // not just the first.
    bool usable = true;
    for (const RecordSource& source : sources) {
        if (source.kind != RecordSource::Kind::SurveyTable)
            continue;
        const SurveyFile file = SurveyFile::open(source.path, format);
        // A file that cannot be read is passed over here; only a readable file whose header cannot
        // be used stops the run.
        if (file.readProblem().empty() && !file.headerProblem().empty()) {
            std::fprintf(stderr, "obrix-score: %s: %s\n",
                         visibleText(wellFormedUtf8(records::utf8String(source.path))).c_str(),
                         visibleText(file.headerProblem()).c_str());
            usable = false;
        }
    }
    return usable;
}

int run(const Options& options) {
    const std::vector<RecordSource> sources =
        collectRecordSources(options.paths, options.recursive);
    // Headers are checked before any folder is created or record scored, so a usage error leaves
    // nothing written.
    if (!surveyHeadersUsable(sources, options.survey))
        return kUsageError;
    if (!options.writeRecords.empty()) {
        std::error_code error;
        // The error_code overload reports instead of throwing, and succeeds when the folder
        // already exists.
        std::filesystem::create_directories(records::utf8Path(options.writeRecords), error);
        if (error) {
            std::fprintf(stderr, "obrix-score: %s: %s\n",
                         visibleText(wellFormedUtf8(options.writeRecords)).c_str(),
                         error.message().c_str());
            return 1;
        }
    }
    BatchIo io;
    io.writeOutput = [](std::string_view text) {
        return console::writeAll(stdout, text);
    };
    // Failures to write the error stream are not checked; only output failures affect the exit
    // status.
    io.writeError = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    };
    io.readStandardInput = console::readStandardInputRecord;
    io.today = console::today;
    io.errorIsTerminal = console::isTerminal(stderr);
    io.outputIsTerminal = console::isTerminal(stdout);

    BatchSummary summary = scoreBatch(options, sources, io);
    // The flush runs only when scoring reported no output error, so the first failure's message is
    // the one kept.
    if (summary.outputError.empty())
        summary.outputError = console::flush(stdout);
    if (!summary.outputError.empty())
        std::fprintf(stderr, "obrix-score: cannot write the output: %s\n",
                     summary.outputError.c_str());
    return summary.exitStatus();
}

} // namespace

int main(int argc, char** argv) {
    console::useBinaryStreams();
    const std::vector<std::string> texts = console::arguments(argc, argv);
    // The views point into texts, which lives until main returns, longer than the parse result is
    // used.
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    return std::visit(
        [](const auto& parsed) -> int {
            using Parsed = std::decay_t<decltype(parsed)>;
            // Each alternative of the parse result maps to an exit status: run's own, 0 or 1 from
            // show, or 2 for a usage error.
            if constexpr (std::is_same_v<Parsed, Options>)
                return run(parsed);
            else if constexpr (std::is_same_v<Parsed, ShowHelp>)
                return show(helpText());
            else if constexpr (std::is_same_v<Parsed, ShowVersion>)
                return show(versionText());
            else
                return usageError(parsed.message);
        },
        parseCommandLine(arguments));
}
