// The credits window: modal over its owner, its controls and texts, keyboard access, read-only
// text boxes that can still be copied from, and one browser request per button press.
#include "recording_url_opener.h"

#include "ui/help/credits_text.h"
#include "ui/help/frmCredits.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <memory>

using obrix::ui::frmCredits;
namespace credits = obrix::ui::credits;

namespace {

// The address the Get The Paper button must request, kept in the form QUrl::toEncoded gives, so
// the %2F escape has to survive byte for byte in the comparison.
const QByteArray kPaperPage = "https://psycnet.apa.org/doiLanding?doi=10.1037%2F1040-3590.14.4.485";
const QByteArray kMakerSite = "https://www.velmoor.example/";

// Turns each CR LF pair into a lone LF, the form the boxes' toPlainText() is compared in; for
// example "a\r\nb" becomes "a\nb". Bare LFs and lone CRs are left as they are.
QString asShown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A click delivered the way the window system delivers it, so that modal blocking applies
// (QTest's widget overload hands the event straight to the widget).
void clickThroughWindow(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    // QTest's window overload takes a position in the top-level window's coordinates, so the
    // widget's centre is mapped up to its window first.
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Requests are compared as encoded bytes so they can be matched against the QByteArray constants
// above; order is kept and an empty list gives an empty list.
QList<QByteArray> encoded(const QList<QUrl>& urls) {
    QList<QByteArray> result;
    for (const QUrl& url : urls) {
        result.append(url.toEncoded());
    }
    return result;
}

} // namespace

// Each test gets a freshly shown credits window from init() and loses it in cleanup(), and opener_
// records every address the window asks to open in place of a browser.
class CreditsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showCreditsIsModalOverItsOwnerAndReturnsWhenClosed();
    void windowProperties();
    void controlGeometry_data();
    void controlGeometry();
    void captionsAndTexts();
    void fonts();
    void nothingIsClipped();
    void focusStartsOnGetThePaperAndTabWalksTheControls();
    void textBoxesAreReadOnlyButCopyable_data();
    void textBoxesAreReadOnlyButCopyable();
    void textBoxLook();
    void eachClickIsOneRequest_data();
    void eachClickIsOneRequest();
    void spaceOnGetThePaperOpensThePaper();
    void escapeDoesNotClose();

private:
    // Declared before window_, so on destruction the window is destroyed first while the opener
    // handed to it still exists.
    obrix::testing::RecordingUrlOpener opener_;
    std::unique_ptr<frmCredits> window_;
};

void CreditsWindowTest::init() {
    // Cleared here so each test sees only the requests its own window made.
    opener_.requests.clear();
    window_ = std::make_unique<frmCredits>(nullptr, opener_);
    window_->show();
    // The focus and keyboard tests need the window to be active before they run, so init() waits
    // for that and fails if it never happens.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }));
}

void CreditsWindowTest::cleanup() {
    // Destroys the window so the next init() starts from a new one. After the modal test has reset
    // it already, this does nothing.
    window_.reset();
}

void CreditsWindowTest::showCreditsIsModalOverItsOwnerAndReturnsWhenClosed() {
    window_.reset(); // this test opens its own, through the main window's entry point

    QWidget owner;
    auto* ownerButton = new QPushButton(QStringLiteral("Compute"), &owner);
    ownerButton->resize(100, 30);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QSignalSpy ownerClicks(ownerButton, &QPushButton::clicked);

    // Everything is looked at from inside the modal loop, then the window is closed; the checks
    // come after showCredits() returns, so a failure cannot leave the loop running.
    QObject context;
    QPointer<frmCredits> seen;
    bool sawModal = false;
    QWidget* seenParent = nullptr;
    Qt::WindowModality seenModality = Qt::NonModal;
    QString seenFocus; // by name: the window's controls are gone when the checks run
    // Starts at -1 so that if the timer body never runs, the comparison with 0 still fails.
    qsizetype clicksWhileOpen = -1;
    // A zero-delay timer fires once showCredits() is inside its modal loop and processing events.
    // Tying both timers to context cancels them when this function returns, so the 10-second
    // fallback cannot fire into a later test.
    QTimer::singleShot(0, &context, [&] {
        seen = qobject_cast<frmCredits*>(QApplication::activeModalWidget());
        if (!seen.isNull()) {
            // The dialog must be active before its focus widget is read; otherwise focusWidget()
            // could still belong to the owner.
            sawModal = QTest::qWaitFor([&] { return QApplication::activeWindow() == seen; });
            seenParent = seen->parentWidget();
            seenModality = seen->windowModality();
            if (const QWidget* focus = QApplication::focusWidget()) {
                seenFocus = focus->objectName();
            }
            // The click goes through the window system so that modal blocking can drop it;
            // clicksWhileOpen should stay 0.
            clickThroughWindow(ownerButton);
            clicksWhileOpen = ownerClicks.size();
            seen->close();
        }
    });
    // Fallback that closes whatever modal window is up after 10 seconds, so showCredits() returns
    // even if the first timer found no credits window.
    QTimer::singleShot(10000, &context, [] {
        if (auto* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });

    // Blocks in the modal loop until the credits window is closed by the timer above.
    obrix::ui::showCredits(&owner, opener_);

    QVERIFY2(sawModal, "no credits window became the active modal window");
    QVERIFY(seen.isNull()); // gone once showCredits() has returned
    QCOMPARE(seenParent, &owner);
    QCOMPARE(seenModality, Qt::ApplicationModal);
    QCOMPARE(seenFocus, QStringLiteral("cmdPaperWebsite"));
    QCOMPARE(clicksWhileOpen, 0); // the owner took no input

    // After the modal loop has ended, the same window-system click must reach the owner's button
    // again.
    clickThroughWindow(ownerButton);
    QCOMPARE(ownerClicks.size(), 1); // and takes it again afterwards
}

void CreditsWindowTest::windowProperties() {
    QCOMPARE(window_->objectName(), QStringLiteral("frmCredits"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Programme Credits"));
    // At 15 twips per pixel, 9000 / 15 = 600 and 8145 / 15 = 543.
    QCOMPARE(window_->size(), QSize(600, 543)); // 9000 x 8145 twips
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(window_->windowModality(), Qt::ApplicationModal);
}

// Each row gives a control's rectangle in twips; controlGeometry() turns it into pixels.
void CreditsWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Label2") << "Label2" << QRect(105, 1290, 3795, 225);
    QTest::newRow("Label4") << "Label4" << QRect(105, 135, 7020, 225);
    QTest::newRow("cmdPaperWebsite") << "cmdPaperWebsite" << QRect(6630, 1605, 1905, 540);
    QTest::newRow("cmdVelmoorWebsite") << "cmdVelmoorWebsite" << QRect(6525, 480, 2115, 540);
    QTest::newRow("Text1") << "Text1" << QRect(105, 2970, 8730, 4845);
    QTest::newRow("Text2") << "Text2" << QRect(105, 480, 6210, 525);
    QTest::newRow("Text3") << "Text3" << QRect(105, 1605, 6210, 885);
    QTest::newRow("lblLicense") << "lblLicense" << QRect(105, 2640, 1215, 255);
}

void CreditsWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Each part is divided by 15 with integer division; Label2's (105, 1290, 3795, 225) becomes
    // (7, 86, 253, 15).
    QCOMPARE(control->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void CreditsWindowTest::captionsAndTexts() {
    QCOMPARE(window_->Label2->text(), QStringLiteral("Obsessive Compulsive Inventory - Revised"));
    QCOMPARE(window_->Label4->text(), QStringLiteral("Obrix"));
    QCOMPARE(window_->lblLicense->text(), QStringLiteral("License:"));
    QCOMPARE(window_->cmdPaperWebsite->text(), QStringLiteral("Get The Paper"));
    QCOMPARE(window_->cmdVelmoorWebsite->text(),
             QStringLiteral("Visit Velmoor Website For More Software"));
    // The expected texts come from the credits text functions, normalised by asShown() so line
    // breaks compare equal.
    QCOMPARE(window_->Text1->toPlainText(), asShown(credits::licenceText()));
    QCOMPARE(window_->Text2->toPlainText(), asShown(credits::programmeCitation()));
    QCOMPARE(window_->Text3->toPlainText(), asShown(credits::paperCitation()));
}

void CreditsWindowTest::fonts() {
    const QList<QWidget*> bold{window_->Label2, window_->Label4, window_->lblLicense,
                               window_->cmdPaperWebsite, window_->cmdVelmoorWebsite};
    const QList<QWidget*> regular{window_->Text1, window_->Text2, window_->Text3};
    // Each group of widgets is paired with the boldness it must have. A failure message names the
    // widget that failed.
    for (const auto& [widgets, isBold] : {std::pair{bold, true}, std::pair{regular, false}}) {
        for (const QWidget* widget : widgets) {
            const QFont font = widget->font();
            QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
            // The point size is compared exactly, so a font set to 8 or 8.5 points fails.
            QCOMPARE(font.pointSizeF(), 8.25);
            QVERIFY2(font.bold() == isBold, qPrintable(widget->objectName()));
        }
    }
}

void CreditsWindowTest::nothingIsClipped() {
    for (const QLabel* label : {window_->Label2, window_->Label4, window_->lblLicense}) {
        // The caption's single-line extent must fit inside the label in both width and height.
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (const QPushButton* button : {window_->cmdPaperWebsite, window_->cmdVelmoorWebsite}) {
        // A 4-pixel margin is kept clear on each side of the button. The caption may wrap, but its
        // wrapped bounding box must stay inside that margin.
        const QRect room = button->rect().adjusted(4, 4, -4, -4);
        const QRect needed =
            button->fontMetrics().boundingRect(room, Qt::TextWordWrap, button->text());
        QVERIFY2(room.contains(needed), qPrintable(button->objectName()));
    }
    // Every line of text shows inside its box; the empty line after the final break may not.
    for (QPlainTextEdit* box : {window_->Text1, window_->Text2, window_->Text3}) {
        QTextCursor lastText(box->document());
        lastText.movePosition(QTextCursor::End);
        // Moving back from End puts the cursor after the last real character, so its rectangle is
        // that of the last text line.
        lastText.movePosition(QTextCursor::PreviousCharacter); // before the final break
        QVERIFY2(box->viewport()->rect().contains(box->cursorRect(lastText)),
                 qPrintable(box->objectName()));
    }
    // The licence is broken by hand into lines that fit its box, so none of them wraps.
    for (QTextBlock block = window_->Text1->document()->begin(); block.isValid();
         block = block.next()) {
        // The failure message is the block's own text, so it shows which licence line wrapped.
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
}

void CreditsWindowTest::focusStartsOnGetThePaperAndTabWalksTheControls() {
    // The list ends where it began, so the last Tab checks that focus wraps from Text3 back to the
    // first button.
    const QList<QWidget*> tabOrder{window_->cmdPaperWebsite, window_->cmdVelmoorWebsite,
                                   window_->Text1,           window_->Text2,
                                   window_->Text3,           window_->cmdPaperWebsite};
    QCOMPARE(QApplication::focusWidget(), tabOrder.first());
    // The style is told to draw the focus mark before any key is pressed.
    QStyleOptionButton option;
    // initFrom() copies the button's current state flags, so the two checks see what the style
    // would be told when painting it.
    option.initFrom(window_->cmdPaperWebsite);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        // Each key goes to whatever has focus now, so it is the focus chain, not a fixed widget,
        // that is walked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabOrder[i]);
    }
    // Focus sits on the last entry after the Tab loop, so Backtab walks back from index size - 2
    // (Text3) down to 0.
    for (qsizetype i = tabOrder.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tabOrder[i]);
    }
    // The labels take no focus, which is why they never show up in the walk above.
    for (const QLabel* label : {window_->Label2, window_->Label4, window_->lblLicense}) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void CreditsWindowTest::textBoxesAreReadOnlyButCopyable_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Text2") << "Text2";
    QTest::newRow("Text3") << "Text3";
}

void CreditsWindowTest::textBoxesAreReadOnlyButCopyable() {
    QFETCH(QString, name);
    auto* box = window_->findChild<QPlainTextEdit*>(name);
    QVERIFY(box != nullptr);
    const QString before = box->toPlainText();

    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    // Typing, Backspace, Delete, Return and paste are each tried; none of them may change the
    // text.
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);

    // The clipboard is preset to other text, so a copy that does nothing fails the comparison
    // below.
    QApplication::clipboard()->setText(QStringLiteral("unrelated"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), before);

    // Part of the text can be selected from the keyboard, too.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home puts the cursor at the start, and Shift+Right then selects exactly the first
    // character.
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selectedText(), before.left(1));
}

void CreditsWindowTest::textBoxLook() {
    for (const QPlainTextEdit* box : {window_->Text1, window_->Text2, window_->Text3}) {
        // All three boxes show no scroll bars and are read-only.
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(box->isReadOnly());
    }
    // Text2 and Text3 look like captions: no frame, and a background in the button colour rather
    // than the text-entry colour.
    for (const QPlainTextEdit* box : {window_->Text2, window_->Text3}) {
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
    }
    // The licence box, unlike the other two, keeps a sunken frame and the application's normal
    // text background.
    QVERIFY(window_->Text1->frameShape() != QFrame::NoFrame);
    QCOMPARE(window_->Text1->frameShadow(), QFrame::Sunken);
    QCOMPARE(window_->Text1->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
}

// Every button is pressed once and twice, so a second press must add a request rather than be
// swallowed or doubled.
void CreditsWindowTest::eachClickIsOneRequest_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QByteArray>("url");

    QTest::newRow("paper once") << "cmdPaperWebsite" << 1 << kPaperPage;
    QTest::newRow("paper twice") << "cmdPaperWebsite" << 2 << kPaperPage;
    QTest::newRow("maker once") << "cmdVelmoorWebsite" << 1 << kMakerSite;
    QTest::newRow("maker twice") << "cmdVelmoorWebsite" << 2 << kMakerSite;
}

void CreditsWindowTest::eachClickIsOneRequest() {
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(QByteArray, url);

    auto* target = window_->findChild<QPushButton*>(button);
    QVERIFY(target != nullptr);
    for (int i = 0; i < clicks; ++i) {
        // QTest's widget overload delivers the click straight to the button, so the count reflects
        // the button's own handling.
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // QList(count, value) repeats the address; for two clicks it expects {url, url} in that order.
    QCOMPARE(encoded(opener_.requests), QList<QByteArray>(clicks, url));
    QVERIFY(window_->isVisible()); // the browser opens beside the window
}

void CreditsWindowTest::spaceOnGetThePaperOpensThePaper() {
    QCOMPARE(QApplication::focusWidget(), window_->cmdPaperWebsite);
    // Space on the focused push button must act like a click and request the paper page exactly
    // once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(encoded(opener_.requests), QList<QByteArray>{kPaperPage});
}

void CreditsWindowTest::escapeDoesNotClose() {
    // Escape goes to the focused control; the window must stay open and nothing may be requested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QVERIFY(opener_.requests.isEmpty());
}

// Runs every slot of CreditsWindowTest with the given command line and returns QTest::qExec's
// result, which is non-zero if any test failed.
int runCreditsWindowTests(int argc, char** argv) {
    CreditsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "credits_window_test.moc"
