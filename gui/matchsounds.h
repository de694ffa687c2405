// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "effects.h"
#include "frameevent.h"

#include <optional>
#include <vector>

namespace tamo::qbbl {

class Match;

// What a frame's event sounds like, and how hard.
struct SoundCue
{
    Effect effect;
    double strength;

    friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

// The sound of one thing that happened in a frame, or none: a disc that only grazes a wall
// (a disc rolling along it, say) would otherwise buzz on every frame.
[[nodiscard]] std::optional<SoundCue> SoundOf(const FrameEvent& event);

// What the last frame of MATCH sounds like, in order: its events, then the final whistle when
// that frame ended the match (asked only of frames played while it was going).
[[nodiscard]] std::vector<SoundCue> CuesOfFrame(const Match& match);

} // namespace tamo::qbbl
