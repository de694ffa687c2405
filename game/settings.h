// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl {

// How the two players stand when a match starts.
enum class Formation : std::int32_t
{
    line = 0,          // on the horizontal middle, facing each other
    circle_inward = 1, // opposite each other on an ellipse, facing the centre
    circle_outward = 2 // as circle_inward, facing away from the centre
};

// How many balls a match plays with; the value is the count.
enum class BallCount : std::int32_t
{
    one = 1,
    two = 2 // side by side
};

// The free-standing obstacles between the goals and the centre; the value is the count. The four
// goal posts are always there.
enum class ObstacleCount : std::int32_t
{
    none = 0,
    two = 2
};

[[nodiscard]] constexpr int Count(BallCount balls)
{
    return static_cast<int>(balls);
}
[[nodiscard]] constexpr int Count(ObstacleCount obstacles)
{
    return static_cast<int>(obstacles);
}

// An arena's size in pixels, which is also the size of the window that shows it.
struct ArenaSize
{
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const ArenaSize&, const ArenaSize&) = default;
};

// The arena's size unless the players ask for the full screen.
inline constexpr ArenaSize standard_arena_size{640, 400};

// Speed factors applied after every move: no friction, Low takes 0.1 % of every speed each
// frame and Medium 1 %.
inline constexpr double no_friction = 1.0;
inline constexpr double low_friction = 0.999;
inline constexpr double medium_friction = 0.99;

// The arena a match is played in. A default-made one is the arena an untouched arena dialog
// gives: 640 x 400, one ball, no free obstacles, the players on a circle facing inward, no
// friction.
struct ArenaSettings
{
    std::int32_t screen_width = standard_arena_size.width;
    std::int32_t screen_height = standard_arena_size.height;
    BallCount n_balls = BallCount::one;
    ObstacleCount n_obstacles = ObstacleCount::none;
    Formation formation = Formation::circle_inward;
    double friction = no_friction; // speed factor applied after every move

    friend bool operator==(const ArenaSettings&, const ArenaSettings&) = default;
};

} // namespace tamo::qbbl
