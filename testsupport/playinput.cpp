// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/playinput.h"

namespace tamo::qbbl {

// Builds one of four key assignments for two players, picked by number, and gives each assignment
// the same pair of player names.
Controls MakeBindings(int set)
{
    Controls controls;
    // Larger numbers wrap round: 6 gives 6 % 4 = 2. A remainder below zero, as from -1, lands in
    // the default case along with 3.
    switch (set % binding_sets) {
    case 0:
        controls.keys_accel = {Qt::Key_W, Qt::Key_Up};
        controls.keys_turn = {Qt::Key_D, Qt::Key_Right};
        break;
    case 1:
        controls.keys_accel = {Qt::Key_Space, Qt::Key_Space};
        controls.keys_turn = {Qt::Key_Return, Qt::Key_Return};
        break;
    case 2:
        controls.keys_accel = {Qt::Key_W, Qt::Key_W};
        controls.keys_turn = {Qt::Key_W, Qt::Key_W};
        break;
    default:
        controls.keys_accel = {Qt::Key_Shift, Qt::Key_Control};
        controls.keys_turn = {Qt::Key_Alt, Qt::Key_Meta};
        break;
    }
    controls.names = {"Player 1", "Player 2"};
    return controls;
}

} // namespace tamo::qbbl
