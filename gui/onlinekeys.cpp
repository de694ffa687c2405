// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onlinekeys.h"

namespace tamo::qbbl {

bool OnlineKeys::Holds(Action action) const
{
    for (const auto& [key, actions] : m_down) {
        if (actions.count(action) != 0) {
            return true;
        }
    }
    return false;
}

std::vector<Action> OnlineKeys::Press(int key)
{
    std::set<Action> actions;
    for (const Control& control : m_keys.ControlsOf(key)) {
        actions.insert(control.action);
    }
    if (actions.empty() || m_down.count(key) != 0) {
        return {};
    }
    std::vector<Action> started;
    for (const Action action : actions) {
        if (!Holds(action)) {
            started.push_back(action);
        }
    }
    m_down[key] = actions;
    return started;
}

std::vector<Action> OnlineKeys::Release(int key)
{
    const auto down = m_down.find(key);
    if (down == m_down.end()) {
        return {};
    }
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

} // namespace tamo::qbbl
