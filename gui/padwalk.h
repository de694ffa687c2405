// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pads.h"

namespace tamo::qbbl {

// A pad's button pressed outside a match, acting on the window the keyboard would act on, or
// else the one on screen (the pads are read whether the game has the keyboard or not). An open
// drop-down list takes it as a list takes keys: up and left, down and right move, A picks, B
// closes the list. Otherwise the window is asked first (PadButtonEvent); a button it leaves
// walks it as the keyboard does: the directions as Shift+Tab (up, left) and Tab (down, right),
// A as Space on the focused button, B as Escape.
void WalkWindows(PadButton button);

} // namespace tamo::qbbl
