// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchpause.h"

namespace tamo::qbbl {

// Each input updates its flag and then calls Update, which works out the cause afresh and reports
// only how it differs from the stored one.
MatchPause::Change MatchPause::PauseKey(WindowState window)
{
    m_by_key = !m_by_key;
    return Update(window);
}

MatchPause::Change MatchPause::WindowChanged(WindowState window)
{
    // Once set this stays set, also across ForgetPauseKey.
    m_been_active = m_been_active || window.active;
    return Update(window);
}

MatchPause::Change MatchPause::ForgetPauseKey(WindowState window)
{
    m_by_key = false;
    return Update(window);
}

MatchPause::Change MatchPause::Update(WindowState window)
{
    std::optional<PauseCause> cause;
    // The key outranks the window: pressed while minimised it gives cause_changed, and restoring
    // the window then gives none.
    if (m_by_key) {
        cause = PauseCause::pause_key;
    } else if ((m_been_active && !window.active) || window.minimized) {
        cause = PauseCause::window_inactive;
    }
    if (cause == m_cause) {
        return Change::none;
    }
    const bool waited = m_cause.has_value();
    m_cause = cause;
    if (!m_cause) {
        return Change::ended;
    }
    return waited ? Change::cause_changed : Change::began;
}

} // namespace tamo::qbbl
