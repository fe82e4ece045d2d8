// The main window as a screen reader sees it: every control that takes the focus has a name of its
// own, the item and result boxes are named after what they hold, the labels point at their boxes,
// the result boxes read out what they show, and choosing a sample by the option buttons'
// accessible action recomputes like a click.
#include "accessible_tree.h"
#include "main_window_lookup.h"

#include "test_services.h"
#include "ui/main_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <memory>

using obrix::ui::frmMain;
namespace testing = obrix::ui::testing;

namespace {

// Display names of the seven scales in result-row order. Row i here must match row i of
// kBoxSuffixes, because the naming data joins them by index: row 0 gives box "txtWash" the
// expected name "Washing raw score".
const QStringList kScales{QStringLiteral("Washing"),  QStringLiteral("Checking"),
                          QStringLiteral("Ordering"), QStringLiteral("Obsessing"),
                          QStringLiteral("Hoarding"), QStringLiteral("Neutralising"),
                          QStringLiteral("Total")};
const QStringList kBoxSuffixes{QStringLiteral("Wash"),  QStringLiteral("Check"),
                               QStringLiteral("Order"), QStringLiteral("Obsess"),
                               QStringLiteral("Hoard"), QStringLiteral("Neutral"),
                               QStringLiteral("Total")};

// Which option button compute() checks before clicking Compute. It is registered as a metatype
// below so it can be a QTest data column.
enum class Sample { General, Ocd };

} // namespace

Q_DECLARE_METATYPE(Sample)

class MainWindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each data row gets a fresh set of doubles and a fresh window, shown and exposed, so no test
    // sees another's results or focus.
    void init();
    // Destroys the window first, so any message it shows while closing is counted. No test here
    // scripts a message answer, so any shown message is a failure and its text is printed. The
    // doubles go last.
    void cleanup();

    void everyFocusableControlHasItsOwnName_data();
    void everyFocusableControlHasItsOwnName();
    void controlsAreNamedAfterWhatTheyHold_data();
    void controlsAreNamedAfterWhatTheyHold();
    void itemBoxesAreNamedWhereTheCaretIs_data();
    void itemBoxesAreNamedWhereTheCaretIs();
    void labelsPointAtTheirBoxes_data();
    void labelsPointAtTheirBoxes();
    void resultBoxesReadOutWhatTheyShow_data();
    void resultBoxesReadOutWhatTheyShow();
    void optionButtonActionsRecompute_data();
    void optionButtonActionsRecompute();

private:
    // Shared set-up for the tests that need results on screen.
    void compute(const QString& rating, Sample sample);

    std::unique_ptr<obrix::testing::TestServices> doubles_;
    std::unique_ptr<frmMain> window_;
};

void MainWindowAccessibilityTest::init() {
    doubles_ = std::make_unique<obrix::testing::TestServices>();
    window_ = std::make_unique<frmMain>(doubles_->services());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowAccessibilityTest::cleanup() {
    window_.reset();
    const auto& shown = doubles_->messages.shown();
    // value(0) gives an empty Message when nothing was shown, so this print is harmless when the
    // check passes.
    QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).text));
    doubles_.reset();
}

// Writes the same rating into all 18 item boxes, checks the chosen sample's option button, then
// clicks Compute. It ends by requiring the results frame to be visible, so a refused computation
// fails here rather than later.
void MainWindowAccessibilityTest::compute(const QString& rating, Sample sample) {
    for (QComboBox* box : obrix::testing::itemBoxes(*window_))
        box->setEditText(rating);
    (sample == Sample::General ? window_->findChild<QRadioButton*>("OpGeneral")
                               : window_->findChild<QRadioButton*>("OpOCD"))
        ->setChecked(true);
    window_->findChild<QPushButton*>("cmdCompute")->click();
    QVERIFY(window_->findChild<QGroupBox*>("Frame1")->isVisible());
}

// Runs the naming check twice, because the 21 result boxes only become reachable once Frame1 is
// shown.
void MainWindowAccessibilityTest::everyFocusableControlHasItsOwnName_data() {
    QTest::addColumn<bool>("computed");
    QTest::newRow("at start, results hidden") << false;
    QTest::newRow("after computing, results shown") << true;
}

void MainWindowAccessibilityTest::everyFocusableControlHasItsOwnName() {
    QFETCH(bool, computed);
    if (computed)
        compute(QStringLiteral("2"), Sample::General);

    const QList<testing::FocusableNode> nodes = testing::focusableNodes(*window_);
    const QStringList problems = testing::namingProblems(nodes);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The walk reached every control a user can tab to or click into (18 items, name, date, four
    // buttons, 21 results, the sample question, two option buttons, the reference note, the
    // warning), wherever Qt places them in the tree.
    QSet<const QObject*> controls;
    // Collects every control the accessible walk reached, so the loop below can find widgets the
    // walk missed.
    for (const testing::FocusableNode& node : nodes)
        controls.insert(node.control);
    // Every focusable widget of this window must be in the walk's set; a failure prints the
    // widget's object name.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        // Drop-down lists and menus are windows of their own; Qt's inner parts start with "qt_".
        if (widget->window() != window_.get() || widget->focusPolicy() == Qt::NoFocus ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // An editable combo box's inner line edit is its child widget, not a control of its own.
        if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parent()))
            continue; // counted with its item box
        QVERIFY2(controls.contains(widget), qPrintable(widget->objectName()));
    }
}

// Builds 21 result rows (7 scales × 3 boxes) and then 14 fixed controls. Each row pairs an object
// name with the accessible name it must carry, for example "txtZScoreHoard" → "Hoarding z-score".
void MainWindowAccessibilityTest::controlsAreNamedAfterWhatTheyHold_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    for (qsizetype row = 0; row < kScales.size(); ++row) {
        const QString& scale = kScales[row];
        const QString& suffix = kBoxSuffixes[row];
        QTest::addRow("%s raw", qPrintable(scale))
            << QStringLiteral("txt") + suffix << scale + QStringLiteral(" raw score");
        QTest::addRow("%s z", qPrintable(scale))
            << QStringLiteral("txtZScore") + suffix << scale + QStringLiteral(" z-score");
        QTest::addRow("%s percentile", qPrintable(scale))
            << QStringLiteral("txtPercent") + suffix << scale + QStringLiteral(" percentile");
    }
    // Fixed controls whose accessible names do not follow a pattern; the object name doubles as
    // the data row's tag.
    const std::pair<const char*, const char*> fixed[] = {
        {"txtName", "Client Name"},
        {"DTPicker", "Date of Test"},
        {"cmdCompute", "Compute"},
        {"cmdNote", "Scoring Note"},
        {"cmdNew", "Start Again"},
        {"cmdExit", "Exit"},
        {"OpGeneral", "General Population Sample"},
        {"OpOCD", "OCD Population Sample"},
        {"txtWarning", "Warning"},
        {"Text17", "Sample question"},
        {"txtReference", "Reference note"},
        {"Frame1", "Results"},
        {"Frame2", "Instructions"},
        {"Reference", "Reference Sample"},
    };
    for (const auto& [control, name] : fixed)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name);
}

// Finds each control's accessible node by object name and compares its Name text exactly, so case
// and spacing matter.
void MainWindowAccessibilityTest::controlsAreNamedAfterWhatTheyHold() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QAccessibleInterface* node = testing::accessibleChild(*window_, control);
    QVERIFY(node != nullptr);
    QCOMPARE(node->text(QAccessible::Name), name);
}

// Runs with empty boxes and with "3", so the spoken text is checked for both the empty and the
// filled case.
void MainWindowAccessibilityTest::itemBoxesAreNamedWhereTheCaretIs_data() {
    QTest::addColumn<QString>("rating");
    QTest::newRow("empty") << "";
    QTest::newRow("rated") << "3";
}

// For each item box, it finds the EditableText child of the combo's accessible node, which must be
// the combo's own line edit. That child must be named "Question n", expose editable text, speak
// exactly the typed rating and carry a description.
void MainWindowAccessibilityTest::itemBoxesAreNamedWhereTheCaretIs() {
    QFETCH(QString, rating);
    const auto boxes = obrix::testing::itemBoxes(*window_);
    for (QComboBox* box : boxes)
        box->setEditText(rating);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const QString name = QStringLiteral("Question %1").arg(index + 1);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(boxes[index]);
        QAccessibleInterface* field = nullptr;
        // Keeps the last EditableText child found; null means the caret field is not exposed at
        // all.
        for (int child = 0; child < box->childCount(); ++child)
            if (box->child(child)->role() == QAccessible::EditableText)
                field = box->child(child);
        QVERIFY2(field != nullptr, qPrintable(name));
        QCOMPARE(field->object(), boxes[index]->lineEdit());
        QCOMPARE(field->text(QAccessible::Name), name);
        QVERIFY(field->editableTextInterface() != nullptr);
        QCOMPARE(testing::spokenText(field), rating);
        QVERIFY(!field->text(QAccessible::Description).isEmpty());
#ifndef Q_OS_UNIX
        // Elsewhere the box itself is announced by its name (on Linux by its label relation).
        QCOMPARE(box->text(QAccessible::Name), name);
#endif
    }
}

// Each row gives the label's object name, its caption and the control it must label. For item n
// the label is itemLabels[n - 1], so item 5 expects "Label7" and item 12 expects "Label14".
void MainWindowAccessibilityTest::labelsPointAtTheirBoxes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("control");
    QTest::newRow("name") << "lblName"
                          << "Client Name:"
                          << "txtName";
    QTest::newRow("date") << "lblDate"
                          << "Date of Test:"
                          << "DTPicker";
    // The labels of items 5, 6, 7, 12, 13 and 14 have names that do not follow the item numbers.
    const char* const itemLabels[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label7",
                                      "Label5",  "Label6",  "Label8",  "Label9",  "Label10",
                                      "Label11", "Label14", "Label12", "Label13", "Label15",
                                      "Label16", "Label17", "Label18"};
    for (int item = 1; item <= 18; ++item)
        QTest::addRow("item %d", item)
            << QString::fromLatin1(itemLabels[item - 1]) << QStringLiteral("Question %1:").arg(item)
            << QStringLiteral("Combo%1").arg(item);
}

// The control must have exactly one Label relation. The label's object name and its accessible
// name, the caption with its trailing colon, must both match.
void MainWindowAccessibilityTest::labelsPointAtTheirBoxes() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, control);
    QAccessibleInterface* node = testing::accessibleChild(*window_, control);
    QVERIFY(node != nullptr);
    const auto labelledBy = node->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object()->objectName(), label);
    QCOMPARE(labelledBy.first().first->text(QAccessible::Name), caption);
}

// Expected Total row texts. With all 18 items at 2 the raw total is 18 × 2 = 36 in both samples,
// and only the z-score and percentile change. All zeros give a total of 0 and "N/A" for the
// percentile.
void MainWindowAccessibilityTest::resultBoxesReadOutWhatTheyShow_data() {
    QTest::addColumn<QString>("rating");
    QTest::addColumn<Sample>("sample");
    QTest::addColumn<QString>("totalRaw");
    QTest::addColumn<QString>("totalZ");
    QTest::addColumn<QString>("totalPercentile");
    QTest::newRow("all 2, general population") << "2" << Sample::General << "36"
                                               << "Z Score = 1.55"
                                               << "93.92 Percentile";
    QTest::newRow("all 2, OCD") << "2" << Sample::Ocd << "36"
                                << "Z Score = 0.59"
                                << "72.26 Percentile";
    QTest::newRow("all 0: no percentiles") << "0" << Sample::General << "0"
                                           << "Z Score = -1.7"
                                           << "N/A";
}

// After computing, every box in all seven rows must be non-empty. Its accessible Value and its
// spoken text must equal the shown text, and it must not be marked invisible. The Total row is
// then checked against the expected figures.
void MainWindowAccessibilityTest::resultBoxesReadOutWhatTheyShow() {
    QFETCH(QString, rating);
    QFETCH(Sample, sample);
    QFETCH(QString, totalRaw);
    QFETCH(QString, totalZ);
    QFETCH(QString, totalPercentile);
    compute(rating, sample);

    for (const obrix::testing::ResultBoxes& row : obrix::testing::resultBoxes(*window_)) {
        for (QLineEdit* box : {row.raw, row.zScore, row.percentile}) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
            QVERIFY(!box->text().isEmpty());
            QCOMPARE(node->text(QAccessible::Value), box->text());
            QCOMPARE(testing::spokenText(node), box->text());
            // Shown on screen, so not skipped by a screen reader's review of the window.
            QVERIFY2(!node->state().invisible, qPrintable(box->objectName()));
        }
    }
    // The last row is Total, since resultBoxes follows the scale table's order.
    const auto total = obrix::testing::resultBoxes(*window_).back();
    QCOMPARE(testing::spokenText(QAccessible::queryAccessibleInterface(total.raw)), totalRaw);
    QCOMPARE(testing::spokenText(QAccessible::queryAccessibleInterface(total.zScore)), totalZ);
    QCOMPARE(testing::spokenText(QAccessible::queryAccessibleInterface(total.percentile)),
             totalPercentile);
}

// Toggle and press on the OCD button, and toggle on the General button that compute() already
// selected. The last row proves that an action on the checked button still recomputes.
void MainWindowAccessibilityTest::optionButtonActionsRecompute_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("totalZ");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("toggle OCD") << "OpOCD" << toggle << "Z Score = 0.59";
    QTest::newRow("press OCD") << "OpOCD" << press << "Z Score = 0.59";
    // Like a click on the button already selected: recomputes, overwriting a hand edit.
    QTest::newRow("toggle the selected general") << "OpGeneral" << toggle << "Z Score = 1.55";
}

// Computes for the general sample, then overwrites the total z-score by hand. Whatever the action,
// afterwards the button must be checked, checkable and reported checked, and the hand-written text
// must be replaced by the freshly computed figure.
void MainWindowAccessibilityTest::optionButtonActionsRecompute() {
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(QString, totalZ);
    compute(QStringLiteral("2"), Sample::General);
    window_->findChild<QLineEdit*>("txtZScoreTotal")->setText(QStringLiteral("typed by hand"));

    QAccessibleInterface* node = testing::accessibleChild(*window_, button);
    QVERIFY(node != nullptr && node->actionInterface() != nullptr);
    // The toggle action must be offered even when the row performs press.
    QVERIFY(node->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    node->actionInterface()->doAction(action);

    auto* option = window_->findChild<QRadioButton*>(button);
    QVERIFY(option->isChecked());
    QVERIFY(node->state().checked);
    QVERIFY(node->state().checkable);
    QCOMPARE(window_->findChild<QLineEdit*>("txtZScoreTotal")->text(), totalZ);
}

#include "main_window_accessibility_test.moc"

// Runs this test object with the given arguments and returns qExec's result, which is nonzero when
// a test failed.
int runMainWindowAccessibilityTests(int argc, char** argv) {
    MainWindowAccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}
