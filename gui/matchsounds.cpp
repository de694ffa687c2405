// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchsounds.h"

#include "match.h"

#include <cmath>

namespace tamo::qbbl {

namespace {

// Below this change of speed (pixels per frame) a bounce off a wall or a post is not heard.
constexpr double least_heard_bounce = 0.2;
// Discs that only touch (a player leaning on a ball) make no sound; a real knock does.
constexpr double least_heard_touch = 0.05;

} // namespace

std::optional<SoundCue> SoundOf(const FrameEvent& event)
{
    const double impulse = std::abs(event.impulse);
    switch (event.kind) {
    case FrameEvent::Kind::discs_met:
        if (impulse < least_heard_touch) {
            return std::nullopt;
        }
        return SoundCue{Effect::hit, HitStrength(impulse)};
    case FrameEvent::Kind::wall:
        if (impulse < least_heard_bounce) {
            return std::nullopt;
        }
        return SoundCue{Effect::wall, 1.0};
    case FrameEvent::Kind::obstacle:
        if (impulse < least_heard_bounce) {
            return std::nullopt;
        }
        return SoundCue{Effect::post, 1.0};
    case FrameEvent::Kind::goal_red:
        return SoundCue{Effect::goal_red, 1.0};
    case FrameEvent::Kind::goal_blue:
        return SoundCue{Effect::goal_blue, 1.0};
    }
    return std::nullopt;
}

std::vector<SoundCue> CuesOfFrame(const Match& match)
{
    std::vector<SoundCue> cues;
    for (const FrameEvent& event : match.GetGame().GetEvents()) {
        if (const auto cue = SoundOf(event)) {
            cues.push_back(*cue);
        }
    }
    // Asked after frames of a match still going (ConfirmedPlay plays none past the end), the
    // match is over only after the frame that ended it.
    if (match.IsOver()) {
        cues.push_back({Effect::final, 1.0});
    }
    return cues;
}

} // namespace tamo::qbbl
