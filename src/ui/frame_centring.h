#pragma once

// Centres a top-level window on its screen by its outer frame (title bar and borders included).
// Under X11 the window manager adds the frame only after the window is mapped, so a window
// centred at show time is centred by its inner size and sits half a title bar too low; it is
// centred once more when its frame becomes known.

class QWidget;

namespace obrix::ui {

// Centres the window now and again when its frame first shows up (its first show on Windows,
// the window manager's first move under X11).
void centreByFrame(QWidget& window);

} // namespace obrix::ui
