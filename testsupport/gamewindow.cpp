// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/gamewindow.h"

#include "frame.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

namespace testsupport {

// Finds a window's running frame timer by its interval and calls the window's slots by name.
// Direct calls finish before the function returns, so no event loop is needed.
QTimer* FindFrameTimer(const QObject& window)
{
    for (QTimer* timer : window.findChildren<QTimer*>()) {
        if (timer->isActive() && timer->interval() == tamo::qbbl::frame_ms) {
            return timer;
        }
    }
    return nullptr;
}

bool EndCountdown(QObject& window)
{
    return QMetaObject::invokeMethod(&window, "onCountdownTimer", Qt::DirectConnection);
}

bool PlayFrames(QObject& window, int frames)
{
    for (int i = 0; i != frames; ++i) {
        // Stops at the first failed call; zero frames succeed without looking for the slot.
        if (!QMetaObject::invokeMethod(&window, "onTimer", Qt::DirectConnection)) {
            return false;
        }
    }
    return true;
}

} // namespace testsupport
