#include "ui/frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace obrix::ui {

namespace {

void centre(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Centres the window whenever its frame's size differs from the one it was last centred with,
// until the frame is there; then leaves the window to the user.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window)
        : QObject(&window)
        , window_(window)
        , centredSize_(window.frameGeometry().size()) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
            const QSize size = window_.frameGeometry().size();
            if (size != centredSize_) {
                centredSize_ = size;
                centre(window_);
            }
            if (size != window_.size()) {
                window_.removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QSize centredSize_;
};

} // namespace

void centreByFrame(QWidget& window) {
    centre(window);
    new FrameCentring(window);
}

} // namespace obrix::ui
