#pragma once

// The main window's controls, each under its own name (the pointer's objectName is the member's
// name). frmMain inherits them privately, as a Qt Designer form class would be: the window's own
// parts use them, the rest of the program goes through the window's functions, and tests find a
// control by its object name.

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace obrix::ui {

struct MainWindowControls {
    QLabel* Label22 = nullptr; // title
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDate = nullptr;
    QDateEdit* DTPicker = nullptr;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo7 = nullptr;
    QComboBox* Combo8 = nullptr;
    QComboBox* Combo9 = nullptr;
    QComboBox* Combo10 = nullptr;
    QComboBox* Combo11 = nullptr;
    QComboBox* Combo12 = nullptr;
    QComboBox* Combo13 = nullptr;
    QComboBox* Combo14 = nullptr;
    QComboBox* Combo15 = nullptr;
    QComboBox* Combo16 = nullptr;
    QComboBox* Combo17 = nullptr;
    QComboBox* Combo18 = nullptr;

    // Question labels; their names do not all follow the item numbers (item 5 is Label7, 6 is
    // Label5, 7 is Label6, 12 is Label14, 13 is Label12, 14 is Label13): use itemLabels().
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;

    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdNote = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdExit = nullptr;
    QPlainTextEdit* txtWarning = nullptr;

    QGroupBox* Frame2 = nullptr; // instructions panel, shown at start
    QLabel* Label28 = nullptr;
    QGroupBox* Frame1 = nullptr; // results panel, hidden at start

    QLabel* lblWash = nullptr;
    QLabel* lblCheck = nullptr;
    QLabel* lblOrder = nullptr;
    QLabel* lblObsess = nullptr;
    QLabel* lblHoard = nullptr;
    QLabel* lblNeutral = nullptr;
    QLabel* lblTotal = nullptr;

    QLineEdit* txtWash = nullptr;
    QLineEdit* txtCheck = nullptr;
    QLineEdit* txtOrder = nullptr;
    QLineEdit* txtObsess = nullptr;
    QLineEdit* txtHoard = nullptr;
    QLineEdit* txtNeutral = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtZScoreWash = nullptr;
    QLineEdit* txtZScoreCheck = nullptr;
    QLineEdit* txtZScoreOrder = nullptr;
    QLineEdit* txtZScoreObsess = nullptr;
    QLineEdit* txtZScoreHoard = nullptr;
    QLineEdit* txtZScoreNeutral = nullptr;
    QLineEdit* txtZScoreTotal = nullptr;
    QLineEdit* txtPercentWash = nullptr;
    QLineEdit* txtPercentCheck = nullptr;
    QLineEdit* txtPercentOrder = nullptr;
    QLineEdit* txtPercentObsess = nullptr;
    QLineEdit* txtPercentHoard = nullptr;
    QLineEdit* txtPercentNeutral = nullptr;
    QLineEdit* txtPercentTotal = nullptr;

    QGroupBox* Reference = nullptr;
    QPlainTextEdit* Text17 = nullptr;
    QRadioButton* OpGeneral = nullptr;
    QRadioButton* OpOCD = nullptr;
    QPlainTextEdit* txtReference = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuFileHistory = nullptr; // after Exit, so the other items keep their places
    QAction* mnuFileCaseload = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuScoringNote = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

} // namespace obrix::ui
