/*
 * Gives the main window's controls the names and descriptions read out for them, using the helpers
 * of accessible_names.h and option_button_accessible.h. applyAccessibleNames works through
 * frmMain's members and its itemBoxes(), itemLabels() and resultRows() arrays. It also ties each
 * caption label to the control it captions. It reads the pointers the window's constructor fills,
 * so it must run after the controls are built. Only the option buttons and the item boxes' edit
 * fields are checked for null here.
 */
#include "ui/main_window_accessibility.h"

#include "scoring/calculation.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/accessibility/option_button_accessible.h"
#include "ui/main_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace obrix::ui {

namespace {

void describeItemBoxes(const std::array<QComboBox*, scoring::kItemCount>& boxes,
                       const std::array<QLabel*, scoring::kItemCount>& labels) {
    // One hint serves all 18 boxes; only the spoken name differs from box to box.
    const QString hint = QStringLiteral("Rating from 0 to 4: type it or pick it from the list");
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        QComboBox* box = boxes[index];
        // Names count from 1: index 0 becomes "Question 1" and index 17 becomes "Question 18".
        const QString name = QStringLiteral("Question %1").arg(index + 1);
        describe(box, name, hint);
        // The caret lives in the edit field: that is the object read out while typing.
        if (box != nullptr)
            describe(box->lineEdit(), name, hint);
        // labels[index] is item index + 1's label even where the label's object name differs (item
        // 5's is Label7), because itemLabels() maps by item.
        tie(labels[index], box);
    }
}

template <typename Rows> void describeResultBoxes(const Rows& rows) {
    // Row n of resultRows() and row n of scaleTable() are the same scale, since createResultsPanel
    // builds each row from scales[row].
    const auto& scales = scoring::scaleTable();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Built from data() and size(), so the name does not need a terminating null.
        const QString scale = QString::fromUtf8(scales[row].name.data(),
                                                static_cast<qsizetype>(scales[row].name.size()));
        describe(rows[row].raw, scale + QStringLiteral(" raw score"));
        describe(rows[row].zScore, scale + QStringLiteral(" z-score"));
        describe(rows[row].percentile, scale + QStringLiteral(" percentile"));
    }
}

} // namespace

void applyAccessibleNames(frmMain& window) {
    // Done only for the buttons that exist.
    for (QRadioButton* option : {window.OpGeneral, window.OpOCD})
        if (option != nullptr)
            clickOnToggle(*option);

    describe(window.txtName, QStringLiteral("Client Name"));
    tie(window.lblName, window.txtName);
    describe(window.DTPicker, QStringLiteral("Date of Test"));
    tie(window.lblDate, window.DTPicker);

    describeItemBoxes(window.itemBoxes(), window.itemLabels());
    describeResultBoxes(window.resultRows());

    describeButton(window.cmdCompute, QStringLiteral("Checks the ratings and shows the scores"));
    describeButton(window.cmdNote, QStringLiteral("Opens the scoring note"));
    describeButton(window.cmdNew, QStringLiteral("Empties the record to start a new one"));
    describeButton(window.cmdExit, QStringLiteral("Closes the window"));
    describeButton(window.OpGeneral,
                   QStringLiteral("Compares the scores with the general population sample"));
    describeButton(window.OpOCD,
                   QStringLiteral("Compares the scores with the sample diagnosed with OCD"));

    describe(window.txtWarning, QStringLiteral("Warning"));
    describe(window.Text17, QStringLiteral("Sample question"));
    describe(window.txtReference, QStringLiteral("Reference note"));
    describe(window.Frame1, QStringLiteral("Results"));
    describe(window.Frame2, QStringLiteral("Instructions"));
}

} // namespace obrix::ui
