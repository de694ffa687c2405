// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "level.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace tamo::qbbl {

class Game;

// The two controls of a player as the computer holds them during one frame.
struct Hands
{
    bool push = false;
    bool turn = false;
};

// A computer that steers one player. Each frame it looks at the match as any player sees it
// (where every disc is, how fast it goes, where the players face, the arena, the goals and the
// score) and answers only with what it holds of its player's two controls. It lets go of a
// control for at least a frame between two presses, so it never presses faster than a held
// key repeats. Red attacks the right wall, blue the left.
class Computer
{
public:
    Computer(std::size_t player, Level level, std::uint64_t seed);

    // What to hold during the next frame of the match, as it stands after its last frame.
    [[nodiscard]] Hands Decide(const Game& game);

    [[nodiscard]] std::size_t GetPlayer() const { return m_player; }
    [[nodiscard]] Level GetLevel() const { return m_level; }

    // A moving disc as the computer remembers seeing it: centre and speed.
    struct Disc
    {
        double x = 0.0;
        double y = 0.0;
        double dx = 0.0;
        double dy = 0.0;
    };
    static constexpr std::size_t max_balls = 2;
    // One frame as seen: the other player and the balls.
    struct Sight
    {
        Disc other;
        std::array<Disc, max_balls> balls{};
        std::size_t n_balls = 0;
    };

private:
    // Keeps its goal, goes for the ball when it may, and steers towards the speed that takes.
    [[nodiscard]] Hands Steer(const Game& game, const Sight& sight);
    // Where its aim wanders for the next while.
    void DrawAim();

    std::size_t m_player;
    Level m_level;
    std::mt19937_64 m_random;
    // The last frames seen, newest at m_newest; the computer acts on the one its reaction time
    // old.
    static constexpr std::size_t memory = 32;
    std::array<Sight, memory> m_seen{};
    std::size_t m_newest = 0;
    std::size_t m_frames_seen = 0;
    // Where it means to put the ball across the goal mouth, from its centre line; redrawn
    // now and then, as a player's aim wanders.
    double m_aim_offset = 0.0;
    double m_aim_turn = 0.0;
    // How far off the ball's line the keeper stands, redrawn with the aim.
    double m_keep_offset = 0.0;
    int m_frames_to_new_aim = 0;
    Hands m_held;
};

} // namespace tamo::qbbl
