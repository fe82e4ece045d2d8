// Every text the windows show fits where it stands, at the display scale the test runs with
// (CTest runs it at 100% and at 150%, QT_SCALE_FACTOR=1.5): no caption clipped or wrapped where it
// should not be in the main window, a message box, the scoring note, the credits and the history
// window, and the reference note shows its two lines.

#include "services/message_boxes.h"
#include "test_services.h"
#include "ui/help/frmCredits.h"
#include "ui/help/frmNote.h"
#include "ui/history/frmHistory.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace obrix;

namespace {

// The lines of text a plain-text box shows once laid out at its width (the empty line after a
// closing line break shows nothing).
int shownLines(const QPlainTextEdit& box) {
    int lines = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            lines += block.layout() ? block.layout()->lineCount() : 1;
    return lines;
}

// What does not fit in the visible controls under root, each as "name: text".
QStringList unfitTexts(QWidget& root) {
    QStringList unfit;
    const auto note = [&](const QWidget* widget, const QString& text) {
        unfit << widget->objectName() + QStringLiteral(": ") + text;
    };
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width() + 1 &&
                                        metrics.height() <= room.height();
            if (!fits)
                note(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty() &&
                   (widget->metaObject() == &QPushButton::staticMetaObject ||
                    qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))) {
            // The text goes into the part of the button the style keeps for it.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents =
                qobject_cast<QPushButton*>(button)    ? QStyle::SE_PushButtonContents
                : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                      : QStyle::SE_CheckBoxContents;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            if (metrics.horizontalAdvance(caption) > room.width() ||
                metrics.height() > button->height())
                note(button, caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group) {
            if (metrics.horizontalAdvance(group->title()) > group->width())
                note(group, group->title());
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget);
                   box && box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            const int height =
                shownLines(*box) * QFontMetrics(box->document()->defaultFont()).lineSpacing();
            if (height > box->viewport()->height())
                note(box, box->toPlainText().left(40));
        }
    }
    return unfit;
}

QStringList unfitTextsWhenShown(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("window not shown")};
    return unfitTexts(window);
}

void expectAllFit(QWidget& window) {
    const QStringList unfit = unfitTextsWhenShown(window);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QStringLiteral("; "))));
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowWithResults() {
        testing::TestServices doubles(QDate(2026, 3, 14));
        ui::frmMain window(doubles.services());
        for (QComboBox* box : window.findChildren<QComboBox*>())
            box->setEditText(QStringLiteral("4"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QPushButton*>(QStringLiteral("cmdCompute"))->click();
        const QStringList unfit = unfitTexts(window);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QStringLiteral("; "))));
        // The note's two lines, not a word wrapped onto a line of its own.
        QCOMPARE(shownLines(*window.findChild<QPlainTextEdit*>(QStringLiteral("txtReference"))), 2);
    }

    void otherWindows() {
        testing::TestServices doubles(QDate(2026, 3, 14));
        ui::frmNote note;
        expectAllFit(note);
        ui::frmCredits credits(nullptr, doubles.urls);
        expectAllFit(credits);
        ui::frmHistory history(doubles.services(),
                               [] { return scoring::ComparisonGroup::GeneralPopulation; });
        expectAllFit(history);
    }

    void messageBox() {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Obrix"),
                        QStringLiteral("Are you sure you've got the correct printer set as the "
                                       "default? Something went very wrong and resulted in the "
                                       "following error\r\nThe printer could not be started."),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        expectAllFit(box);
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
