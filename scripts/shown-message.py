#!/usr/bin/python3
"""Prints the texts of the message boxes a running program shows, read over the desktop's
accessibility bus (AT-SPI) as a screen reader reads them, one label a line.

Usage: shown-message.py PID
The program must run on the same session bus with its accessibility on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for a Qt program)."""

import sys

import pyatspi


def labels(window):
    return pyatspi.findAllDescendants(
        window, lambda node: node is not None and node.getRoleName() == "label"
    )


def main(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is None or app.get_process_id() != pid:
            continue
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if window is not None and window.getRoleName() in ("alert", "dialog"):
                for label in labels(window):
                    print(label.name)


if __name__ == "__main__":
    main(int(sys.argv[1]))
