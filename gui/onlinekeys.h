// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"
#include "keybindings.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tamo::qbbl {

enum class PadButton;

// The keys and pads of one side of an online match. That side steers one player, with either
// player's keys as the controls dialog binds them (a press of red's push key or blue's pushes),
// and with any pad: A pushes, B or the right shoulder turns, as in a local match. An action
// stays held while any key or button that holds it is down.
class OnlineKeys
{
public:
    explicit OnlineKeys(KeyBindings keys) : m_keys(std::move(keys)) {}

    // The actions KEY starts holding; empty when it holds none or others held them already.
    [[nodiscard]] std::vector<Action> Press(int key);
    // The actions no key or button holds any more once KEY is up.
    [[nodiscard]] std::vector<Action> Release(int key);
    // The same for a button of the pad that steers player PAD (0 or 1, either steers this side).
    [[nodiscard]] std::vector<Action> PadPressed(int pad, PadButton button);
    [[nodiscard]] std::vector<Action> PadReleased(int pad, PadButton button);
    // PAD was pulled out: what its buttons held lets go.
    [[nodiscard]] std::vector<Action> PadGone(int pad);
    // Every key and button counts as up, as when the window loses the keyboard.
    void ReleaseAll() { m_down.clear(); }
    [[nodiscard]] bool IsBound(int key) const { return !m_keys.ControlsOf(key).empty(); }

private:
    // What holds actions: a key (keyboard, key code) or a pad's button (1 + pad, button).
    using Holder = std::pair<int, int>;
    static constexpr int keyboard = 0;

    [[nodiscard]] bool Holds(Action action) const;
    [[nodiscard]] std::vector<Action> Hold(Holder holder, const std::set<Action>& actions);
    [[nodiscard]] std::vector<Action> LetGo(Holder holder);

    KeyBindings m_keys;
    // What is down, with the actions each holds.
    std::map<Holder, std::set<Action>> m_down;
};

} // namespace tamo::qbbl
