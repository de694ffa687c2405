// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "matchpause.h"
#include "textfit.h"

class QFont;
class QPainter;
class QRect;
class QSize;

namespace tamo::qbbl {

// "Paused" in a box over the middle of the arena, with how to play on (P_PAUSES: P as well as
// Pause). Painted, in opaque colours and the painter's own coordinates, so that it reads the
// same on every screen depth and scale.
void DrawPauseNote(QPainter& painter, const QRect& arena, PauseCause cause, bool p_pauses);

// The pause note's box in the painter's font BASE, against an arena of ARENA's size.
[[nodiscard]] TextFit PauseNoteFit(const QFont& base, const QSize& arena, PauseCause cause,
                                   bool p_pauses);

// The countdown after a pause: a white ring over the middle of the arena, shrinking with the
// share of the second LEFT, gone at 0.
void DrawCountdownRing(QPainter& painter, const QRect& arena, double left);

} // namespace tamo::qbbl
