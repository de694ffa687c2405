// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchinput.h"

#include "action.h"
#include "match.h"
#include "pads.h"
#include "source.h"

#include <Qt>
#include <algorithm>
#include <optional>
#include <utility>

namespace tamo::qbbl {

std::optional<Action> PadAction(PadButton button)
{
    switch (button) {
    case PadButton::south:
        return Action::accelerate;
    case PadButton::east:
    case PadButton::right_shoulder:
        return Action::turn;
    default:
        return std::nullopt;
    }
}

MatchInput::MatchInput(Match& match, KeyBindings keys) : m_match(match), m_keys(std::move(keys)) {}

WindowRequest MatchInput::KeyPressed(int key, std::uint64_t timestamp, bool desktop_repeat)
{
    // The frames repeat every held key instead.
    if (desktop_repeat) {
        return WindowRequest::none;
    }
    if (key == Qt::Key_Escape) {
        return WindowRequest::close;
    }
    // P as well, for keyboards without Pause, unless a player plays with it.
    if (key == Qt::Key_Pause || (key == Qt::Key_P && PPauses())) {
        return WindowRequest::pause;
    }
    // The press of X11's release-and-press pair takes back its release: the key stays held.
    const auto pending =
        std::find(m_pending_releases.begin(), m_pending_releases.end(), std::pair{key, timestamp});
    if (pending != m_pending_releases.end()) {
        m_pending_releases.erase(pending);
        return WindowRequest::none;
    }
    // A new press of a key let go of in this frame.
    ReleasePendingKeys(key);
    if (!m_waiting) {
        for (const Control control : m_keys.ControlsOf(key)) {
            m_match.Press(control, Source::keyboard);
        }
    }
    return key == Qt::Key_F2 ? WindowRequest::quit : WindowRequest::none;
}

void MatchInput::KeyReleased(int key, std::uint64_t timestamp, bool desktop_repeat)
{
    // On X11 each repeated press comes after a repeated release: the key is still down.
    if (desktop_repeat) {
        return;
    }
    if (timestamp != 0) {
        m_pending_releases.emplace_back(key, timestamp);
        return;
    }
    ReleaseKey(key);
}

WindowRequest MatchInput::PadChanged(const PadEvent& event)
{
    if (event.player < 0 || event.player >= Pads::players) {
        return WindowRequest::none;
    }
    const auto player = static_cast<std::size_t>(event.player);
    switch (event.kind) {
    case PadEvent::Kind::connected:
        return WindowRequest::none;
    case PadEvent::Kind::disconnected:
        std::erase_if(m_pad_buttons, [player](const auto& held) { return held.first == player; });
        for (const Action action : all_actions) {
            m_match.Release({player, action}, Source::pad);
        }
        return WindowRequest::none;
    case PadEvent::Kind::pressed:
    case PadEvent::Kind::released:
        break;
    }
    const bool pressed = event.kind == PadEvent::Kind::pressed;
    if (event.button == PadButton::back) {
        return pressed ? WindowRequest::close : WindowRequest::none;
    }
    if (event.button == PadButton::start) {
        return pressed ? WindowRequest::pause : WindowRequest::none;
    }
    const std::optional<Action> action = PadAction(event.button);
    if (!action) {
        return WindowRequest::none;
    }
    const Control control{player, *action};
    if (!pressed) {
        // Only a button seen going down lets go; the control stays while another holds it.
        if (m_pad_buttons.erase({player, event.button}) != 0 && !PadHolds(control)) {
            m_match.Release(control, Source::pad);
        }
    } else if (!m_waiting) {
        // Through the same repeat as the keys: a pad and a key on one control act as one.
        m_pad_buttons.emplace(player, event.button);
        m_match.Press(control, Source::pad);
    }
    return WindowRequest::none;
}

bool MatchInput::PadHolds(Control control) const
{
    return std::any_of(m_pad_buttons.begin(), m_pad_buttons.end(), [control](const auto& held) {
        return held.first == control.player && PadAction(held.second) == control.action;
    });
}

void MatchInput::BeforeFrame()
{
    ReleasePendingKeys();
}

void MatchInput::LetGoOfEverything()
{
    m_match.ReleasePeople();
    m_pending_releases.clear();
    m_pad_buttons.clear();
}

void MatchInput::ReleaseKey(int key)
{
    for (const Control control : m_keys.ControlsOf(key)) {
        m_match.Release(control, Source::keyboard);
    }
}

void MatchInput::ReleasePendingKeys(std::optional<int> key)
{
    const auto released = [key](const std::pair<int, std::uint64_t>& pending) {
        return !key || pending.first == *key;
    };
    for (const auto& pending : m_pending_releases) {
        if (released(pending)) {
            ReleaseKey(pending.first);
        }
    }
    std::erase_if(m_pending_releases, released);
}

} // namespace tamo::qbbl
