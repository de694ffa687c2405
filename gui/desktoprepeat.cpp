// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktoprepeat.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace tamo::qbbl {

namespace {

// A rate beyond this is no setting a person makes; it would turn a held key into a stream.
constexpr int max_rate = 100;

} // namespace

RepeatTiming DesktopRepeatTiming()
{
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    if (rate <= 0 || rate > max_rate) {
        return {};
    }
    return {KeyRepeat::default_delay_ms, static_cast<double>(rate)};
}

KeyRepeat DesktopKeyRepeat()
{
    const RepeatTiming timing = DesktopRepeatTiming();
    return KeyRepeat(timing.delay_ms, timing.rate);
}

} // namespace tamo::qbbl
