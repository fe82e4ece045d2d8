/*
 * Scores a list of record sources for the command line and writes the results in one output
 * format, through a Batch made for a single call. Batch::run takes each source through score,
 * which reads it (or each row of a survey export) and either writes a scored row into a text
 * buffer at once or, with --history or --caseload, keeps it for the end. The buffer is handed to
 * the output whenever it reaches about kOutputChunk bytes; a failed write stops all further
 * output. Each source that cannot be scored gets one error line and is counted as left out.
 */
#include "cli/batch_scorer.h"

#include "cli/progress_line.h"
#include "cli/record_output.h"
#include "cli/survey_file.h"
#include "export/caseload_writer.h"
#include "export/fhir_writer.h"
#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "history/caseload.h"
#include "history/client_history.h"
#include "records/record_file.h"
#include "records/utf8_path.h"
#include "records/utf8_sequence.h"
#include "scoring/calculation.h"
#include "scoring/raw_scores.h"

#include <memory>
#include <utility>

namespace obrix::cli {

namespace {

using exporting::visibleText;
using records::wellFormedUtf8;

// Output is handed on in pieces of about this size rather than per record.
constexpr std::size_t kOutputChunk = 64 * 1024;

// Standard input is shown as "-"; a path is turned into UTF-8 and made well-formed, so the name
// can always be printed.
std::string displayName(const RecordSource& source) {
    return source.kind == RecordSource::Kind::StandardInput
               ? std::string("-")
               : wellFormedUtf8(records::utf8String(source.path));
}

// Numbers go out with the separator asked for, but json numbers always with a period.
std::unique_ptr<exporting::RecordWriter> makeRecordWriter(const Options& options) {
    // Table is handled after the switch, so a format value outside the cases also gets the table
    // writer.
    switch (options.format) {
    case OutputFormat::Csv:
        return std::make_unique<exporting::CsvWriter>(options.history, options.decimalSeparator);
    case OutputFormat::Json:
        return std::make_unique<exporting::JsonWriter>();
    case OutputFormat::Fhir:
        return std::make_unique<exporting::FhirWriter>();
    case OutputFormat::Table:
        break;
    }
    return std::make_unique<exporting::TableWriter>(options.decimalSeparator);
}

// Every format without its own caseload writer falls through to the table writer.
std::unique_ptr<exporting::CaseloadWriter> makeCaseloadWriter(OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return std::make_unique<exporting::CaseloadCsvWriter>();
    case OutputFormat::Json:
        return std::make_unique<exporting::CaseloadJsonWriter>();
    case OutputFormat::Fhir: // refused with --caseload
    case OutputFormat::Table:
        break;
    }
    return std::make_unique<exporting::CaseloadTableWriter>();
}

// The record on standard input goes into a history under the name "-", as it is shown. A file
// cannot come by that path: "-" on the command line is standard input.
const std::filesystem::path kStandardInputPath = "-";

class Batch {
public:
    // output_ exists only when --write-records names a folder or file; ProgressLine::wanted
    // decides from the count and the terminals whether a progress line is drawn at all.
    Batch(const Options& options, const BatchIo& io, std::size_t total)
        : options_(options)
        , io_(io)
        , writer_(makeRecordWriter(options))
        , output_(options.writeRecords.empty()
                      ? nullptr
                      : std::make_unique<RecordOutput>(records::utf8Path(options.writeRecords)))
        , progress_(io.writeError, total,
                    ProgressLine::wanted(total, io.errorIsTerminal, io.outputIsTerminal)) {
        // A flush happens once the buffer reaches a chunk, so it holds at most a chunk plus one
        // record's text; twice a chunk covers that unless a record writes more than a chunk.
        buffer_.reserve(2 * kOutputChunk);
        // Mostly one record a source: the history then grows without copies of itself.
        if (options.history)
            collected_.reserve(total);
    }

    // The caseload writer brings its own begin and end, so the record writer's are used only
    // without --caseload.
    BatchSummary run(const std::vector<RecordSource>& sources) {
        if (!options_.caseload)
            writer_->begin(buffer_);
        for (const RecordSource& source : sources) {
            score(source);
            progress_.advance();
            // A failed write ends the loop: the remaining sources are neither scored nor reported.
            if (buffer_.size() >= kOutputChunk && !flush())
                break;
        }
        // The progress line is wiped before the closing output, which would otherwise be printed
        // onto it.
        progress_.clear();
        if (options_.caseload) {
            writeCaseload();
            return std::move(summary_);
        }
        // Histories and the writer's closing text are added only while output still works.
        if (options_.history && summary_.outputError.empty())
            writeHistories();
        if (summary_.outputError.empty()) {
            writer_->end(buffer_);
            flush();
        }
        return std::move(summary_);
    }

private:
    void score(const RecordSource& source) {
        if (source.kind == RecordSource::Kind::Problem) {
            leaveOut(displayName(source), source.error);
            return;
        }
        if (source.kind == RecordSource::Kind::SurveyTable) {
            scoreSurvey(source);
            return;
        }
        // Standard input is read through io_, so the caller decides where it comes from.
        const records::ReadResult read = source.kind == RecordSource::Kind::StandardInput
                                             ? io_.readStandardInput()
                                             : records::readRecordFile(source.path);
        if (!read.ok()) {
            leaveOut(displayName(source), read.error);
            return;
        }
        const bool standardInput = source.kind == RecordSource::Kind::StandardInput;
        // A record from standard input is kept under kStandardInputPath, which writeHistories
        // prints as "-".
        scoreRecord(displayName(source), standardInput ? kStandardInputPath : source.path,
                    *read.record);
    }

    // Every row of a survey export, named FILE:ROW, one at a time.
    void scoreSurvey(const RecordSource& source) {
        SurveyFile file = SurveyFile::open(source.path, options_.survey);
        const std::string name = displayName(source);
        if (!file.readProblem().empty() || !file.headerProblem().empty()) {
            // A read problem is reported in preference to a header problem when both are present.
            leaveOut(name, file.readProblem().empty() ? file.headerProblem() : file.readProblem());
            return;
        }
        SurveyRow row;
        while (file.next(row)) {
            // Rows are named like "survey.csv:12", with the row number from the file.
            const std::string rowName = name + ":" + std::to_string(row.number);
            if (!row.problem.empty())
                leaveOut(rowName, row.problem);
            else if (scoreRecord(rowName, source.path, row.record, row.number) && output_)
                if (const std::string problem = output_->write(row.record); !problem.empty())
                    leaveOut(rowName, problem);
            // Returning here also skips the read-problem check below, since nothing more can be
            // written.
            if (buffer_.size() >= kOutputChunk && !flush())
                return;
        }
        // A read problem after the rows means the file stopped partway; the rows already handled
        // keep their results.
        if (!file.readProblem().empty())
            leaveOut(name, file.readProblem());
    }

    // Scores one record (or keeps it for its history); false when it is left out. A row of a
    // survey export comes with the export's path and its row number.
    bool scoreRecord(const std::string& name, const std::filesystem::path& path,
                     const records::ClientRecord& record, std::size_t row = 0) {
        // With --history or --caseload nothing is written here; the record is only scored and
        // kept.
        if (options_.history || options_.caseload)
            return collect(name, path, record, row);
        const scoring::Calculation result = scoring::calculate(record.items, options_.group);
        if (result.validation != scoring::ValidationError::None) {
            leaveOut(name, scoring::validationMessage(result.validation));
            return false;
        }
        // items stays empty unless itemValues yields values for every item it checks.
        exporting::ScoredRecord scored{name,
                                       record.identifier,
                                       records::formatIsoDate(record.date),
                                       options_.group,
                                       result.scales,
                                       nullptr,
                                       {}};
        if (const auto values = scoring::itemValues(record.items))
            scored.items = *values;
        writer_->write(buffer_, scored);
        ++summary_.scored;
        return true;
    }

    // Histories need every record before the first row: they are kept and written at the end.
    bool collect(const std::string& name, const std::filesystem::path& path,
                 const records::ClientRecord& record, std::size_t row) {
        history::Scored scored = history::scoreRecord(path, record, options_.group);
        if (!scored.administration) {
            leaveOut(name, scored.reason);
            return false;
        }
        // Records that are not survey rows keep row 0, which writeHistories treats as no row.
        scored.administration->row = static_cast<std::uint32_t>(row);
        if (options_.caseload)
            caseload_.add(std::move(*scored.administration));
        else
            collected_.push_back(std::move(*scored.administration));
        return true;
    }

    void writeCaseload() {
        // The day overdue is counted from: --as-of when given, else io_.today, else a default
        // CalendarDate.
        const records::CalendarDate today =
            options_.asOf ? *options_.asOf : (io_.today ? io_.today() : records::CalendarDate{});
        const auto writer = makeCaseloadWriter(options_.format);
        writer->begin(buffer_);
        for (const history::CaseloadRow& row : caseload_.rows(today, options_.overdueDays)) {
            writer->write(buffer_, row);
            if (buffer_.size() >= kOutputChunk && !flush())
                return;
        }
        writer->end(buffer_);
        flush();
    }

    void writeHistories() {
        // Rows come out client by client; a survey row keeps its row number, so a history line
        // reads like "export.csv:3", and standard input stays "-".
        for (const auto& client : history::groupByClient(collected_)) {
            for (const history::Administration& administration : client) {
                std::string file = administration.file == kStandardInputPath
                                       ? std::string("-")
                                       : wellFormedUtf8(records::utf8String(administration.file));
                if (administration.row != 0)
                    file += ":" + std::to_string(administration.row);
                writer_->write(buffer_,
                               exporting::scoredRecord(administration, options_.group, file));
                ++summary_.scored;
                if (buffer_.size() >= kOutputChunk && !flush())
                    return;
            }
        }
    }

    // One line on the error stream: the file and why it is not in the output.
    void leaveOut(const std::string& name, std::string_view reason) {
        // Clearing first keeps the error line from landing on top of the progress line.
        progress_.clear();
        io_.writeError(visibleText(name) + ": " + visibleText(reason) + "\n");
        ++summary_.leftOut;
    }

    // An empty buffer counts as written. The buffer is cleared even when the write fails, and
    // outputError keeps the failure for the summary and for every later check.
    bool flush() {
        if (buffer_.empty())
            return true;
        summary_.outputError = io_.writeOutput(buffer_);
        buffer_.clear();
        return summary_.outputError.empty();
    }

    // options_ and io_ are references: a Batch must not outlive them, which scoreBatch ensures by
    // making it a temporary.
    const Options& options_;
    const BatchIo& io_;
    std::unique_ptr<exporting::RecordWriter> writer_;
    std::unique_ptr<RecordOutput> output_; // with --write-records
    ProgressLine progress_;
    std::string buffer_;
    BatchSummary summary_;
    std::vector<history::Administration> collected_; // with --history
    history::Caseload caseload_;                     // with --caseload
};

} // namespace

// The Batch lives only for this call, and its summary is moved out as the result.
BatchSummary scoreBatch(const Options& options, const std::vector<RecordSource>& sources,
                        const BatchIo& io) {
    return Batch(options, io, sources.size()).run(sources);
}

} // namespace obrix::cli
