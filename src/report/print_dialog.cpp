#include "report/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#ifndef Q_OS_WIN
#include <QComboBox>
#include <QTabWidget>
#endif

namespace obrix::report {

namespace {

#ifndef Q_OS_WIN
// Qt's own dialog on Linux always shows the print range, the page set, reverse order and a tab
// of colour and duplex settings; the report is one whole page, so the dialog keeps to printer,
// paper, orientation (Properties) and copies. The dialog shows its parts as it opens, so they
// are hidden after that.
class SetupPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    // A queue removed while the dialog was open: Qt would print to the default printer instead,
    // without a word, so the choice is checked against the printers there are now.
    bool chosenPrinterRemoved() const {
        const auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
        return printers && printer()->outputFormat() == QPrinter::NativeFormat &&
               !QPrinterInfo::availablePrinterNames().contains(printers->currentText());
    }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char* name : {"gbPrintRange", "reverse"})
            if (auto* part = findChild<QWidget*>(QLatin1String(name)))
                part->hide();
        if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("tabs")))
            if (auto* options = tabs->findChild<QWidget*>(QStringLiteral("optionsTab")))
                tabs->removeTab(tabs->indexOf(options));
    }
};
#else
class SetupPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    bool chosenPrinterRemoved() const { return false; }
};
#endif

} // namespace

PrintDialogResult SystemPrintDialog::exec(QPrinter& printer) {
#ifdef Q_OS_WIN
    // The Windows printer dialog cannot open without a printer, and Qt reports that as a cancel;
    // the user would see nothing happen. There is also no print-to-file fallback on Windows.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return {PrintDialogResult::Outcome::Failed, 0,
                QStringLiteral("No printers are installed.")};
#endif
    SetupPrintDialog dialog(&printer, parent_);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return {PrintDialogResult::Outcome::Cancelled, 0, {}};
    if (!printer.isValid() || dialog.chosenPrinterRemoved())
        return {PrintDialogResult::Outcome::Failed, 0,
                QStringLiteral("The chosen printer is not available.")};
    return {PrintDialogResult::Outcome::Accepted, printer.copyCount(), {}};
}

} // namespace obrix::report
