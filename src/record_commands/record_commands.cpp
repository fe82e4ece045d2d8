/*
 * Runs the window's record commands, moving a ClientRecord between the window and its record file
 * and asking through the message and file-dialog services. Open and the start-up open read through
 * readRecord, which may first restore an interrupted save and keeps the bytes it read in
 * recordBytes_. Save and Save As write through writeTo, which stores the written bytes there too.
 * Save compares the file on disk with those bytes before overwriting. Open and closing first pass
 * settleUnsavedChanges, which lets them go on only after No or a Save As that returned Saved.
 */
#include "record_commands/record_commands.h"

#include "services/settings.h"

#include "record_commands/record_texts.h"
#include "records/command_line.h"
#include "records/record_file.h"
#include "records/save/record_save.h"
#include "records/utf8_path.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <system_error>

namespace obrix::records {

namespace {

using services::chooseFileName;
using services::FileDialogAnswer;
using services::MessageAnswer;
using services::MessageButtons;
using services::MessageIcon;

QString absolute(const QString& path) {
    // A relative name is resolved against the current directory at this moment, so recordFile_
    // keeps naming the same file.
    return QFileInfo(path).absoluteFilePath();
}

// "Ł, Ż, ł": each character as it looks, or as U+XXXX where it would not show.
QString listCharacters(const std::u32string& characters) {
    QStringList shown;
    // A space or an unprintable character is shown by its code in at least four upper-case hex
    // digits, e.g. a tab as U+0009.
    for (const char32_t character : characters)
        shown << (QChar::isPrint(character) && !QChar::isSpace(character)
                      ? QString::fromUcs4(&character, 1)
                      : QStringLiteral("U+%1")
                            .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                            .toUpper());
    return shown.join(QStringLiteral(", "));
}

} // namespace

RecordCommands::RecordCommands(RecordForm& window, const services::Services& services)
    : window_(window)
    , services_(services) {}

void RecordCommands::newRecord() {
    window_.emptyNameAndResults();
    window_.emptyItems();
    window_.showInstructions(texts::kStartAgainWarning);
    // With no file, the next Save runs Save As.
    recordFile_.clear();
}

void RecordCommands::open() {
    if (!settleUnsavedChanges(texts::kOpenQuestion))
        return;

    // Read again on each Open, so a changed setting takes effect; the program's folder is the
    // default.
    dialogFolder_ = services::readUserSetting(texts::kFilesSection, texts::kInitialFolderKey,
                                              QCoreApplication::applicationDirPath());
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Open;
    request.filterDescription = texts::kOpenFilter;
    request.filterPattern = texts::kRecordPattern;
    request.initialFolder = dialogFolder_;
    request.fileName = lastChosenName_;
    const FileDialogAnswer chosen =
        chooseFileName(services_.fileDialogs, services_.messages, request);
    if (!chosen)
        return;
    // Kept even when the file then proves unreadable, so the next dialog offers it again.
    lastChosenName_ = *chosen;

    // Read before touching the window, so that a file that cannot be read leaves the record on
    // show, its results and its changed state exactly as they were.
    const ReadResult read = readRecord(*chosen);
    if (!read.ok()) {
        showUnreadable(read.error);
        return;
    }
    window_.emptyNameAndResults();
    window_.ShowRecord(*read.record);
    // ShowRecord marks the record changed with each write, so the mark is cleared afterwards and a
    // freshly opened record counts as unchanged.
    window_.RecordChanged(true);
    // Set only after a successful read, so a failed Open keeps the previous file.
    recordFile_ = absolute(*chosen);
}

SaveOutcome RecordCommands::save() {
    if (recordFile_.isEmpty())
        return saveAs();
    // Another window or program may have saved the record meanwhile: its work is not replaced
    // without the user's Yes.
    if (changedOnDisk() &&
        services_.messages.show(texts::kChangedOnDiskQuestion, MessageButtons::YesNo,
                                MessageIcon::Question, MessageAnswer::No) != MessageAnswer::Yes)
        return SaveOutcome::Cancelled;
    return writeTo(recordFile_);
}

SaveOutcome RecordCommands::saveAs() {
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Save;
    request.title = texts::kSaveAsTitle;
    request.filterDescription = texts::kSaveAsFilter;
    request.filterPattern = texts::kRecordPattern;
    request.initialFolder = dialogFolder_;
    // The dialog starts at the record's own file, or with no name when it has none.
    request.fileName = recordFile_;
    request.defaultSuffix = texts::kRecordSuffix;
    request.confirmOverwrite = true;
    const FileDialogAnswer chosen =
        chooseFileName(services_.fileDialogs, services_.messages, request);
    if (!chosen)
        return SaveOutcome::Cancelled;
    lastChosenName_ = *chosen;
    const SaveOutcome outcome = writeTo(*chosen);
    // A cancelled or failed Save As leaves the record on its previous file.
    if (outcome == SaveOutcome::Saved)
        recordFile_ = absolute(*chosen);
    return outcome;
}

void RecordCommands::unload(bool& cancel) {
    cancel = !settleUnsavedChanges(texts::kCloseQuestion);
}

void RecordCommands::openStartupRecord(const services::StartupCommandLine& commandLine) {
    if (commandLine.isEmpty())
        return;
    const std::vector<std::string> candidates = services::startupCandidates(commandLine);
    // When no candidate qualifies, noStartupFileReason gives the description shown.
    const std::optional<std::string> chosen = chooseStartupFile(candidates, isOrdinaryFile);
    if (!chosen) {
        showUnreadable(noStartupFileReason(candidates));
        return;
    }
    const QString path = QString::fromStdString(*chosen);
    const ReadResult read = readRecord(path);
    if (!read.ok()) {
        showUnreadable(read.error);
        return;
    }
    window_.ShowRecord(*read.record);
    // The start-up open uses the program's folder, not the stored setting.
    dialogFolder_ = QCoreApplication::applicationDirPath();
    window_.RecordChanged(true);
    recordFile_ = absolute(path);
}

bool RecordCommands::settleUnsavedChanges(const QString& question) {
    // False only reads the mark, leaving it set.
    if (!window_.RecordChanged(false))
        return true;
    // Yes is the default answer.
    switch (services_.messages.show(question, MessageButtons::YesNoCancel, MessageIcon::Question,
                                    MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
        // Only a save that went through lets the command go on: nothing is lost unless the user
        // says No.
        return saveAs() == SaveOutcome::Saved;
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
    // Ok is not offered with YesNoCancel and is treated like Cancel.
    case MessageAnswer::Ok:
        break;
    }
    return false;
}

SaveOutcome RecordCommands::writeTo(const QString& path) {
    const ClientRecord record = window_.record();
    // Written as "?", such characters would change the identifier, and the client history would
    // take two clients for one: nothing is written.
    if (const std::u32string missing = charactersOutsideRecordFile(record); !missing.empty()) {
        services_.messages.show(texts::kOutsideCodePageNotice.arg(listCharacters(missing)));
        return SaveOutcome::Failed;
    }
    // toStdString gives UTF-8, which utf8Path turns into the file system's path.
    const SaveResult result = saveRecordFile(utf8Path(path.toStdString()), record);
    if (!result.failure.empty()) {
        services_.messages.show(texts::saveFailureMessage(result.failure));
        return SaveOutcome::Failed;
    }
    // The file holds the new record even when its folder could not be synced: that is what the
    // next Save compares with.
    recordBytes_ = encodeRecord(record);
    // Clears the changed mark only after the file holds the record.
    window_.RecordChanged(true);
    if (!result.unsynced.empty())
        services_.messages.show(texts::kUnsyncedNotice + QStringLiteral("\r\n") +
                                QString::fromStdString(result.unsynced));
    return SaveOutcome::Saved;
}

ReadResult RecordCommands::readRecord(const QString& path) {
    const std::filesystem::path file = utf8Path(path.toStdString());
    // The question comes only when a copy was found. A restore that fails is reported, and the
    // file is then read as it stands.
    if (const std::optional<std::filesystem::path> copy = findInterruptedSave(file);
        copy &&
        services_.messages.show(texts::kInterruptedSaveQuestion, MessageButtons::YesNo,
                                MessageIcon::Question, MessageAnswer::Yes) == MessageAnswer::Yes) {
        if (const std::string failure = restoreInterruptedSave(file, *copy); !failure.empty())
            services_.messages.show(texts::saveFailureMessage(failure));
    }
    std::string bytes;
    ReadResult result = readRecordFile(file, bytes);
    if (result.ok()) {
        // A record the window cannot show fails like an unreadable file, before the window or
        // recordBytes_ is touched.
        if (std::string problem = window_.showRecordProblem(*result.record); !problem.empty())
            return {std::nullopt, std::move(problem)};
        recordBytes_ = std::move(bytes);
    }
    return result;
}

bool RecordCommands::changedOnDisk() const {
    // Without an error code the check would throw, so a status that cannot be read counts, like a
    // missing file, as unchanged.
    const std::filesystem::path file = utf8Path(recordFile_.toStdString());
    std::error_code error;
    // A record removed meanwhile is simply saved again.
    if (!std::filesystem::exists(file, error))
        return false;
    std::string bytes;
    // The read's result is ignored: only the bytes are compared.
    readRecordFile(file, bytes);
    return bytes != recordBytes_;
}

void RecordCommands::showUnreadable(const std::string& description) {
    services_.messages.show(texts::unreadableRecordMessage(description));
}

} // namespace obrix::records
