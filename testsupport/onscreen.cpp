// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/onscreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace testsupport {

// Picks out a window or button of the running application and delivers key events to a widget
// directly, without the window system.
QWidget* OnlyVisibleWindow()
{
    QWidget* visible = nullptr;
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            visible = widget;
            ++count;
        }
    }
    // With two visible windows the count is 2, so the result is null rather than whichever came
    // last.
    return count == 1 ? visible : nullptr;
}

QPushButton* FormButton(const QWidget& window, const QString& name)
{
    return FormWidget<QPushButton>(window, name);
}

void SendKeyPress(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, bool auto_repeat,
                  quint64 timestamp)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), auto_repeat);
    press.setTimestamp(timestamp);
    // sendEvent returns only once the event has been handled, so an event on the stack lives long
    // enough; postEvent would need one on the heap.
    QApplication::sendEvent(&widget, &press);
}

void SendKeyRelease(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, bool auto_repeat,
                    quint64 timestamp)
{
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), auto_repeat);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(&widget, &release);
}

} // namespace testsupport
