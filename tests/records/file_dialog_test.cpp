// The services of the record commands: how a request becomes a QFileDialog, the default
// extension and the question it may need, and the read-only settings store.
#include "file_dialog_script.h"
#include "message_box_script.h"
#include "services/settings.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace obrix::services;
using obrix::services::MessageAnswer;
using obrix::testing::FileDialogScript;
using obrix::testing::MessageBoxScript;

namespace {

// Carries the same title, filter, suffix and overwrite question that the Save As command's request
// is checked for in the record commands test. The folder is the one the test chooses.
FileDialogRequest saveRequest(const QString& folder) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = QStringLiteral("Save File As ...");
    request.filterDescription = QStringLiteral("OCI files (*.OCI)");
    request.filterPattern = QStringLiteral("*.oci");
    request.initialFolder = folder;
    request.defaultSuffix = QStringLiteral("oci");
    request.confirmOverwrite = true;
    return request;
}

// QVERIFY returns only from this helper, so a failed open here does not stop the calling test at
// this point.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test folders, so the settings that the last test
    // writes and clears are kept apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void defaultSuffix_data();
    void defaultSuffix();
    void saveDialogIsSetUpAsRequested();
    void openDialogIsSetUpAsRequested();
    void suffixAddedAfterTheDialogAsksBeforeReplacing_data();
    void suffixAddedAfterTheDialogAsksBeforeReplacing();
    void settingsAreReadWithAFallback();
};

// The suffix is added only when the last part of the path has no period. A period in a folder
// name, as in x.y, does not count. A folder-only name and an empty name stay as given.
void FileDialogTest::defaultSuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("completed");
    QTest::newRow("bare name") << "client27"
                               << "client27.oci";
    QTest::newRow("with folder") << "/tmp/x.y/client27"
                                 << "/tmp/x.y/client27.oci";
    QTest::newRow("has extension") << "/tmp/client27.oci"
                                   << "/tmp/client27.oci";
    QTest::newRow("other extension") << "client27.txt"
                                     << "client27.txt";
    QTest::newRow("upper case") << "CLIENT.OCI"
                                << "CLIENT.OCI";
    QTest::newRow("period inside") << "client.27"
                                   << "client.27";
    QTest::newRow("folder only") << "/tmp/"
                                 << "/tmp/";
    QTest::newRow("empty") << ""
                           << "";
}

void FileDialogTest::defaultSuffix() {
    QFETCH(QString, name);
    QFETCH(QString, completed);
    QCOMPARE(withDefaultSuffix(name, QStringLiteral("oci")), completed);
    // With an empty suffix the name is never changed.
    QCOMPARE(withDefaultSuffix(name, QString()), name);
}

void FileDialogTest::saveDialogIsSetUpAsRequested() {
    QTemporaryDir folder;
    QFileDialog dialog;
    // The dialog must be Qt's own, so that its widgets, such as the file name field, exist to be
    // found and filled in.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(dialog, saveRequest(folder.path()));

    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save File As ..."));
    // The description as it stands; the pattern in the case asked for.
    QCOMPARE(dialog.nameFilters(), QStringList{"OCI files (*.OCI) (*.oci)"});
    QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("oci"));
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.directory().absolutePath(), folder.path());

    // What the user types without an extension comes back with it.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->setText(QStringLiteral("client27"));
    QCOMPARE(dialog.selectedFiles(), QStringList{folder.filePath(QStringLiteral("client27.oci"))});
}

void FileDialogTest::openDialogIsSetUpAsRequested() {
    QTemporaryDir folder;
    touch(folder.filePath(QStringLiteral("last.oci")));
    FileDialogRequest request;
    request.filterDescription = QStringLiteral("OCI files (*.oci)");
    request.filterPattern = QStringLiteral("*.oci");
    // The request also names a file elsewhere. The dialog is expected to open in that file's
    // folder, not in this one.
    request.initialFolder = QStringLiteral("/");
    request.fileName = folder.filePath(QStringLiteral("last.oci"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The title is read before the dialog is configured: a request without a title must leave the
    // platform's title in place.
    const QString platformTitle = dialog.windowTitle();
    configureFileDialog(dialog, request);

    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.windowTitle(), platformTitle);
    QCOMPARE(dialog.nameFilters(), QStringList{"OCI files (*.oci) (*.oci)"});
    // The name last chosen, in its own folder.
    QCOMPARE(dialog.directory().absolutePath(), folder.path());
    QCOMPARE(dialog.selectedFiles(), QStringList{request.fileName});
}

void FileDialogTest::suffixAddedAfterTheDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("chosen");
    QTest::newRow("new file") << false << -1 << true;
    QTest::newRow("existing, Yes") << true << int(MessageAnswer::Yes) << true;
    QTest::newRow("existing, No") << true << int(MessageAnswer::No) << false;
}

// The scripted dialog returns the name without its extension. chooseFileName must add the suffix
// first and only then check for an existing file. The question is asked only because the completed
// name exists, and answering No yields no name.
void FileDialogTest::suffixAddedAfterTheDialogAsksBeforeReplacing() {
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    QTemporaryDir folder;
    const QString full = folder.filePath(QStringLiteral("client27.oci"));
    if (exists)
        touch(full);
    MessageBoxScript messages;
    if (answer >= 0)
        messages.answerNext(static_cast<MessageAnswer>(answer));
    FileDialogScript dialogs;
    // A platform dialog that ignored the default extension hands back the name as typed.
    dialogs.answerNext(folder.filePath(QStringLiteral("client27")));

    const FileDialogAnswer result = chooseFileName(dialogs, messages, saveRequest(folder.path()));

    QCOMPARE(result.has_value(), chosen);
    if (chosen)
        QCOMPARE(*result, full);
    // There is exactly one question when the completed file exists, and none otherwise.
    QCOMPARE(messages.shown().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QVERIFY(messages.shown()[0].text.startsWith(full + " already exists."));
}

void FileDialogTest::settingsAreReadWithAFallback() {
    // Clearing this store before and after keeps these values out of the other tests. The checks
    // show that an empty stored value counts as absent, just like a missing key.
    QSettings settings(QStringLiteral("Obrix"), QStringLiteral("Obrix"));
    settings.clear();
    const QString fallback = QStringLiteral("/program");
    QCOMPARE(readUserSetting("Files", "InitDir", fallback), fallback);
    settings.setValue(QStringLiteral("Files/InitDir"), QString());
    settings.sync();
    QCOMPARE(readUserSetting("Files", "InitDir", fallback), fallback);
    settings.setValue(QStringLiteral("Files/InitDir"), QStringLiteral("/srv/records"));
    settings.sync();
    QCOMPARE(readUserSetting("Files", "InitDir", fallback), QStringLiteral("/srv/records"));
    QCOMPARE(readUserSetting("Files", "Other", fallback), fallback);
    settings.clear();
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
