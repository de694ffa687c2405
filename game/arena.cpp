// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena.h"

#include <cstdint>

namespace tamo::qbbl {

namespace {

constexpr int sprite_size = 32;
constexpr int half_size = sprite_size / 2;
// Steps of the twenty headings (headings.h).
constexpr int heading_right = 5;
constexpr int heading_left = 15;

// The full colour at each disc's rim.
struct Colour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
constexpr Colour red_player{255, 0, 0};
constexpr Colour blue_player{0, 0, 255};
constexpr Colour ball{0, 255, 0};
constexpr Colour post{255, 255, 255}; // goal posts and obstacles alike

} // namespace

std::vector<SpritePlayer> CreatePlayers(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpritePlayer> players;

    if (settings.formation == Formation::line) {
        const int q = w / 4;
        // Blue stands half a sprite lower than red.
        players.emplace_back(q - half_size, h / 2 - half_size, heading_right, sprite_size,
                             red_player.red, red_player.green, red_player.blue);
        players.emplace_back(3 * q - half_size, h / 2, heading_left, sprite_size, blue_player.red,
                             blue_player.green, blue_player.blue);
        return players;
    }

    // The left and right ends of an ellipse around the centre, its radii a quarter of the
    // arena's sides; every non-line value except circle_inward turns the players away from
    // each other. Exact values, not sin and cos of the placing angles: those give the ends
    // with rounding errors in their last bits, and different ones on different machines.
    const bool inward = settings.formation == Formation::circle_inward;
    const double centre_x = w * 0.5 - half_size;
    const double radius_x = w * 0.5 * 0.5;
    const double y = h * 0.5 - half_size;
    players.emplace_back(centre_x - radius_x, y, inward ? heading_right : heading_left, sprite_size,
                         red_player.red, red_player.green, red_player.blue);
    players.emplace_back(centre_x + radius_x, y, inward ? heading_left : heading_right, sprite_size,
                         blue_player.red, blue_player.green, blue_player.blue);
    return players;
}

std::vector<SpriteBall> CreateBalls(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpriteBall> balls;

    if (settings.n_balls == BallCount::one) {
        balls.emplace_back(w / 2 - half_size, h / 2 - half_size, sprite_size, ball.red, ball.green,
                           ball.blue);
        return balls;
    }

    // Side by side, one pixel clear of each other.
    const double x0 = w / 2 - double(sprite_size);
    balls.emplace_back(x0, h / 2 - half_size, sprite_size, ball.red, ball.green, ball.blue);
    balls.emplace_back(x0 + sprite_size + 1.0, h / 2 - half_size, sprite_size, ball.red, ball.green,
                       ball.blue);
    return balls;
}

std::vector<SpriteNonMoving> CreateObstacles(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpriteNonMoving> obstacles;

    // The goal posts touch the side walls; the first two bound the goal band.
    const auto add = [&obstacles](int x, int y) {
        obstacles.emplace_back(x, y, sprite_size, post.red, post.green, post.blue);
    };
    add(0, h / 4);
    add(0, 3 * h / 4);
    add(w - sprite_size, h / 4);
    add(w - sprite_size, 3 * h / 4);

    if (settings.n_obstacles == ObstacleCount::two) {
        add(w / 8 - half_size, h / 2 - half_size);
        add(7 * w / 8 - half_size, h / 2 - half_size);
    }
    return obstacles;
}

ArenaSettings DefaultArena()
{
    return {};
}

Game MakeGame(const ArenaSettings& settings)
{
    return Game(settings, CreatePlayers(settings), CreateBalls(settings),
                CreateObstacles(settings));
}

} // namespace tamo::qbbl
