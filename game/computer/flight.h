// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer/pitch.h"
#include "computer/vector.h"

namespace tamo::qbbl::computer {

// One frame of a ball's flight from centre C with speed S, with nothing in its way but the
// walls.
void Fly(const Pitch& pitch, Vec& c, Vec& s);

// What a ball leaving centre C with speed S is worth if nothing touches it: the goals it will
// go on to score, the nearer ones counting more, less the ones it will score against us.
[[nodiscard]] double PathValue(const Pitch& pitch, Vec c, Vec s);

} // namespace tamo::qbbl::computer
