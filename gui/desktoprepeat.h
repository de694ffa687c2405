// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keyrepeat.h"

namespace tamo::qbbl {

// Held keys repeat as the desktop repeats them, as far as Qt tells: the rate where the
// platform reports one (QStyleHints), otherwise 30 a second; the delay is always 500 ms, for
// Qt 6.4 has no way to ask for it.
[[nodiscard]] KeyRepeat DesktopKeyRepeat();

// The delay and the rate DesktopKeyRepeat gives, which a replay records.
struct RepeatTiming
{
    int delay_ms = KeyRepeat::default_delay_ms;
    double rate = KeyRepeat::default_rate;
};
[[nodiscard]] RepeatTiming DesktopRepeatTiming();

} // namespace tamo::qbbl
