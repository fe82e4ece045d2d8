#pragma once

// The main window's item and result boxes, found by their object names as accessibility tools
// and the Windows checks find them.

#include "scoring/calculation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <array>

namespace obrix::testing {

// Index n - 1 holds item n's box, "Combo<n>".
inline std::array<QComboBox*, scoring::kItemCount> itemBoxes(const QWidget& window) {
    std::array<QComboBox*, scoring::kItemCount> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = window.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(i + 1));
    return boxes;
}

// The label that names `control` (its buddy), or null.
inline QLabel* labelOf(const QWidget& window, const QWidget* control) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

struct ResultBoxes {
    QLineEdit* raw;
    QLineEdit* zScore;
    QLineEdit* percentile;
};

// One row per scale, in scale order (Washing ... Total).
inline std::array<ResultBoxes, scoring::kScaleCount> resultBoxes(const QWidget& window) {
    std::array<ResultBoxes, scoring::kScaleCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString suffix = QString::fromUtf8(scoring::scaleTable()[i].boxSuffix);
        const auto box = [&window](const QString& name) {
            return window.findChild<QLineEdit*>(name);
        };
        rows[i] = {box(QStringLiteral("txt") + suffix), box(QStringLiteral("txtZScore") + suffix),
                   box(QStringLiteral("txtPercent") + suffix)};
    }
    return rows;
}

} // namespace obrix::testing
