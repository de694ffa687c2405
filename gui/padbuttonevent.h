// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pads.h"

#include <QEvent>

namespace tamo::qbbl {

// A pad's button pressed outside a match, sent to the window it acts on as a key press is. It
// starts ignored: a window that gives the button a meaning of its own accepts it, and a button
// no window takes walks the window as the keyboard does (WalkWindows).
class PadButtonEvent : public QEvent
{
public:
    explicit PadButtonEvent(PadButton button);

    // The event type, registered with Qt on first use.
    [[nodiscard]] static QEvent::Type Type();

    [[nodiscard]] PadButton Button() const { return m_button; }

private:
    PadButton m_button;
};

} // namespace tamo::qbbl
