// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamo::qbbl {

class Game;
class StateHash;

// What one side did in a match. Player 0 is red and attacks the right wall's goal mouth,
// player 1 blue and attacks the left one.
struct PlayerStats
{
    std::int32_t goals = 0;     // its counter: every goal through the mouth it attacks
    std::int32_t own_goals = 0; // goals through the mouth it defends, with its touch the last
    // Touches that sent a ball on a straight line into the mouth it attacks, fast enough to
    // get there through the friction, once per touch however long the ball stays on it; and
    // its goals by its own last touch that no such touch had counted (off a wall, say).
    std::int32_t shots = 0;
    // Frames as the last to touch a ball, a frame for each ball.
    std::int64_t possession_frames = 0;

    friend bool operator==(const PlayerStats&, const PlayerStats&) = default;
};

// Counts the statistics of a match from the events of each frame (Game::GetEvents): a player
// and a ball that meet give the ball's last touch, a goal is scored by the side whose mouth it
// went through and charged as an own goal to the other side when that side touched last.
class MatchStats
{
public:
    static constexpr std::size_t sides = 2;

    explicit MatchStats(std::size_t balls);

    // After each frame of the game.
    void Record(const Game& game);

    [[nodiscard]] const PlayerStats& Player(std::size_t side) const { return m_players[side]; }
    [[nodiscard]] std::int64_t FramesPlayed() const { return m_frames; }
    // The side's share of the possession, in whole percent; the two add up to 100, or are both
    // 0 while nobody has touched a ball.
    [[nodiscard]] int PossessionPercent(std::size_t side) const;

    void AddTo(StateHash& hash) const;

private:
    static constexpr std::int32_t nobody = -1;

    struct BallTrack
    {
        std::int32_t last_touch = nobody;
        // Whether the run on goal the ball is on has been counted as a shot.
        bool shot_counted = false;
        bool touched_this_frame = false;
    };

    void Touch(std::size_t ball, std::size_t player);
    void Goal(std::size_t ball, std::size_t scoring_side);

    std::array<PlayerStats, sides> m_players{};
    std::vector<BallTrack> m_balls;
    std::int64_t m_frames = 0;
};

} // namespace tamo::qbbl
