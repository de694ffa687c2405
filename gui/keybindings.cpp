// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keybindings.h"

#include <QCoreApplication>
#include <Qt>
#include <algorithm>

namespace tamo::qbbl {

// Flattens the players' key lists into one list of key and control pairs, which each lookup scans
// to the end, so a key can hold several controls.
Controls KeyBindings::DefaultControls()
{
    // The names as the controls dialog shows them, in the player's language.
    const auto name = [](const char* text) {
        // Translated at the call; a translator installed later leaves these names unchanged.
        return QCoreApplication::translate("QtQuabbleControlsDialog", text).toStdString();
    };
    return {
        {Qt::Key_W, Qt::Key_Up}, {Qt::Key_D, Qt::Key_Right}, {name("Player 1"), name("Player 2")}};
}

KeyBindings::KeyBindings() : KeyBindings(DefaultControls()) {}

// The shortest list sets the player count, keeping the indexes in range: three names with two keys
// of each kind serve two players.
KeyBindings::KeyBindings(const Controls& controls)
    : m_players(
          std::min({controls.names.size(), controls.keys_accel.size(), controls.keys_turn.size()}))
{
    for (std::size_t player = 0; player != m_players; ++player) {
        m_bindings.emplace_back(controls.keys_accel[player], Control{player, Action::accelerate});
        m_bindings.emplace_back(controls.keys_turn[player], Control{player, Action::turn});
    }
}

std::vector<Control> KeyBindings::ControlsOf(int key) const
{
    std::vector<Control> controls;
    for (const auto& [bound, control] : m_bindings) {
        if (bound == key) {
            controls.push_back(control);
        }
    }
    return controls;
}

} // namespace tamo::qbbl
