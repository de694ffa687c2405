// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onlinekeys.h"

#include "matchinput.h"
#include "pads.h"

namespace tamo::qbbl {

// Maps each key or pad button that is down to the actions it holds, and reports only the changes
// for the side as a whole. An action starts with its first holder and stops with its last: with a
// push key and a pad's A both down, letting go of one returns nothing. Hold therefore asks Holds
// before it adds its entry, and LetGo after it removes one.
bool OnlineKeys::Holds(Action action) const
{
    for (const auto& [holder, actions] : m_down) {
        if (actions.count(action) != 0) {
            return true;
        }
    }
    return false;
}

std::vector<Action> OnlineKeys::Hold(Holder holder, const std::set<Action>& actions)
{
    // A holder already down is ignored, so a repeated press starts nothing twice.
    if (actions.empty() || m_down.count(holder) != 0) {
        return {};
    }
    std::vector<Action> started;
    for (const Action action : actions) {
        if (!Holds(action)) {
            started.push_back(action);
        }
    }
    m_down[holder] = actions;
    return started;
}

std::vector<Action> OnlineKeys::LetGo(Holder holder)
{
    const auto down = m_down.find(holder);
    if (down == m_down.end()) {
        return {};
    }
    // Copied, since the erase destroys the set in the map.
    const std::set<Action> actions = down->second;
    m_down.erase(down);
    std::vector<Action> stopped;
    for (const Action action : actions) {
        if (!Holds(action)) {
            stopped.push_back(action);
        }
    }
    return stopped;
}

std::vector<Action> OnlineKeys::Press(int key)
{
    // A set, so a key bound to the same action for both players counts once.
    std::set<Action> actions;
    for (const Control& control : m_keys.ControlsOf(key)) {
        actions.insert(control.action);
    }
    return Hold({keyboard, key}, actions);
}

std::vector<Action> OnlineKeys::Release(int key)
{
    return LetGo({keyboard, key});
}

std::vector<Action> OnlineKeys::PadPressed(int pad, PadButton button)
{
    const std::optional<Action> action = PadAction(button);
    if (!action) {
        return {};
    }
    // Pad 0 becomes holder 1 and pad 1 holder 2, which keeps button numbers apart from key codes.
    return Hold({keyboard + 1 + pad, static_cast<int>(button)}, {*action});
}

std::vector<Action> OnlineKeys::PadReleased(int pad, PadButton button)
{
    return LetGo({keyboard + 1 + pad, static_cast<int>(button)});
}

std::vector<Action> OnlineKeys::PadGone(int pad)
{
    // Gathered first, because LetGo erases from the map being walked.
    std::vector<Holder> buttons;
    for (const auto& [holder, actions] : m_down) {
        if (holder.first == keyboard + 1 + pad) {
            buttons.push_back(holder);
        }
    }
    std::vector<Action> stopped;
    for (const Holder& holder : buttons) {
        // With B and the right shoulder both down, the first LetGo returns nothing and the second
        // returns turn, so it is reported once.
        for (const Action action : LetGo(holder)) {
            stopped.push_back(action);
        }
    }
    return stopped;
}

} // namespace tamo::qbbl
