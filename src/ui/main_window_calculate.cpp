// The Compute command: scores the 18 item texts with the scoring core and shows the outcome.

#include "ui/main_window.h"

#include "scoring/result_texts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace obrix::ui {

// Reads each box's edit text, so a typed rating counts exactly as typed, with or without a list
// selection. Index 0 is item 1, through itemBoxes().
scoring::ItemTexts frmMain::itemTexts() const {
    scoring::ItemTexts items;
    const auto boxes = itemBoxes();
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = boxes[i]->currentText().toStdString();
    return items;
}

// When validation fails, only the message appears and the result boxes and panels keep what they
// showed. Otherwise showCalculation fills them.
void frmMain::Calculate() {
    const scoring::Calculation result = scoring::calculate(itemTexts(), comparisonGroup());
    if (result.validation != scoring::ValidationError::None) {
        messages_.show(QString::fromUtf8(scoring::validationMessage(result.validation)));
        return;
    }
    showCalculation(result);
}

void frmMain::showCalculation(const scoring::Calculation& result) {
    const auto rows = resultRows();
    // The current locale's decimal point, passed so z-scores and percentiles follow the user's
    // number format.
    const std::string separator = QLocale().decimalPoint().toStdString();
    const auto show = [](QLineEdit* box, const std::string& text) {
        box->setText(QString::fromStdString(text));
    };
    // Raw scores first, then z-scores, then the percentiles.
    for (std::size_t i = 0; i < rows.size(); ++i)
        show(rows[i].raw, scoring::rawScoreText(result.scales[i].raw));
    for (std::size_t i = 0; i < rows.size(); ++i)
        show(rows[i].zScore, scoring::zScoreText(result.scales[i].zScore, separator));
    for (std::size_t i = 0; i < rows.size(); ++i)
        show(rows[i].percentile, scoring::percentileText(result.scales[i].percentile, separator));
    // The two panels overlap on the window, so one is hidden before the other is shown.
    Frame2->hide();
    Frame1->show();
}

} // namespace obrix::ui
