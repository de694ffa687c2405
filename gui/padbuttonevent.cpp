// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "padbuttonevent.h"

namespace tamo::qbbl {

PadButtonEvent::PadButtonEvent(PadButton button) : QEvent(Type()), m_button(button)
{
    ignore();
}

QEvent::Type PadButtonEvent::Type()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace tamo::qbbl
