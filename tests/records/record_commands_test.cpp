// The record commands of the main window: New and Start Again, Save As, Save (Overwrite) and
// Open, every question and dialog scripted.
#include "record_window_fixture.h"

#include "app/startup.h"
#include "record_commands/record_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#ifdef _WIN32
#include <winerror.h>
#else
#include "child_process.h"

#include <sys/resource.h>
#endif

#include <csignal>
#include <system_error>

using namespace obrix::records;
using namespace obrix::records::testing;
using obrix::services::FileDialogKind;
using obrix::services::FileDialogRequest;
using obrix::services::MessageAnswer;
using obrix::services::MessageButtons;
using obrix::services::MessageIcon;
using obrix::services::StartupCommandLine;

namespace {

// The sentence, CR LF and the system's description.
QString unreadable(const char* description) {
    // The open-failure text ends with CR LF and no colon. The comparisons need these exact
    // characters.
    return QStringLiteral("Are you sure the file isn't corrupt and that you're trying to open a "
                          "correct file type? Something went very wrong and resulted in the "
                          "following error\r\n") +
           QString::fromUtf8(description);
}
// Unlike the open-failure text, the save-failure notice puts a colon before the CR LF.
QString saveFailure(const char* description) {
    return QStringLiteral("Something went very wrong and resulted in the following error:\r\n") +
           QString::fromUtf8(description);
}

// Computes with all answers "1" so that the result boxes are filled and the results shown.
void compute(RecordWindow& rig) {
    // Every item box gets "1", so the computation has a full set of answers.
    for (QComboBox* box : rig.window->itemBoxes())
        box->setEditText(QStringLiteral("1"));
    rig.window->cmdCompute_Click();
    // The shown result panel and the filled total prove that the computation ran. This is the
    // state that New and Open are then checked against.
    QVERIFY(!rig.window->Frame1->isHidden());
    QVERIFY(!rig.window->txtTotal->text().isEmpty());
}

// The default button may be left unset or be Yes; either passes.
void verifyQuestion(const obrix::services::Message& shown, const QString& text) {
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(shown.icon, MessageIcon::Question);
    QVERIFY(!shown.defaultButton || *shown.defaultButton == MessageAnswer::Yes);
    QCOMPARE(shown.caption, QStringLiteral("Obrix"));
}

// A notice has only OK and no icon.
void verifyNotice(const obrix::services::Message& shown, const QString& text) {
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(shown.icon, MessageIcon::None);
    QCOMPARE(shown.caption, QStringLiteral("Obrix"));
}

} // namespace

// Each test builds its own RecordWindow fixture and scripts the dialog and message-box answers in
// the order the command will ask for them. It then checks the recorded requests and messages, the
// files and the changed state.
class RecordCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does at start-up, among others for the file-size limit below.
    void initTestCase() {
        obrix::app::prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QStandardPaths::setTestModeEnabled(true); // the settings store of the tests' own
    }
    void newEmptiesTheRecordAndKeepsDateAndGroup_data();
    void newEmptiesTheRecordAndKeepsDateAndGroup();
    void saveAsWritesTheChosenFileWithTheDefaultExtension();
    void saveAsCancelledIsSilent();
    void failedSaveKeepsTheOldFileAndTheChanges_data();
    void failedSaveKeepsTheOldFileAndTheChanges();
    void saveOverwritesTheRecordsOwnFileWithoutADialog();
    void failedFolderSyncIsToldAndTheRecordCountsAsSaved();
    void saveAsksWhenTheFileChangedOnDisk_data();
    void saveAsksWhenTheFileChangedOnDisk();
    void openOffersBackTheCopyOfAnInterruptedSave();
    void saveWithoutAFileRunsSaveAsAndNewForgetsTheFile();
    void openShowsTheRecordAndCountsAsUnchanged();
    void openDialogSettings_data();
    void openDialogSettings();
    void openQuestionAnswers_data();
    void openQuestionAnswers();
    void openOfABadFileLeavesTheWindowUntouched_data();
    void openOfABadFileLeavesTheWindowUntouched();
};

void RecordCommandsTest::newEmptiesTheRecordAndKeepsDateAndGroup_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Start Again") << false;
    QTest::newRow("File > New") << true;
}

void RecordCommandsTest::newEmptiesTheRecordAndKeepsDateAndGroup() {
    QFETCH(bool, fromMenu);
    RecordWindow rig;
    rig.enterExample();
    compute(rig);
    rig.window->OpOCD->click();
    rig.window->txtName->setText(QStringLiteral("Client 0427"));
    const QString sample = rig.window->Text17->toPlainText();
    const QString reference = rig.window->txtReference->toPlainText();
    // As the bad-open rows with startChanged false show, this call leaves the record counting as
    // unchanged. Any change seen after New therefore comes from the emptying.
    rig.window->RecordChanged(true);

    if (fromMenu)
        rig.window->mnuFileNew->trigger();
    else
        rig.window->cmdNew->click();

    // New shows no question and no dialog.
    QVERIFY(rig.messages.shown().isEmpty());
    QVERIFY(rig.dialogs.requests().isEmpty());
    QCOMPARE(rig.window->txtName->text(), QString());
    // The 18 answers and 21 result fields are emptied. The answer boxes keep their lists from 0 to
    // 4.
    QCOMPARE(rig.items(), QStringList(18, QString()));
    QCOMPARE(rig.results(), QStringList(21, QString()));
    for (const QComboBox* box : rig.window->itemBoxes()) {
        QCOMPARE(box->count(), 5);
        QCOMPARE(box->itemText(0), QStringLiteral("0"));
        QCOMPARE(box->itemText(4), QStringLiteral("4"));
    }
    QVERIFY(rig.window->Frame1->isHidden());
    QVERIFY(!rig.window->Frame2->isHidden());
    // The date that enterExample set is kept, as are the chosen group, the sample text and the
    // reference.
    QCOMPARE(rig.window->DTPicker->date(), QDate(2026, 3, 14));
    QVERIFY(rig.window->OpOCD->isChecked());
    QCOMPARE(rig.window->Text17->toPlainText(), sample);
    QCOMPARE(rig.window->txtReference->toPlainText(), reference);
    const QString warning = rig.window->txtWarning->toPlainText();
    QCOMPARE(warning, texts::kStartAgainWarning);
    QVERIFY(warning.contains(QStringLiteral("practice. Using")));
    QVERIFY(warning.contains(QStringLiteral("worried by your status see")));
    QVERIFY(warning.endsWith(QStringLiteral("professional.")));
    QVERIFY(rig.changed()); // nothing cleared the flags the emptying raised
}

void RecordCommandsTest::saveAsWritesTheChosenFileWithTheDefaultExtension() {
    RecordWindow rig;
    rig.enterExample();
    // The scripted dialog returns the name without its extension, as a platform dialog that
    // ignores the default suffix would.
    rig.dialogs.answerNext(rig.path(QStringLiteral("client27")));
    rig.window->mnuFileSaveAs->trigger();

    QCOMPARE(rig.dialogs.requests().size(), 1);
    const FileDialogRequest& request = rig.dialogs.requests()[0];
    QCOMPARE(request.kind, FileDialogKind::Save);
    QCOMPARE(request.title, QStringLiteral("Save File As ..."));
    QCOMPARE(request.filterDescription, QStringLiteral("OCI files (*.OCI)"));
    QCOMPARE(request.filterPattern, QStringLiteral("*.oci"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("oci"));
    QVERIFY(request.confirmOverwrite);
    QCOMPARE(request.fileName, QString());
    QCOMPARE(request.initialFolder, QString()); // nothing has set a folder yet

    const QString saved = rig.path(QStringLiteral("client27.oci"));
    QCOMPARE(RecordWindow::contentOf(saved), kExampleBytes);
    // Only the completed name is written.
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("client27"))));
    QVERIFY(rig.messages.shown().isEmpty());
    QVERIFY(!rig.changed());
    // The record now remembers its file, and the next Save uses it without a dialog.
    QCOMPARE(rig.commands().recordFile(), saved);
}

void RecordCommandsTest::saveAsCancelledIsSilent() {
    RecordWindow rig;
    rig.enterExample();
    rig.dialogs.cancelNext();
    // A cancelled dialog writes nothing, leaves the record changed and sets no file.
    QCOMPARE(rig.commands().saveAs(), SaveOutcome::Cancelled);
    QVERIFY(rig.messages.shown().isEmpty());
    QVERIFY(rig.changed());
    QVERIFY(QDir(rig.folder.path()).isEmpty());
    QCOMPARE(rig.commands().recordFile(), QString());
}

void RecordCommandsTest::failedSaveKeepsTheOldFileAndTheChanges_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("overFullDisk");
#ifdef _WIN32 // the system's own text
    // On Windows the expected text comes from the system for its own error code, so it follows the
    // system's wording.
    const QString missingFolder =
        QString::fromStdString(std::system_category().message(ERROR_PATH_NOT_FOUND));
#else
    const QString missingFolder = QStringLiteral("No such file or directory");
#endif
    const QString client = QStringLiteral("Client 0427");
    QTest::newRow("missing folder")
        << "no such folder/a.oci" << client << saveFailure(qPrintable(missingFolder)) << false;
    QTest::newRow("target is a folder")
        << "folder.oci" << client << saveFailure("Is a directory") << false;
#ifndef _WIN32 // a file size limit stands in for a full disk where the system has one
    QTest::newRow("disk full over an old file")
        << "old.oci" << client << saveFailure("File too large") << true;
#endif
    // Written as "?", the name would change (and merge clients).
    const QString outside = QStringLiteral("The record was not saved, because a record file "
                                           "cannot store these characters: %1. Please replace "
                                           "them and save again.");
    // The characters outside the code page are listed by themselves, separated by a comma and a
    // space.
    QTest::newRow("letters outside the code page")
        << "old.oci" << QStringLiteral("\u0141ukasz \u017b\u00f3\u0142kiewski")
        << outside.arg(QStringLiteral("\u0141, \u017b, \u0142")) << false;
    // A character with no visible form is named by its code point instead.
    QTest::newRow("invisible character") << "old.oci" << QStringLiteral("Client\u200b 0427")
                                         << outside.arg(QStringLiteral("U+200B")) << false;
}

void RecordCommandsTest::failedSaveKeepsTheOldFileAndTheChanges() {
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, overFullDisk);
    RecordWindow rig;
    // The folder serves the row that targets it. old.oci holds another client's record, so any
    // write into it would show in the check below.
    QDir(rig.folder.path()).mkdir(QStringLiteral("folder.oci"));
    const QByteArray old = "\"Someone else\",#2020-01-01#,,,,,,,,,,,,,,,,,,\r\n";
    rig.writeFile(QStringLiteral("old.oci"), old);
    rig.enterExample();
    rig.window->txtName->setText(name);

#ifndef _WIN32
    // A file size limit below the record's size fails the write part-way, as a full disk does
    // (and, with the program's own settings, does not end the program).
    rlimit previous{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit changes and the hard limit stays. The previous value can therefore be
    // restored right after the save without privileges, before any check writes again.
    rlimit limited = previous;
    limited.rlim_cur = 40;
    if (overFullDisk)
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
#else
    Q_UNUSED(overFullDisk);
#endif
    // The path from the row is the dialog's answer. The OK answers the one failure notice.
    rig.dialogs.answerNext(rig.path(target));
    rig.messages.answerNext(MessageAnswer::Ok);
    const SaveOutcome outcome = rig.commands().saveAs();
#ifndef _WIN32
    ::setrlimit(RLIMIT_FSIZE, &previous);
#endif

    // The save reports failure with one notice and leaves the old file's bytes unchanged.
    QCOMPARE(outcome, SaveOutcome::Failed);
    QCOMPARE(rig.messages.shown().size(), 1);
    verifyNotice(rig.messages.shown()[0], message);
    QCOMPARE(RecordWindow::contentOf(rig.path(QStringLiteral("old.oci"))), old);
    // Only the two entries made by the test remain, so the failed save left no temporary or
    // partial file behind.
    QCOMPARE(QDir(rig.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"folder.oci", "old.oci"}));
    QVERIFY(rig.changed());
    // The record still counts as changed and has no file, so the next Save will ask for a name
    // again.
    QCOMPARE(rig.commands().recordFile(), QString());
}

void RecordCommandsTest::saveOverwritesTheRecordsOwnFileWithoutADialog() {
    RecordWindow rig;
    const QString file = rig.writeFile(QStringLiteral("client.oci"), kExampleBytes);
    rig.dialogs.answerNext(file);
    rig.window->mnuFileOpen->trigger();
    rig.window->txtName->setText(QStringLiteral("Client 0428"));

    rig.window->mnuSave->trigger();

    QCOMPARE(rig.dialogs.requests().size(), 1); // the Open dialog only
    // The saved bytes differ from the example only in the name, so every other field is written
    // back as it was read.
    QCOMPARE(RecordWindow::contentOf(file),
             QByteArray(kExampleBytes).replace("Client 0427", "Client 0428"));
    QVERIFY(!rig.changed());
    QVERIFY(rig.messages.shown().isEmpty());

    // Save As offers the record's own file.
    rig.dialogs.cancelNext();
    rig.window->mnuFileSaveAs->trigger();
    QCOMPARE(rig.dialogs.requests().last().fileName, file);
}

// The folder's sync failed after the rename: the record holds the new data, the window says so
// and knows it, so the next Save asks nothing about another program.
void RecordCommandsTest::failedFolderSyncIsToldAndTheRecordCountsAsSaved() {
#ifdef _WIN32
    QSKIP("saves on Windows replace the file in one step, with no folder to sync");
#else
    // The seccomp filter lasts for the rest of the process that installs it, so the saves run in a
    // forked child. The parent only reads the report and the file left on disk.
    RecordWindow rig;
    rig.enterExample();
    const QString file = rig.path(QStringLiteral("client.oci"));
    rig.dialogs.answerNext(file);
    // Every notice is answered with its first button, so none of them needs scripting.
    rig.messages.answerAllWithFirstButton();
    const std::string report = inChildProcess([&] {
        // The first entry records whether the filter was installed, so a setup failure shows in
        // the comparison rather than as a missing notice.
        QStringList shown{failSyncOfNextDescriptor() ? "filtered" : "no filter"};
        const bool savedAs = rig.commands().saveAs() == SaveOutcome::Saved;
        rig.window->txtName->setText(QStringLiteral("Client 0428"));
        const bool saved = rig.commands().save() == SaveOutcome::Saved;
        shown << rig.messages.shownTexts() << (savedAs && saved && !rig.changed() ? "saved" : "");
        // The parts are joined with the unit separator 0x1F, which none of the expected texts
        // contain, so the parent can split them back.
        return shown.join(QChar(0x1F)).toStdString();
    });

    // The notice ends with CR LF and the system's text for EIO, the error the filter returns.
    const QString notice = texts::kUnsyncedNotice + QStringLiteral("\r\nInput/output error");
    // The notice appears twice, once for Save As and once for Save. Both saves still count as
    // saved and leave the record unchanged.
    QCOMPARE(QString::fromStdString(report).split(QChar(0x1F)),
             (QStringList{"filtered", notice, notice, "saved"}));
    // The file that the child's second save wrote stays on disk after the child exits.
    QCOMPARE(RecordWindow::contentOf(file),
             QByteArray(kExampleBytes).replace("Client 0427", "Client 0428"));
#endif
}

void RecordCommandsTest::saveAsksWhenTheFileChangedOnDisk_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("No keeps the other save") << MessageAnswer::No;
    QTest::newRow("Yes overwrites it") << MessageAnswer::Yes;
}

// Another window saved the same record meanwhile: Save asks before replacing its work.
void RecordCommandsTest::saveAsksWhenTheFileChangedOnDisk() {
    QFETCH(MessageAnswer, answer);
    RecordWindow rig;
    const QString file = rig.writeFile(QStringLiteral("client.oci"), kExampleBytes);
    rig.dialogs.answerNext(file);
    rig.window->mnuFileOpen->trigger();
    rig.window->txtName->setText(QStringLiteral("Client 0428"));
    // Written after the record was opened, these bytes stand for another program's save with a
    // third name.
    const QByteArray other = QByteArray(kExampleBytes).replace("Client 0427", "Client 0429");
    RecordWindow::writeBytes(file, other);

    rig.messages.answerNext(answer);
    rig.window->mnuSave->trigger();

    QCOMPARE(rig.messages.shown().size(), 1);
    const obrix::services::Message& shown = rig.messages.shown()[0];
    QCOMPARE(shown.text, QStringLiteral("The record was changed by another program since it "
                                        "was opened. Overwrite it?"));
    QCOMPARE(shown.buttons, MessageButtons::YesNo);
    QCOMPARE(shown.icon, MessageIcon::Question);
    // The default is No, which keeps the other program's file.
    QCOMPARE(shown.defaultButton, std::optional(MessageAnswer::No));
    const bool overwritten = answer == MessageAnswer::Yes;
    QCOMPARE(RecordWindow::contentOf(file),
             overwritten ? QByteArray(kExampleBytes).replace("Client 0427", "Client 0428") : other);
    // After No, the window's own edits are still unsaved.
    QCOMPARE(rig.changed(), !overwritten);

    // After its own save the window asks no more.
    rig.messages.answerAllWithFirstButton();
    rig.window->mnuSave->trigger();
    // After Yes the window knows the file as its own save, so the next Save asks nothing. After No
    // the file is still the other program's, and the question comes again.
    QCOMPARE(rig.messages.shown().size(), overwritten ? 1 : 2);
}

// An in-place save killed after cutting the file left the copy beside it: Yes puts it back.
void RecordCommandsTest::openOffersBackTheCopyOfAnInterruptedSave() {
#ifdef _WIN32
    QSKIP("saves on Windows replace the file in one step and leave no copy to offer back");
#endif
    RecordWindow rig;
    // The file is left empty, as an in-place save that stopped after cutting it would leave it.
    const QString file = rig.writeFile(QStringLiteral("client.oci"), QByteArray());
    // The copy lies beside the file under a name made of a leading period, the file name and
    // ".obrix-backup". This is the name Open looks for.
    const QString copy = rig.writeFile(QStringLiteral(".client.oci.obrix-backup"), kExampleBytes);
    rig.dialogs.answerNext(file);
    rig.messages.answerNext(MessageAnswer::Yes);

    rig.window->mnuFileOpen->trigger();

    QCOMPARE(rig.messages.shownTexts(), QStringList{texts::kInterruptedSaveQuestion});
    QCOMPARE(rig.messages.shown()[0].buttons, MessageButtons::YesNo);
    QCOMPARE(RecordWindow::contentOf(file), kExampleBytes);
    QCOMPARE(rig.window->txtName->text(), QStringLiteral("Client 0427"));
    // After Yes the copy's bytes are back in the file, the record is shown and the copy is gone.
    QVERIFY(!QFile::exists(copy));
}

void RecordCommandsTest::saveWithoutAFileRunsSaveAsAndNewForgetsTheFile() {
    RecordWindow rig;
    rig.enterExample();
    rig.dialogs.answerNext(rig.path(QStringLiteral("first.oci")));
    // Save without a file runs Save As, as the dialog's title shows.
    rig.window->mnuSave->trigger();
    QCOMPARE(rig.dialogs.requests().size(), 1);
    QCOMPARE(rig.dialogs.requests()[0].title, texts::kSaveAsTitle);
    QCOMPARE(RecordWindow::contentOf(rig.path(QStringLiteral("first.oci"))), kExampleBytes);

    // Now the record has its file: no dialog.
    rig.window->txtName->setText(QStringLiteral("Client 0428"));
    rig.window->mnuSave->trigger();
    // The second Save writes to the remembered file without a new dialog.
    QCOMPARE(rig.dialogs.requests().size(), 1);
    QVERIFY(RecordWindow::contentOf(rig.path(QStringLiteral("first.oci"))).contains("0428"));

    // After New the next client must not land in the first client's file.
    rig.window->cmdNew->click();
    // New forgets the file.
    QCOMPARE(rig.commands().recordFile(), QString());
    rig.enter(QStringLiteral("Another client"), {2026, 4, 1}, {});
    rig.dialogs.cancelNext();
    rig.window->mnuSave->trigger();
    QCOMPARE(rig.dialogs.requests().size(), 2);
    // The new dialog offers no name, so the first client's file is not proposed, and it stays as
    // it was.
    QCOMPARE(rig.dialogs.requests()[1].fileName, QString());
    QVERIFY(RecordWindow::contentOf(rig.path(QStringLiteral("first.oci"))).contains("0428"));
    QVERIFY(rig.changed());
}

void RecordCommandsTest::openShowsTheRecordAndCountsAsUnchanged() {
    RecordWindow rig;
    compute(rig);
    rig.window->OpOCD->click();
    // This leaves the record counting as unchanged, so Open asks no question before showing its
    // dialog.
    rig.window->RecordChanged(true);
    const QString file = rig.writeFile(QStringLiteral("client.oci"), kExampleBytes);
    rig.dialogs.answerNext(file);

    rig.window->mnuFileOpen->trigger();

    QCOMPARE(rig.window->txtName->text(), QStringLiteral("Client 0427"));
    QCOMPARE(rig.window->DTPicker->date(), QDate(2026, 3, 14));
    QCOMPARE(rig.items(), kExampleAnswers);
    // The results are emptied because the opened answers have not been computed.
    QCOMPARE(rig.results(), QStringList(21, QString()));
    QVERIFY(!rig.window->Frame1->isHidden()); // the panels stay as they were
    QVERIFY(rig.window->OpOCD->isChecked());
    QVERIFY(!rig.changed());
    QVERIFY(rig.messages.shown().isEmpty());
    QCOMPARE(rig.commands().recordFile(), file);
    // The first answer box still holds its five entries, so Open filled in the values without
    // losing the list.
    QCOMPARE(rig.window->Combo1->count(), 5);
}

void RecordCommandsTest::openDialogSettings_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("useProgramFolder");
    QTest::newRow("setting present") << "/srv/records" << false;
    QTest::newRow("setting absent") << QString() << true;
}

void RecordCommandsTest::openDialogSettings() {
    QFETCH(QString, stored);
    QFETCH(bool, useProgramFolder);
    QSettings settings(QStringLiteral("Obrix"), QStringLiteral("Obrix"));
    settings.clear();
    // A null row value means the key is never written, so the fallback applies.
    if (!stored.isNull())
        settings.setValue(QStringLiteral("Files/InitDir"), stored);
    settings.sync();
    RecordWindow rig;
    rig.enterExample();
    // Save As first, so that the later Open request offers the name last chosen, completed to
    // saved.oci.
    rig.dialogs.answerNext(rig.path(QStringLiteral("saved")));
    rig.window->mnuFileSaveAs->trigger();
    rig.dialogs.cancelNext();

    rig.window->mnuFileOpen->trigger();

    const FileDialogRequest request = rig.dialogs.requests().last();
    QCOMPARE(request.kind, FileDialogKind::Open);
    QCOMPARE(request.title, QString());
    QCOMPARE(request.filterDescription, QStringLiteral("OCI files (*.oci)"));
    QCOMPARE(request.filterPattern, QStringLiteral("*.oci"));
    QCOMPARE(request.initialFolder,
             useProgramFolder ? QCoreApplication::applicationDirPath() : stored);
    QCOMPARE(request.fileName, rig.path(QStringLiteral("saved.oci"))); // the name last chosen
    QVERIFY(!rig.changed());

    // Save As now starts where Open started.
    rig.dialogs.cancelNext();
    rig.window->mnuFileSaveAs->trigger();
    // Save As now starts in the same folder as Open.
    QCOMPARE(rig.dialogs.requests().last().initialFolder, request.initialFolder);
}

void RecordCommandsTest::openQuestionAnswers_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("saveAs"); // -1 no Save As, 0 cancelled, 1 saved, 2 fails
    QTest::addColumn<bool>("opens");
    QTest::newRow("Cancel") << MessageAnswer::Cancel << -1 << false;
    QTest::newRow("No") << MessageAnswer::No << -1 << true;
    QTest::newRow("Yes, saved") << MessageAnswer::Yes << 1 << true;
    QTest::newRow("Yes, Save As cancelled") << MessageAnswer::Yes << 0 << false;
    QTest::newRow("Yes, save failed") << MessageAnswer::Yes << 2 << false;
}

void RecordCommandsTest::openQuestionAnswers() {
    QFETCH(MessageAnswer, answer);
    QFETCH(int, saveAs);
    QFETCH(bool, opens);
    RecordWindow rig;
    const QString file = rig.writeFile(QStringLiteral("client.oci"), kExampleBytes);
    // Entering a record makes it count as changed, so Open first asks whether to save.
    rig.enter(QStringLiteral("Unsaved"), {2025, 1, 2}, QStringList(18, QStringLiteral("3")));
    const QStringList before = rig.snapshot();

    rig.messages.answerNext(answer);
    if (saveAs == 0)
        rig.dialogs.cancelNext();
    if (saveAs == 1)
        rig.dialogs.answerNext(rig.path(QStringLiteral("unsaved.oci")));
    // The save fails because the folder "missing" does not exist. Its notice then needs the
    // scripted OK.
    if (saveAs == 2) {
        rig.dialogs.answerNext(rig.path(QStringLiteral("missing/unsaved.oci")));
        rig.messages.answerNext(MessageAnswer::Ok);
    }
    // The open dialog's answer is scripted only when Open goes ahead. Zero pending answers then
    // proves that Cancel, a cancelled Save As and a failed save each stop before the Open dialog.
    if (opens)
        rig.dialogs.answerNext(file);
    rig.window->mnuFileOpen->trigger();

    verifyQuestion(rig.messages.shown()[0], texts::kOpenQuestion);
    // A failed save adds its notice after the question.
    QCOMPARE(rig.messages.shown().size(), saveAs == 2 ? 2 : 1);
    QCOMPARE(rig.dialogs.pendingAnswers(), 0);
    QCOMPARE(rig.dialogs.requests().size(), (saveAs >= 0 ? 1 : 0) + (opens ? 1 : 0));
    if (saveAs == 1)
        QVERIFY(RecordWindow::contentOf(rig.path(QStringLiteral("unsaved.oci")))
                    .startsWith("\"Unsaved\",#2025-01-02#,\"3\""));
    if (opens) {
        QCOMPARE(rig.window->txtName->text(), QStringLiteral("Client 0427"));
        QVERIFY(!rig.changed());
    } else {
        // When Open stops, the window and its changed state stay exactly as they were.
        QCOMPARE(rig.snapshot(), before);
        QVERIFY(rig.changed());
    }
}

void RecordCommandsTest::openOfABadFileLeavesTheWindowUntouched_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: the chosen name is a folder
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("startChanged");
    QByteArray nineteen = kExampleBytes;
    nineteen.chop(6); // ,"2" and CR LF
    // A record that ends one field early reads as "Input past end of file".
    QTest::newRow("nineteen fields") << nineteen << "Input past end of file" << true;
    QTest::newRow("date abc") << QByteArray(kExampleBytes).replace("#2026-03-14#", "abc")
                              << "Type mismatch" << false;
    QTest::newRow("a folder") << QByteArray() << "Is a directory" << true;
    // A date that reads well but lies before the picker's first date is refused with its own
    // description, which names the date and the picker's range.
    QTest::newRow("date the picker cannot hold")
        << QByteArray(kExampleBytes).replace("2026-03-14", "1700-01-01")
        << "The date of the test, 1700-01-01, lies outside the dates the date picker can hold "
           "(1752-09-14 to 9999-12-31)"
        << false;
}

void RecordCommandsTest::openOfABadFileLeavesTheWindowUntouched() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QFETCH(bool, startChanged);
    RecordWindow rig;
    const QString previous = rig.writeFile(QStringLiteral("previous.oci"), kExampleBytes);
    // Opening a file first gives the record its own file, which a failed Open must not replace.
    rig.dialogs.answerNext(previous);
    rig.window->mnuFileOpen->trigger();
    compute(rig);
    // compute leaves the record changed. For the rows with startChanged false, this call makes it
    // count as unchanged, so Open asks no question.
    if (!startChanged)
        rig.window->RecordChanged(true);
    const QStringList before = rig.snapshot();

    QString bad = rig.path(QStringLiteral("bad.oci"));
    if (bytes.isEmpty())
        QDir(rig.folder.path()).mkdir(QStringLiteral("bad.oci"));
    else
        rig.writeFile(QStringLiteral("bad.oci"), bytes);
    // A changed record first brings the Open question. No continues to the dialog without saving.
    if (startChanged)
        rig.messages.answerNext(MessageAnswer::No);
    rig.dialogs.answerNext(bad);
    rig.messages.answerNext(MessageAnswer::Ok);
    rig.window->mnuFileOpen->trigger();

    // The failure notice is the last message shown: the open-failure sentence followed by the
    // reader's or the system's description.
    verifyNotice(rig.messages.shown().last(), unreadable(qPrintable(description)));
    QCOMPARE(rig.snapshot(), before);
    QCOMPARE(rig.changed(), startChanged);
    QCOMPARE(rig.commands().recordFile(), previous); // Save still goes to the record's own file
}

QTEST_MAIN(RecordCommandsTest)
#include "record_commands_test.moc"
