// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inputs a match can meet: arena settings as the arena dialog makes them, key bindings as
// the controls dialog stores them, and the keys a game window passes on. F2 is left out
// everywhere: it ends the process on purpose. Escape never reaches a match.

#include "controls.h"
#include "settings.h"

#include <Qt>
#include <array>
#include <cstdint>

namespace tamo::qbbl {

inline constexpr std::array<double, 3> dialog_frictions = {no_friction, low_friction,
                                                           medium_friction};

// Keys nobody binds by default: letters, arrows, modifiers pressed alone, function keys and
// the code of an unknown key.
inline constexpr std::array<int, 14> unbound_keys = {
    Qt::Key_A,    Qt::Key_S,     Qt::Key_Space,   Qt::Key_Return, Qt::Key_Left,
    Qt::Key_Down, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,    Qt::Key_Meta,
    Qt::Key_F1,   Qt::Key_F3,    Qt::Key_9,       Qt::Key_unknown};

// Bindings the press-key dialog can produce: the defaults, both players on the same keys, one
// key for all four actions, modifiers alone.
inline constexpr int binding_sets = 4;

Controls MakeBindings(int set);

} // namespace tamo::qbbl
