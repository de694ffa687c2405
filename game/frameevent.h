// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace tamo::qbbl {

enum class DiscKind
{
    player,
    ball,
    obstacle, // a goal post (the first four) or a free-standing obstacle
};

// A disc of the match: its kind and its place in the match's list of that kind.
struct Disc
{
    DiscKind kind;
    std::size_t index;

    friend bool operator==(const Disc&, const Disc&) = default;
};

// Something that happened in a frame, for whoever follows the match (the sound, say).
struct FrameEvent
{
    enum class Kind
    {
        discs_met, // two moving discs bounced off each other
        wall,      // a moving disc bounced off a wall (a goal is one too)
        obstacle,  // a moving disc bounced off a post or an obstacle
        goal_red,  // a ball went through the right wall within the goal band
        goal_blue, // a ball went through the left wall within the goal band
    };

    Kind kind;
    Disc first;  // the moving disc (of two that met, the one later in the frame's order)
    Disc second; // the other disc that met, or the obstacle; for walls and goals the same as first
    // The change of the first disc's speed, in pixels per frame: along the line of the centres
    // when discs meet, across the wall for a wall; 0 for a goal.
    double impulse;
    // When within the frame: from 0, its start, to 1, its end.
    double at = 0.0;

    friend bool operator==(const FrameEvent&, const FrameEvent&) = default;
};

} // namespace tamo::qbbl
