// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"
#include "control.h"
#include "keybindings.h"

#include <Qt>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tamo::qbbl {

class Match;
struct PadEvent;
enum class PadButton;

// The action a pad's button holds in a match: A pushes, B and the right shoulder turn.
[[nodiscard]] std::optional<Action> PadAction(PadButton button);

// What a key or a pad button asks of the match window itself rather than of the match.
enum class WindowRequest
{
    none,
    close, // Escape, or a pad's Back
    pause, // the Pause key, P or a pad's Start: pause, or play on
    quit,  // F2: the program ends
};

// The players' hands on a match: turns the match window's key events and the pads' buttons
// into the presses and releases of the players' controls, and says which keys are the
// window's own. Escape and Pause never reach the match, whatever the players bound; P pauses
// too unless a player's key is P; F2 acts as bound first. A pad's A pushes, B and the right
// shoulder turn, Start pauses.
//
// Desktops repeat only the key pressed last, so the match repeats held controls itself and
// every repeat the desktop sends is dropped. X11 sends its repeats as a release and a press at
// the same time, which Qt does not always mark as a repeat: a release therefore waits for the
// next frame (BeforeFrame), and a press of the same key at the same time takes it back.
class MatchInput
{
public:
    // MATCH must outlive this.
    MatchInput(Match& match, KeyBindings keys);

    // A key went down or up. TIMESTAMP is the event's time (zero for synthetic events, which
    // are never half of a repeat); DESKTOP_REPEAT says the desktop marked it as its own repeat.
    [[nodiscard]] WindowRequest KeyPressed(int key, std::uint64_t timestamp, bool desktop_repeat);
    void KeyReleased(int key, std::uint64_t timestamp, bool desktop_repeat);
    // A pad's button or connection changed.
    [[nodiscard]] WindowRequest PadChanged(const PadEvent& event);
    // Whether P pauses: no player plays with it.
    [[nodiscard]] bool PPauses() const { return m_keys.ControlsOf(Qt::Key_P).empty(); }

    // Before each frame: the keys let go of since the last one, with no press to take the
    // release back, are up.
    void BeforeFrame();
    // While the match waits it takes no presses; releases still go through.
    void SetWaiting(bool waiting) { m_waiting = waiting; }
    // Every key and pad button held counts as let go of, as when the window loses the keyboard
    // (their releases go elsewhere); press them again to play on.
    void LetGoOfEverything();

private:
    void ReleaseKey(int key);
    // The releases still waiting for a press to pair with, of KEY or of every key.
    void ReleasePendingKeys(std::optional<int> key = std::nullopt);
    [[nodiscard]] bool PadHolds(Control control) const;

    Match& m_match;
    KeyBindings m_keys;
    bool m_waiting = false;
    // Keys let go of since the last frame, with their times.
    std::vector<std::pair<int, std::uint64_t>> m_pending_releases;
    // The pads' buttons down on a control, by player: two buttons turn, and the turn stops
    // only once both are up.
    std::set<std::pair<std::size_t, PadButton>> m_pad_buttons;
};

} // namespace tamo::qbbl
