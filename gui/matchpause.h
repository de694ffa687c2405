// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace tamo::qbbl {

enum class PauseCause
{
    window_inactive, // another window has the keyboard, or this one is minimised
    pause_key,       // a player pressed Pause
};

// What the match window is, as far as the pause cares.
struct WindowState
{
    bool active = false;
    bool minimized = false;
};

// When a match waits, and why: from a press of the Pause key to the next one, whatever the
// window does meanwhile; otherwise while its window is minimised, or not the active one after
// having been so (a window shown behind another one never had the keyboard, and has nothing to
// wait for).
class MatchPause
{
public:
    enum class Change
    {
        none,
        began,         // the match waits from now on
        ended,         // the match may go on
        cause_changed, // it still waits, for another reason
    };

    // The Pause key went down.
    Change PauseKey(WindowState window);
    // The window became active or inactive, or was minimised or restored.
    Change WindowChanged(WindowState window);
    // A new match begins: only the window's state may keep it waiting.
    Change ForgetPauseKey(WindowState window);

    [[nodiscard]] std::optional<PauseCause> GetCause() const { return m_cause; }
    [[nodiscard]] bool IsWaiting() const { return m_cause.has_value(); }

private:
    Change Update(WindowState window);

    bool m_by_key = false;
    bool m_been_active = false;
    std::optional<PauseCause> m_cause;
};

} // namespace tamo::qbbl
