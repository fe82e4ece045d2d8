// RecordChanged: what marks the record changed (typing and the program's own writes alike) and
// what clears the mark.

#include "main_window_fixture.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using obrix::services::MessageAnswer;
using obrix::ui::frmMain;
using obrix::ui::testing::WindowFixture;

namespace {

// Gives the control focus before sending the key clicks, so the text arrives the way a user's
// typing would.
void typeInto(QWidget* control, const QString& text) {
    control->setFocus();
    QTest::keyClicks(control, text);
}

using Change = std::function<void(frmMain&)>;

} // namespace

// Registers Change with Qt's meta-type system, which QTest::addColumn and QFETCH need in order to
// carry the lambdas as row data.
Q_DECLARE_METATYPE(Change)

class RecordChangedTest : public QObject {
    Q_OBJECT

private slots:
    void clearWhenTheWindowOpens();
    void everyChangeMarksTheRecord_data();
    void everyChangeMarksTheRecord();
    void computingMarksTheRecord();
    void choosingAGroupAloneIsNoChange();
};

void RecordChangedTest::clearWhenTheWindowOpens() {
    WindowFixture fixture; // today's date and the fixed texts were written while loading
    QVERIFY(fixture.showActive());
    // Passing false only asks about the mark, so this checks the state that loading left behind
    // without clearing it.
    QVERIFY(!fixture.window->RecordChanged(false));
}

// Each row is one way of altering a control. The rows cover both user typing and program writes,
// across line edits, combo boxes, the date picker and plain-text boxes.
void RecordChangedTest::everyChangeMarksTheRecord_data() {
    QTest::addColumn<Change>("change");

    QTest::newRow("typing a name")
        << Change([](frmMain& w) { typeInto(w.findChild<QLineEdit*>("txtName"), "A7"); });
    QTest::newRow("program writes the name") << Change(
        [](frmMain& w) { w.findChild<QLineEdit*>("txtName")->setText(QStringLiteral("B")); });
    QTest::newRow("typing an item")
        << Change([](frmMain& w) { typeInto(w.findChild<QComboBox*>("Combo11"), "3"); });
    QTest::newRow("picking an item from the list")
        << Change([](frmMain& w) { w.findChild<QComboBox*>("Combo6")->setCurrentIndex(2); });
    QTest::newRow("program writes an item") << Change(
        [](frmMain& w) { w.findChild<QComboBox*>("Combo18")->setEditText(QStringLiteral("abc")); });
    // The text is set and the mark cleared first, so clearEditText is the only change left and
    // emptying a filled item must mark the record by itself.
    QTest::newRow("program empties an item") << Change([](frmMain& w) {
        w.findChild<QComboBox*>("Combo2")->setEditText(QStringLiteral("1"));
        w.RecordChanged(true);
        w.findChild<QComboBox*>("Combo2")->clearEditText();
    });
    QTest::newRow("program sets the date") << Change(
        [](frmMain& w) { w.findChild<QDateEdit*>("DTPicker")->setDate(QDate(2020, 2, 29)); });
    QTest::newRow("stepping the date with the keyboard") << Change([](frmMain& w) {
        w.findChild<QDateEdit*>("DTPicker")->setFocus();
        // Key_Up steps the focused part of the date, which is a keyboard edit rather than a
        // setDate call.
        QTest::keyClick(w.findChild<QDateEdit*>("DTPicker"), Qt::Key_Up);
    });
    QTest::newRow("typing into a result box") << Change([](frmMain& w) {
        // Frame1 is shown first so that its controls are visible before they are typed into.
        w.findChild<QGroupBox*>("Frame1")->show();
        typeInto(w.findChild<QLineEdit*>("txtZScoreHoard"), "x");
    });
    QTest::newRow("program writes a result") << Change([](frmMain& w) {
        w.findChild<QLineEdit*>("txtPercentTotal")->setText(QStringLiteral("N/A"));
    });
    QTest::newRow("program rewrites the warning") << Change([](frmMain& w) {
        w.findChild<QPlainTextEdit*>("txtWarning")->setPlainText(QStringLiteral("WARNING"));
    });
    QTest::newRow("typing into the sample question") << Change([](frmMain& w) {
        w.findChild<QGroupBox*>("Frame1")->show();
        typeInto(w.findChild<QPlainTextEdit*>("Text17"), "?");
    });
    QTest::newRow("program writes the reference note") << Change(
        [](frmMain& w) { w.findChild<QPlainTextEdit*>("txtReference")->setPlainText(QString()); });
}

// Runs once for each row with a new fixture, so every change starts from an unmarked window.
void RecordChangedTest::everyChangeMarksTheRecord() {
    QFETCH(Change, change);
    WindowFixture fixture;
    frmMain& window = *fixture.window;
    QVERIFY(fixture.showActive());

    QVERIFY(!window.RecordChanged(false));

    change(window);

    QVERIFY(window.RecordChanged(false));
    QVERIFY(window.RecordChanged(false)); // asking does not clear
    QVERIFY(window.RecordChanged(true));  // reports the state before clearing
    QVERIFY(!window.RecordChanged(false));
}

void RecordChangedTest::computingMarksTheRecord() {
    WindowFixture fixture;
    frmMain& window = *fixture.window;
    // Filling the items with "1" gives the compute something to work on. The mark that filling
    // sets is then cleared, so only the compute's own writes can set it again.
    fixture.fillItems(QStringLiteral("1"));
    window.RecordChanged(true);

    window.findChild<QPushButton*>("cmdCompute")->click();

    // A true result means pressing cmdCompute wrote into the record's controls, which counts as a
    // change like any other.
    QVERIFY(window.RecordChanged(true));
}

void RecordChangedTest::choosingAGroupAloneIsNoChange() {
    WindowFixture fixture;
    // The answer is queued before the click, because the click raises the message.
    fixture.messages.answerNext(MessageAnswer::Ok); // the empty items are refused

    fixture.window->findChild<QRadioButton*>("OpOCD")->click();

    QVERIFY(fixture.window->findChild<QRadioButton*>("OpOCD")->isChecked());
    // The group choice takes effect but leaves the record unmarked.
    QVERIFY(!fixture.window->RecordChanged(false));
}

// QTEST_MAIN runs every private slot, and each _data slot supplies the rows for its test.
QTEST_MAIN(RecordChangedTest)
#include "record_changed_test.moc"
