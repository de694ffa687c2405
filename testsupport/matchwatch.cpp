// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/matchwatch.h"

#include "headings.h"

#include <cmath>
#include <cstdio>

namespace tamo::qbbl {

namespace {

// Checks a running game after each frame and describes the first broken rule in words. Check goes
// through the players, then the balls, then the score, and returns an empty string when all is
// well. Describe names the sprite and its state, and CheckMoving supplies the end of that
// sentence.
constexpr int heading_steps = static_cast<int>(heading_count);

std::string Number(double value)
{
    // Seventeen significant digits identify a double exactly, and the longest such text, 24
    // characters, fits.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string CheckMoving(const SpriteMoving& sprite, const Game& game)
{
    // Tested before the walls, because every comparison with NaN is false and would let it
    // through.
    if (!std::isfinite(sprite.m_x) || !std::isfinite(sprite.m_y)) {
        return " has a position that is not finite";
    }
    if (!std::isfinite(sprite.m_dx) || !std::isfinite(sprite.m_dy) ||
        !std::isfinite(sprite.GetSpeed())) {
        return " has a speed that is not finite";
    }
    // The position is the sprite's low corner, so a sprite of size 32 in a width of 640 may reach
    // 608, that value included.
    const double x_max = game.GetWidth() - sprite.m_size;
    const double y_max = game.GetHeight() - sprite.m_size;
    if (sprite.m_x < 0.0 || sprite.m_x > x_max || sprite.m_y < 0.0 || sprite.m_y > y_max) {
        return " lies outside [0, " + Number(x_max) + "] x [0, " + Number(y_max) + "]";
    }
    return {};
}

std::string Describe(const char* kind, std::size_t index, const SpriteMoving& sprite,
                     const Game& game)
{
    return std::string(kind) + " " + std::to_string(index) + " at (" + Number(sprite.m_x) + ", " +
           Number(sprite.m_y) + ") moving (" + Number(sprite.m_dx) + ", " + Number(sprite.m_dy) +
           ") in a " + std::to_string(game.GetWidth()) + " x " + std::to_string(game.GetHeight()) +
           " arena";
}

} // namespace

MatchWatch::MatchWatch(const Game& game) : m_score(game.GetScore()) {}

std::string MatchWatch::Check(const Game& game)
{
    const auto& players = game.GetPlayers();
    for (std::size_t i = 0; i != players.size(); ++i) {
        const SpritePlayer& player = players[i];
        if (player.GetHeading() < 0 || player.GetHeading() >= heading_steps) {
            return Describe("player", i, player, game) + " has heading " +
                   std::to_string(player.GetHeading()) + ", not a step of the twenty";
        }
        if (std::string fault = CheckMoving(player, game); !fault.empty()) {
            return Describe("player", i, player, game) + fault;
        }
    }
    const auto& balls = game.GetBalls();
    for (std::size_t i = 0; i != balls.size(); ++i) {
        if (std::string fault = CheckMoving(balls[i], game); !fault.empty()) {
            return Describe("ball", i, balls[i], game) + fault;
        }
    }

    const std::pair<int, int> score = game.GetScore();
    // Each counter is compared by itself: 3:2 to 4:1 is a fault although the sum is the same.
    if (score.first < m_score.first || score.second < m_score.second) {
        return "score went down from " + std::to_string(m_score.first) + ":" +
               std::to_string(m_score.second) + " to " + std::to_string(score.first) + ":" +
               std::to_string(score.second);
    }
    // Moved on only after a clean check, so the next frame is compared with this one.
    m_score = score;
    return {};
}

} // namespace tamo::qbbl
