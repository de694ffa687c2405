// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"
#include "keybindings.h"

#include <map>
#include <set>
#include <vector>

namespace tamo::qbbl {

// The keys of one side of an online match. That side steers one player, with either player's
// keys as the controls dialog binds them: a press of red's push key or blue's pushes. An action
// stays held while any key that holds it is down.
class OnlineKeys
{
public:
    explicit OnlineKeys(KeyBindings keys) : m_keys(std::move(keys)) {}

    // The actions KEY starts holding; empty when it holds none or others held them already.
    [[nodiscard]] std::vector<Action> Press(int key);
    // The actions no key holds any more once KEY is up.
    [[nodiscard]] std::vector<Action> Release(int key);
    // Every key counts as up, as when the window loses the keyboard.
    void ReleaseAll() { m_down.clear(); }
    [[nodiscard]] bool IsBound(int key) const { return !m_keys.ControlsOf(key).empty(); }

private:
    [[nodiscard]] bool Holds(Action action) const;

    KeyBindings m_keys;
    // The keys down, with the actions each holds.
    std::map<int, std::set<Action>> m_down;
};

} // namespace tamo::qbbl
