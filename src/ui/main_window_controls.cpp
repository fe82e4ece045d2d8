// Builds the main window's controls at their fixed positions (no layouts: resizing the window
// leaves every control where it is).

#include "services/date_display.h"
#include "ui/changed_flags.h"
#include "ui/date_picker.h"
#include "ui/item_entry_filter.h"
#include "ui/main_window.h"
#include "ui/main_window_texts.h"
#include "ui/text_box_style.h"
#include "ui/twips.h"
#include "ui/window_fonts.h"

#include <algorithm>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

namespace obrix::ui {

namespace {

using LabelMember = QLabel* frmMain::*;
using ComboMember = QComboBox* frmMain::*;
using BoxMember = QLineEdit* frmMain::*;

// Where one item's box and label go, in twips, and which frmMain members receive them. labelName
// is the object name given to the label, and it follows the member, not the item number.
struct ItemPlacement {
    ComboMember box;
    LabelMember label;
    const char* labelName;
    int labelLeft;
    int boxLeft;
    int boxTop;
};

// Items in item order: three columns of six, read down each column.
constexpr int kItemBoxWidth = 855;
constexpr int kItemBoxHeight = 315;
constexpr int kItemLabelWidth = 1065;
constexpr int kItemLabelHeight = 225;
// Order is item order, and itemBoxes() and itemLabels() read this table, so reordering it
// renumbers the items. The columns' label and box lefts are 15/1170, 2340/3495 and 4425/5580. Tops
// step by roughly 400 to 420 twips.
const std::array<ItemPlacement, scoring::kItemCount> kItems{{
    {&frmMain::Combo1, &frmMain::Label1, "Label1", 15, 1170, 2085},
    {&frmMain::Combo2, &frmMain::Label2, "Label2", 15, 1170, 2505},
    {&frmMain::Combo3, &frmMain::Label3, "Label3", 15, 1170, 2925},
    {&frmMain::Combo4, &frmMain::Label4, "Label4", 15, 1170, 3345},
    {&frmMain::Combo5, &frmMain::Label7, "Label7", 15, 1170, 3765},
    {&frmMain::Combo6, &frmMain::Label5, "Label5", 15, 1170, 4185},
    {&frmMain::Combo7, &frmMain::Label6, "Label6", 2340, 3495, 2085},
    {&frmMain::Combo8, &frmMain::Label8, "Label8", 2340, 3495, 2490},
    {&frmMain::Combo9, &frmMain::Label9, "Label9", 2340, 3495, 2895},
    {&frmMain::Combo10, &frmMain::Label10, "Label10", 2340, 3495, 3315},
    {&frmMain::Combo11, &frmMain::Label11, "Label11", 2340, 3495, 3720},
    {&frmMain::Combo12, &frmMain::Label14, "Label14", 2340, 3495, 4125},
    {&frmMain::Combo13, &frmMain::Label12, "Label12", 4425, 5580, 2025},
    {&frmMain::Combo14, &frmMain::Label13, "Label13", 4425, 5580, 2445},
    {&frmMain::Combo15, &frmMain::Label15, "Label15", 4425, 5580, 2805},
    {&frmMain::Combo16, &frmMain::Label16, "Label16", 4425, 5580, 3225},
    {&frmMain::Combo17, &frmMain::Label17, "Label17", 4425, 5580, 3645},
    {&frmMain::Combo18, &frmMain::Label18, "Label18", 4425, 5580, 4080},
}};

// Where one results row goes inside Frame1, and the four members its caption and boxes are stored
// in. The raw box's left and the widths are shared constants.
struct ResultRowPlacement {
    LabelMember caption;
    BoxMember raw;
    BoxMember zScore;
    BoxMember percentile;
    int top;
    int captionLeft;
    int zScoreLeft;
    int percentileLeft;
};

// Rows of the results panel in scale order; positions relative to Frame1.
constexpr int kResultHeight = 225;
constexpr int kCaptionWidth = 1815;
constexpr int kRawLeft = 2265;
constexpr int kRawWidth = 435;
// Wide enough for "Z Score = -2.07" and "99.99 Percentile" in the stand-in fonts, which run wider
// than the bitmap face the layout was drawn for (1170 twips would clip them).
constexpr int kScoreWidth = 1275;
// Must stay in scaleTable() order: createResultsPanel takes each row's name suffix and caption
// from scales[row]. The rows from Obsess down sit 15 twips further right.
const std::array<ResultRowPlacement, scoring::kScaleCount> kResultRows{{
    {&frmMain::lblWash, &frmMain::txtWash, &frmMain::txtZScoreWash, &frmMain::txtPercentWash, 315,
     105, 3180, 4650},
    {&frmMain::lblCheck, &frmMain::txtCheck, &frmMain::txtZScoreCheck, &frmMain::txtPercentCheck,
     765, 105, 3180, 4650},
    {&frmMain::lblOrder, &frmMain::txtOrder, &frmMain::txtZScoreOrder, &frmMain::txtPercentOrder,
     1185, 105, 3180, 4650},
    {&frmMain::lblObsess, &frmMain::txtObsess, &frmMain::txtZScoreObsess,
     &frmMain::txtPercentObsess, 1680, 120, 3195, 4665},
    {&frmMain::lblHoard, &frmMain::txtHoard, &frmMain::txtZScoreHoard, &frmMain::txtPercentHoard,
     2130, 120, 3195, 4665},
    {&frmMain::lblNeutral, &frmMain::txtNeutral, &frmMain::txtZScoreNeutral,
     &frmMain::txtPercentNeutral, 2550, 120, 3195, 4665},
    {&frmMain::lblTotal, &frmMain::txtTotal, &frmMain::txtZScoreTotal, &frmMain::txtPercentTotal,
     3000, 120, 3195, 4665},
}};

// The stand-in fonts' lines are taller than the originals', so the reference note's box and its
// frame are taller than drawn (495 and 2655 twips) to keep both lines of the note in view.
constexpr int kReferenceNoteHeight = 630;
// Height of the Reference frame that holds the note.
constexpr int kReferenceHeight = 2790;

// Raw scores are drawn red, z-scores and percentiles blue, and the warning text navy.
const QColor kRawScoreColour(255, 0, 0);
const QColor kScoreColour(0, 0, 255);
const QColor kWarningColour(0, 0, 128);

// The widget is created with parent as its Qt parent, which owns it and deletes it. It gets its
// object name and fixed geometry here.
template <typename Widget>
Widget* place(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
              Qt::Alignment alignment) {
    auto* widget = place<QLabel>(parent, name, geometry);
    widget->setText(caption);
    // Captions always sit at the top of their rectangle; only the horizontal alignment varies.
    widget->setAlignment(alignment | Qt::AlignTop);
    return widget;
}

// Flat, borderless text on the button face: the box is see-through, so it shows exactly the face
// of the window or panel it stands on (a style may shade its panels slightly).
void makeFlat(QWidget* box, const QColor& textColour) {
    // Base is made transparent in all three colour groups. The text colour is set for the active
    // and inactive groups only, so disabled text keeps the style's colour.
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Active, QPalette::Text, textColour);
    palette.setColor(QPalette::Inactive, QPalette::Text, textColour);
    box->setPalette(palette);
}

QLineEdit* resultBox(QWidget* parent, const QString& name, const QRect& geometry,
                     const QColor& colour, Qt::Alignment alignment) {
    auto* box = place<QLineEdit>(parent, name, geometry);
    box->setFrame(false);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setTextMargins(0, 0, 0, 0);
    makeFlat(box, colour);
    // Tracked, so writing a result into the box raises its DataChanged flag like any other change
    // of value.
    trackDataChanged(box);
    return box;
}

QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, const QRect& geometry,
                             const QColor& colour) {
    auto* box = place<QPlainTextEdit>(parent, name, geometry);
    // Styled borderless on the window background before makeFlat takes the base colour away.
    styleTextBox(*box, TextBoxBorder::None, TextBoxBackground::Window);
    makeFlat(box, colour);
    trackDataChanged(box);
    return box;
}

// The note's first line is wider in the stand-in fonts than the box drawn for it, and would put
// its last word on a line of its own. The box, and the frame around it, grow to the longest line
// in the box's font (so at any display scale) instead.
void widenToLongestLine(QGroupBox& frame, QPlainTextEdit& box, const QString& text) {
    // Measured in the box's own font, so the result follows the font and display scale in use.
    const QFontMetrics metrics(box.font());
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // Margins on both sides: e.g. a document margin of 4 and a frame width of 0 give 2 × (4 + 0) =
    // 8.
    const int margins = 2 * (qCeil(box.document()->documentMargin()) + box.frameWidth());
    // Extra width needed, plus one average character of slack. For example, a longest line of 300,
    // margins of 8, an average char width of 7 and a box width of 280 give grow = 35.
    const int grow = longest + margins + metrics.averageCharWidth() - box.width();
    // The box never shrinks: already wide enough means no change.
    if (grow <= 0)
        return;
    // The frame grows by the same amount, so the box's right-hand margin inside it is kept.
    box.resize(box.width() + grow, box.height());
    frame.resize(frame.width() + grow, frame.height());
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 const QRect& geometry) {
    auto* widget = place<QGroupBox>(parent, name, geometry);
    widget->setTitle(caption);
    return widget;
}

} // namespace

// All controls are parented to one central widget, and the input controls are built before the
// results panel.
void frmMain::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);
    createInputControls(client);
    createResultsPanel(client);
}

void frmMain::createInputControls(QWidget* client) {
    Label22 = label(client, QStringLiteral("Label22"), texts::kWindowCaption,
                    twipsRect(1800, 120, 7290, 1035), Qt::AlignHCenter);
    Label22->setFont(titleFont());

    lblName = label(client, QStringLiteral("lblName"), QStringLiteral("Client Name:"),
                    twipsRect(240, 1335, 975, 255), Qt::AlignRight);
    txtName = place<QLineEdit>(client, QStringLiteral("txtName"), twipsRect(1440, 1320, 2055, 285));
    trackDataChanged(txtName);

    lblDate = label(client, QStringLiteral("lblDate"), QStringLiteral("Date of Test:"),
                    twipsRect(4080, 1335, 975, 255), Qt::AlignRight);
    // Created as a DatePicker but held through the QDateEdit* member, using the shown date display
    // format.
    DTPicker =
        place<DatePicker>(client, QStringLiteral("DTPicker"), twipsRect(5160, 1260, 1335, 330));
    DTPicker->setDisplayFormat(services::dateDisplayFormat());
    trackDataChanged(DTPicker);

    // One filter, owned by the window, is attached to all 18 item boxes.
    auto* itemFilter = new ItemEntryFilter(this);
    const QStringList ratings{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("4")};
    for (int index = 0; index < scoring::kItemCount; ++index) {
        const ItemPlacement& item = kItems[static_cast<std::size_t>(index)];
        // Labels sit 45 twips below their box's top, except item 18's, which sits 30 below.
        const int labelTop = item.boxTop + (index == scoring::kItemCount - 1 ? 30 : 45);
        this->*item.label = label(
            client, QString::fromLatin1(item.labelName),
            QStringLiteral("Question %1:").arg(index + 1),
            twipsRect(item.labelLeft, labelTop, kItemLabelWidth, kItemLabelHeight), Qt::AlignRight);

        auto* box =
            place<QComboBox>(client, QStringLiteral("Combo%1").arg(index + 1),
                             twipsRect(item.boxLeft, item.boxTop, kItemBoxWidth, kItemBoxHeight));
        // Editable, so a rating can be typed. NoInsert keeps typed text out of the list, so the
        // list always holds just 0 to 4.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(ratings);
        // No selection and an empty edit field: each item starts blank.
        box->setCurrentIndex(-1);
        box->clearEditText();
        itemFilter->attach(box);
        trackDataChanged(box);
        this->*item.box = box;
    }

    cmdCompute =
        place<QPushButton>(client, QStringLiteral("cmdCompute"), twipsRect(6840, 3000, 1905, 435));
    cmdCompute->setText(QStringLiteral("&Compute"));
    QFont bold = cmdCompute->font();
    bold.setBold(true);
    cmdCompute->setFont(bold);
    cmdNote =
        place<QPushButton>(client, QStringLiteral("cmdNote"), twipsRect(9240, 2040, 1275, 435));
    cmdNote->setText(QStringLiteral("Scoring &Note"));
    cmdNew = place<QPushButton>(client, QStringLiteral("cmdNew"), twipsRect(9240, 3000, 1275, 435));
    cmdNew->setText(QStringLiteral("Start &Again"));
    cmdExit =
        place<QPushButton>(client, QStringLiteral("cmdExit"), twipsRect(9240, 3960, 1275, 435));
    cmdExit->setText(QStringLiteral("E&xit"));
    // None of the four becomes a default button that Enter would press.
    for (QPushButton* button : {cmdCompute, cmdNote, cmdNew, cmdExit})
        button->setAutoDefault(false);

    txtWarning = multiLineBox(client, QStringLiteral("txtWarning"),
                              twipsRect(210, 8355, 10530, 735), kWarningColour);
    txtWarning->setReadOnly(true);
    // ClickFocus, so Tab passes over the read-only warning but a click can still select its text.
    txtWarning->setFocusPolicy(Qt::ClickFocus);
    txtWarning->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    // Frame2 lies inside the area Frame1 covers (Frame1 runs from top 4755 to 8160), which is why
    // showCalculation hides one and shows the other.
    Frame2 = frame(client, QStringLiteral("Frame2"), QString(), twipsRect(720, 5280, 9300, 1485));
    Label28 = label(Frame2, QStringLiteral("Label28"), texts::kInstructions,
                    twipsRect(210, 300, 8100, 975), Qt::AlignHCenter);
    Label28->setWordWrap(true);
}

void frmMain::createResultsPanel(QWidget* client) {
    Frame1 = frame(client, QStringLiteral("Frame1"), QString(), twipsRect(120, 4755, 10695, 3405));
    const auto& scales = scoring::scaleTable();
    for (std::size_t row = 0; row < kResultRows.size(); ++row) {
        const ResultRowPlacement& placement = kResultRows[row];
        const QString suffix = QString::fromUtf8(scales[row].boxSuffix);
        const QString caption = QString::fromUtf8(scales[row].caption);
        this->*placement.caption =
            label(Frame1, QStringLiteral("lbl") + suffix, caption,
                  twipsRect(placement.captionLeft, placement.top, kCaptionWidth, kResultHeight),
                  Qt::AlignRight);
        // Caption and boxes share the row's height: centre both so their text lines up.
        (this->*placement.caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->*placement.raw =
            resultBox(Frame1, QStringLiteral("txt") + suffix,
                      twipsRect(kRawLeft, placement.top, kRawWidth, kResultHeight), kRawScoreColour,
                      Qt::AlignLeft);
        this->*placement.zScore =
            resultBox(Frame1, QStringLiteral("txtZScore") + suffix,
                      twipsRect(placement.zScoreLeft, placement.top, kScoreWidth, kResultHeight),
                      kScoreColour, Qt::AlignHCenter);
        this->*placement.percentile = resultBox(
            Frame1, QStringLiteral("txtPercent") + suffix,
            twipsRect(placement.percentileLeft, placement.top, kScoreWidth, kResultHeight),
            kScoreColour, Qt::AlignHCenter);
    }
    // lblTotal was filled by the loop's last row; only the Total caption is underlined.
    QFont underlined = lblTotal->font();
    underlined.setUnderline(true);
    lblTotal->setFont(underlined);

    createReferenceFrame();
}

void frmMain::createReferenceFrame() {
    Reference = frame(Frame1, QStringLiteral("Reference"), QStringLiteral("Reference Sample"),
                      twipsRect(6480, 360, 3855, kReferenceHeight));
    // The window's normal text colour, so these boxes stay readable after makeFlat while the
    // result boxes keep their own colours.
    const QColor text = palette().color(QPalette::Text);
    Text17 =
        multiLineBox(Reference, QStringLiteral("Text17"), twipsRect(120, 240, 3495, 735), text);
    OpGeneral =
        place<QRadioButton>(Reference, QStringLiteral("OpGeneral"), twipsRect(240, 960, 2415, 375));
    OpGeneral->setText(
        QString::fromLatin1(scoring::groupCaption(scoring::ComparisonGroup::GeneralPopulation)));
    OpOCD =
        place<QRadioButton>(Reference, QStringLiteral("OpOCD"), twipsRect(240, 1560, 2415, 375));
    OpOCD->setText(QString::fromLatin1(scoring::groupCaption(scoring::ComparisonGroup::Ocd)));
    // As in an option-button group of the platform, Tab reaches only the selected button; the
    // arrow keys move between the two (and select, so the group's Click runs).
    const auto syncTabStops = [this] {
        for (QRadioButton* option : {OpGeneral, OpOCD})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    syncTabStops();
    for (QRadioButton* option : {OpGeneral, OpOCD})
        connect(option, &QRadioButton::toggled, this, syncTabStops);
    txtReference = multiLineBox(Reference, QStringLiteral("txtReference"),
                                twipsRect(120, 2040, 3495, kReferenceNoteHeight), text);
    // Run after the box exists, so the measurement uses the font it will show the note in.
    widenToLongestLine(*Reference, *txtReference, texts::kReferenceNote);
}

// Read through the member pointers in kItems, so before createControls every entry is null.
std::array<QComboBox*, scoring::kItemCount> frmMain::itemBoxes() const {
    std::array<QComboBox*, scoring::kItemCount> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = this->*kItems[i].box;
    return boxes;
}

std::array<QLabel*, scoring::kItemCount> frmMain::itemLabels() const {
    std::array<QLabel*, scoring::kItemCount> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = this->*kItems[i].label;
    return labels;
}

// Each row holds the caption and three boxes of one scale, in kResultRows order.
std::array<frmMain::ResultRow, scoring::kScaleCount> frmMain::resultRows() const {
    std::array<ResultRow, scoring::kScaleCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRowPlacement& p = kResultRows[i];
        rows[i] = {this->*p.caption, this->*p.raw, this->*p.zScore, this->*p.percentile};
    }
    return rows;
}

} // namespace obrix::ui
