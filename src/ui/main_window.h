#pragma once

// frmMain: the program's working window. Its controls are the only store of the current client
// record (name, date, 18 item texts), the comparison group and the computed results; there is no
// separate data model. The controls are private (see ui/main_window_controls.h); the rest of the
// program reads and fills them through the functions below: the record commands through the
// RecordForm interface, the print command through reportInput().
//
// Commands that other parts implement (New, Open, Save, Save As, Print, Scoring Note, About) are
// wired to their named handlers here and run whatever setCommandHandler installed (start-up
// installs them); closing the window asks the unload handler, which may cancel it. The window
// icon is the application's (QApplication::setWindowIcon).
//
// Change tracking: every change of the value of txtName, DTPicker, an item box, a result box or
// one of the three fixed-text boxes, typed or written by the program, marks the window modified
// (QWidget::isWindowModified); RecordChanged reports and optionally clears the mark. The mark is
// clear when the constructor returns. The window title carries no "[*]" placeholder, so the mark
// is not shown.

#include "record_commands/record_form.h"
#include "report/report_lines.h"
#include "scoring/calculation.h"
#include "services/services.h"
#include "ui/main_window_controls.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

namespace obrix::ui {

// NOLINTNEXTLINE(readability-identifier-naming): the window's established name
class frmMain : public QMainWindow, public records::RecordForm, private MainWindowControls {
    Q_OBJECT

public:
    enum class Command { New, Open, Save, SaveAs, Print, ScoringNote, About, History, Caseload };
    static constexpr std::size_t kCommandCount = 9;
    using CommandHandler = std::function<void()>;
    // Called when the window is about to close, however the closing started; setting cancel
    // keeps the window open.
    using UnloadHandler = std::function<void(bool& cancel)>;

    // Messages and today's date come from `services`.
    explicit frmMain(const services::Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    void setCommandHandler(Command command, CommandHandler handler);
    void setUnloadHandler(UnloadHandler handler);

    // True when the window was marked modified when the call began; Reset clears the mark.
    bool RecordChanged(bool Reset) override;

    // The record as the record commands see it: txtName, DTPicker and Combo1 to Combo18.
    records::ClientRecord record() const override;
    std::string showRecordProblem(const records::ClientRecord& record) const override;
    void ShowRecord(const records::ClientRecord& record) override;
    void emptyNameAndResults() override;
    void emptyItems() override;
    void showInstructions(const QString& warning) override;

    // What the report prints: txtName, DTPicker, OpGeneral and the result boxes.
    report::ReportInput reportInput() const;

    // The group the option buttons select.
    scoring::ComparisonGroup comparisonGroup() const;

    // The 18 item boxes' texts as they stand, item 1 first.
    scoring::ItemTexts itemTexts() const;

public slots:
    void cmdCompute_Click();
    void OpGeneral_Click();
    void OpOCD_Click();
    void cmdNew_Click();
    void cmdExit_Click();
    void cmdNote_Click();
    void mnuScoringNote_Click();
    void mnuHelpAbout_Click();
    void mnuPrint_Click();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuFileHistory_Click();
    void mnuFileCaseload_Click();

public:
    // Initial state: empty name and items, today's date, General Population selected, instructions
    // shown, fixed texts in place, focus on item 1, not marked modified. Run by the
    // constructor; start-up then opens the record the command line names, if any.
    void Form_Load();
    // The closing of the window, however started; asks the unload handler.
    void Form_Unload(bool& cancel);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend void applyAccessibleNames(frmMain& window);

    // One row of the results panel, in scale order (Washing ... Total).
    struct ResultRow {
        QLabel* caption;
        QLineEdit* raw;
        QLineEdit* zScore;
        QLineEdit* percentile;
    };
    // Index n - 1 holds item n's box and label.
    std::array<QComboBox*, scoring::kItemCount> itemBoxes() const;
    std::array<QLabel*, scoring::kItemCount> itemLabels() const;
    std::array<ResultRow, scoring::kScaleCount> resultRows() const;

    void createControls();
    void createInputControls(QWidget* client);
    void createResultsPanel(QWidget* client);
    void createReferenceFrame();
    void createMenus();
    void setTabOrderOfControls();
    void connectHandlers();
    // Marks the window modified on every change of a tracked control's value.
    void trackChanges();
    void run(Command command);

    // Validates and scores the 18 item texts and shows the results (or the reason not to).
    void Calculate();
    void showCalculation(const scoring::Calculation& result);

    services::MessageBoxes& messages_;
    services::Clock& clock_;
    std::array<CommandHandler, kCommandCount> commandHandlers_;
    UnloadHandler unloadHandler_;
};

} // namespace obrix::ui
