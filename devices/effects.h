// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sounds, made by code as its pictures are: plain functions, no SDL, no files.

#include <cstdint>
#include <vector>

namespace tamo::qbbl {

enum class Effect
{
    hit,       // two discs meet; louder the harder they meet
    wall,      // a disc bounces off a wall
    post,      // a ball rings off a goal post or an obstacle
    goal_red,  // red scores
    goal_blue, // blue scores
    start,     // the whistle when play starts after the countdown
    final      // the final whistle: three blasts when a match ends
};

inline constexpr int effect_rate = 48000;

// At most this many effects sound at once. Each one peaks at its share of the full scale, so a
// burst of collisions that fills every channel still never clips.
inline constexpr int effect_channels = 6;
inline constexpr int effect_peak = 32767 / effect_channels;

// How hard a meeting of two discs sounds, in (0, 1], from the impulse exchanged (pixels per
// frame of speed along the line of centres): a touch is quiet but heard, and a push of about
// ten presses at full speed is as loud as a hit gets.
[[nodiscard]] double HitStrength(double impulse);

// Mono samples at RATE samples a second, starting with the sound's attack at the first sample.
// STRENGTH, in (0, 1], scales the hit; the other effects always sound in full.
[[nodiscard]] std::vector<std::int16_t> SynthesiseEffect(Effect effect, double strength = 1.0,
                                                         int rate = effect_rate);

} // namespace tamo::qbbl
