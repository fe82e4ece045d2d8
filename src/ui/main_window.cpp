/*
 * The main scoring window: it builds its controls and menus, chains the tab order, connects
 * buttons and menu items to their slots, then fills the form with its starting values. Compute and
 * the two comparison-group option buttons call Calculate directly; the other commands go through
 * run() to handlers registered with setCommandHandler, and closing asks the registered unload
 * handler, which may cancel. RecordChanged reads, and can clear, the data-changed flags of the
 * window's controls. The constructor's calls keep their order because connectHandlers and
 * setTabOrderOfControls use the pointers that createControls and createMenus set.
 */
#include "ui/main_window.h"

#include "ui/changed_flags.h"
#include "ui/frame_centring.h"
#include "ui/item_entry_filter.h"
#include "ui/main_window_accessibility.h"
#include "ui/main_window_texts.h"
#include "ui/menu_shortcut_priority.h"
#include "ui/twips.h"
#include "ui/window_fonts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <utility>

namespace obrix::ui {

namespace {

// The client area; the constructor adds the menu bar's height on top of it.
constexpr QSize kClientSize = twipsSize(10950, 9210);

} // namespace

frmMain::frmMain(const services::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , messages_(services.messages)
    , clock_(services.clock) {
    setObjectName(QStringLiteral("frmMain"));
    // Resizable with minimise and close, but no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(texts::kWindowCaption);
    setFont(windowFont());

    createControls();
    createMenus();
    setTabOrderOfControls();
    connectHandlers();
    applyAccessibleNames(*this);

    // The main window's layout gives the menu bar its height for the window's width, which some
    // styles (Windows') make a pixel more than its size hint.
    resize(kClientSize.width(),
           kClientSize.height() + menuBar()->heightForWidth(kClientSize.width()));
    // Filled and centred only after the resize, so centring uses the final size.
    Form_Load();
    centreByFrame(*this);
}

frmMain::~frmMain() = default;

void frmMain::createMenus() {
    // Each action gets its object name and a Ctrl+key shortcut from here.
    const auto add = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                            Qt::Key key) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(Qt::CTRL | key));
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    add(mnuFile, mnuFileNew, "mnuFileNew", QStringLiteral("&New"), Qt::Key_N);
    add(mnuFile, mnuFileOpen, "mnuFileOpen", QStringLiteral("&Open..."), Qt::Key_O);
    add(mnuFile, mnuSave, "mnuSave", QStringLiteral("&Save (Overwrite)"), Qt::Key_S);
    add(mnuFile, mnuFileSaveAs, "mnuFileSaveAs", QStringLiteral("S&ave As..."), Qt::Key_A);
    add(mnuFile, mnuPrint, "mnuPrint", QStringLiteral("&Print Report"), Qt::Key_P);
    add(mnuFile, mnuFileExit, "mnuFileExit", QStringLiteral("E&xit"), Qt::Key_X);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    add(mnuHelp, mnuScoringNote, "mnuScoringNote", QStringLiteral("Scoring No&te"), Qt::Key_T);
    add(mnuHelp, mnuHelpAbout, "mnuHelpAbout", QStringLiteral("A&bout"), Qt::Key_B);

    // The menu shortcuts win over the text boxes' own Ctrl keys (Ctrl+A, Ctrl+X).
    QList<QKeySequence> shortcuts;
    // Collected before the separator and the two shortcut-less actions are added, so only actions
    // carrying a shortcut are listed.
    for (QMenu* menu : {mnuFile, mnuHelp})
        for (QAction* action : menu->actions())
            shortcuts.append(action->shortcut());
    auto* shortcutPriority = new MenuShortcutPriority(this);
    shortcutPriority->setShortcuts(shortcuts);
    shortcutPriority->attachTree(this);

    // No shortcut: every Ctrl letter it could take is a command or an editing key already.
    mnuFile->addSeparator();
    mnuFileHistory = mnuFile->addAction(QStringLiteral("Client &History..."));
    mnuFileHistory->setObjectName(QStringLiteral("mnuFileHistory"));
    mnuFileCaseload = mnuFile->addAction(QStringLiteral("&Caseload..."));
    mnuFileCaseload->setObjectName(QStringLiteral("mnuFileCaseload"));
}

void frmMain::setTabOrderOfControls() {
    QList<QWidget*> order;
    for (QComboBox* box : itemBoxes())
        order.append(box);
    order.append(cmdCompute);
    // The result boxes, reachable only while the results panel is shown (Qt skips hidden ones).
    order.append({txtPercentOrder, txtPercentCheck, txtPercentWash, txtZScoreOrder, txtZScoreCheck,
                  txtZScoreWash, txtOrder, txtCheck, txtWash});
    order.append({txtPercentNeutral, txtPercentHoard, txtPercentObsess, txtZScoreNeutral,
                  txtZScoreHoard, txtZScoreObsess, txtNeutral, txtHoard, txtObsess});
    order.append({txtPercentTotal, txtZScoreTotal, txtTotal});
    order.append({Text17, OpGeneral, OpOCD, txtReference});
    order.append({txtName, DTPicker, cmdNote, cmdNew, cmdExit});
    // Each pair links one widget to the next, chaining the whole list from the first item box to
    // cmdExit.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::connectHandlers() {
    connect(cmdCompute, &QPushButton::clicked, this, &frmMain::cmdCompute_Click);
    connect(OpGeneral, &QRadioButton::clicked, this, &frmMain::OpGeneral_Click);
    connect(OpOCD, &QRadioButton::clicked, this, &frmMain::OpOCD_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::cmdNew_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(cmdNote, &QPushButton::clicked, this, &frmMain::cmdNote_Click);
    connect(mnuScoringNote, &QAction::triggered, this, &frmMain::mnuScoringNote_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmMain::mnuPrint_Click);
    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
    connect(mnuSave, &QAction::triggered, this, &frmMain::mnuSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmMain::mnuFileSaveAs_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(mnuFileHistory, &QAction::triggered, this, &frmMain::mnuFileHistory_Click);
    connect(mnuFileCaseload, &QAction::triggered, this, &frmMain::mnuFileCaseload_Click);
}

// Empties the item boxes and name, sets the date to the clock's today and the General option,
// shows Frame2 and hides Frame1, and puts the focus on Combo1.
void frmMain::Form_Load() {
    for (QComboBox* box : itemBoxes())
        box->clearEditText();
    txtName->clear();
    DTPicker->setDate(clock_.today());
    OpGeneral->setChecked(true);
    Frame1->hide();
    Frame2->show();
    txtWarning->setPlainText(texts::kStartWarning);
    Text17->setPlainText(texts::kSampleQuestion);
    txtReference->setPlainText(texts::kReferenceNote);
    Combo1->setFocus();
    // The program's own filling is not a change to the record.
    RecordChanged(true);
}

// With no handler registered, cancel stays as the caller set it.
void frmMain::Form_Unload(bool& cancel) {
    if (unloadHandler_)
        unloadHandler_(cancel);
}

// The Exit button, the Exit menu item and the window frame all close through here, so the unload
// handler can stop each of them.
void frmMain::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

bool frmMain::RecordChanged(bool Reset) {
    bool changed = false;
    // Control order: the order in which the window created its controls.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!hasDataChangedFlag(control))
            continue;
        // Once one control has changed, the short-circuit skips dataChanged for the rest, but with
        // Reset every flag is still cleared.
        changed = changed || dataChanged(control);
        if (Reset)
            setDataChanged(control, false);
    }
    return changed;
}

scoring::ComparisonGroup frmMain::comparisonGroup() const {
    // Any state other than OpGeneral checked counts as the OCD group.
    return OpGeneral->isChecked() ? scoring::ComparisonGroup::GeneralPopulation
                                  : scoring::ComparisonGroup::Ocd;
}

void frmMain::setCommandHandler(Command command, CommandHandler handler) {
    // Handlers are indexed by the command's enum value; at() throws std::out_of_range for a value
    // past the array's end.
    commandHandlers_.at(static_cast<std::size_t>(command)) = std::move(handler);
}

void frmMain::setUnloadHandler(UnloadHandler handler) {
    unloadHandler_ = std::move(handler);
}

void frmMain::run(Command command) {
    // Copy: the handler may replace itself while it runs.
    const CommandHandler handler = commandHandlers_.at(static_cast<std::size_t>(command));
    // A command with no handler registered does nothing.
    if (handler)
        handler();
}

// The Compute button and both option buttons call Calculate, so picking a comparison group
// recomputes at once.
void frmMain::cmdCompute_Click() {
    Calculate();
}
void frmMain::OpGeneral_Click() {
    Calculate();
}
void frmMain::OpOCD_Click() {
    Calculate();
}
void frmMain::cmdNew_Click() {
    run(Command::New);
}
void frmMain::cmdExit_Click() {
    // Through close(), so the unload handler can cancel.
    close();
}
void frmMain::cmdNote_Click() {
    run(Command::ScoringNote);
}
void frmMain::mnuScoringNote_Click() {
    run(Command::ScoringNote);
}
void frmMain::mnuHelpAbout_Click() {
    run(Command::About);
}
void frmMain::mnuPrint_Click() {
    run(Command::Print);
}
void frmMain::mnuFileNew_Click() {
    run(Command::New);
}
void frmMain::mnuFileOpen_Click() {
    run(Command::Open);
}
void frmMain::mnuSave_Click() {
    run(Command::Save);
}
void frmMain::mnuFileSaveAs_Click() {
    run(Command::SaveAs);
}
void frmMain::mnuFileExit_Click() {
    // Through close() as well, the same path as the Exit button.
    close();
}
void frmMain::mnuFileHistory_Click() {
    run(Command::History);
}
void frmMain::mnuFileCaseload_Click() {
    run(Command::Caseload);
}

} // namespace obrix::ui
