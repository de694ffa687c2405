// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// A match advances in frames of 20 ms, 50 to the second, wherever it is played: in the game
// window, in a duel, in a test or a benchmark. Speeds are in pixels a frame and the held
// keys repeat on the frames, so this is part of how the game plays.
inline constexpr int frame_ms = 20;
inline constexpr int frames_per_second = 1000 / frame_ms;
static_assert(frames_per_second * frame_ms == 1000, "a second holds whole frames");
inline constexpr int frames_per_minute = 60 * frames_per_second;

} // namespace tamo::qbbl
