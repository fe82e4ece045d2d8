/*
 * Keeps at most one scoring-note window open and hands it out through showScoringNote, which
 * reuses the open window or makes a new one. The constructor builds a fixed-size, owner-less
 * top-level window that deletes itself when closed, fills its one text box with the note and
 * centres it by its outer frame. A static QPointer links the two: the window's deletion empties
 * it, which tells showScoringNote to build a fresh window.
 */
#include "ui/help/frmNote.h"

#include "ui/accessibility/accessible_names.h"
#include "ui/frame_centring.h"
#include "ui/help/note_text.h"
#include "ui/text_box_style.h"
#include "ui/twips.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>

namespace obrix::ui {

namespace {

constexpr int kClientWidth = 6360;
constexpr int kClientHeight = 5820;

// The one note window, if open. QPointer clears itself when the window is deleted.
QPointer<frmNote>& openNote() {
    // A function-local static, so it is created on the first call.
    static QPointer<frmNote> note;
    return note;
}

} // namespace

frmNote::frmNote()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmNote"));
    // Closing deletes the window, which empties the QPointer in openNote().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Scoring Notes"));
    setWindowIcon(QApplication::windowIcon());
    setFont(windowFont());
    setFixedSize(twipsSize(kClientWidth, kClientHeight));

    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    styleTextBox(*txtNote, TextBoxBorder::None, TextBoxBackground::ButtonFace);
    txtNote->setFont(noteFont());
    txtNote->setGeometry(twipsRect(120, 120, 6015, 5535));
    txtNote->setPlainText(scoringNoteText());
    txtNote->setFocus(Qt::OtherFocusReason);

    describe(txtNote, QStringLiteral("Scoring note"));
    // Called last, after setFixedSize, so the centring uses the final size.
    centreByFrame(*this);
}

frmNote* showScoringNote() {
    QPointer<frmNote>& note = openNote();
    // A closed window is only hidden until its deferred deletion runs; it no longer counts.
    if (note.isNull() || !note->isVisible()) {
        note = new frmNote();
        note->show();
        return note.data();
    }
    // Clears only the minimized bit and keeps any maximized or full-screen state, so a minimized
    // note comes back as it was.
    note->setWindowState(note->windowState() & ~Qt::WindowMinimized);
    note->raise();
    note->activateWindow();
    return note.data();
}

} // namespace obrix::ui
