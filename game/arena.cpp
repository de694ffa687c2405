#include "arena.h"

#include "collision.h"

#include <cmath>

namespace tamo::qbbl {

namespace {

constexpr int sprite_size = 32;

} // namespace

std::vector<SpritePlayer> CreatePlayers(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpritePlayer> players;

    if (settings.formation == Formation::line) {
        const int q = w / 4;
        // Blue stands 16 pixels lower than red.
        players.emplace_back(q - 16, h / 2 - 16, half_pi, sprite_size, 255, 0, 0);
        players.emplace_back(3 * q - 16, h / 2, three_half_pi, sprite_size, 0, 0, 255);
        return players;
    }

    // Opposite points of an ellipse around the centre; every non-line value except
    // circle_inward turns the players away from each other.
    const bool inward = settings.formation == Formation::circle_inward;
    const double a0 = three_half_pi;
    const double a1 = a0 + pi;
    const auto x_of = [w](double a) { return std::sin(a) * (w * 0.5 * 0.5) + w * 0.5 - 16; };
    const auto y_of = [h](double a) { return h * 0.5 - std::cos(a) * (h * 0.5 * 0.5) - 16; };
    players.emplace_back(x_of(a0), y_of(a0), inward ? a0 + pi : a0 + 0.0, sprite_size, 255, 0, 0);
    players.emplace_back(x_of(a1), y_of(a1), inward ? a1 + pi : a1 + 0.0, sprite_size, 0, 0, 255);
    return players;
}

std::vector<SpriteBall> CreateBalls(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpriteBall> balls;

    if (settings.n_balls == 1) {
        balls.emplace_back(w / 2 - 16, h / 2 - 16, sprite_size, 0, 255, 0);
        return balls;
    }

    // Side by side, one pixel clear of each other.
    const double x0 = w / 2 - 32.0;
    balls.emplace_back(x0, h / 2 - 16, sprite_size, 0, 255, 0);
    balls.emplace_back(x0 + 32.0 + 1.0, h / 2 - 16, sprite_size, 0, 255, 0);
    return balls;
}

std::vector<SpriteNonMoving> CreateObstacles(const ArenaSettings& settings)
{
    const int w = settings.screen_width;
    const int h = settings.screen_height;
    std::vector<SpriteNonMoving> obstacles;

    // The goal posts touch the side walls; the first two bound the goal band.
    obstacles.emplace_back(0, h / 4, sprite_size, 255, 255, 255);
    obstacles.emplace_back(0, 3 * h / 4, sprite_size, 255, 255, 255);
    obstacles.emplace_back(w - 32, h / 4, sprite_size, 255, 255, 255);
    obstacles.emplace_back(w - 32, 3 * h / 4, sprite_size, 255, 255, 255);

    if (settings.n_obstacles == 2) {
        obstacles.emplace_back(w / 8 - 16, h / 2 - 16, sprite_size, 255, 255, 255);
        obstacles.emplace_back(7 * w / 8 - 16, h / 2 - 16, sprite_size, 255, 255, 255);
    }
    return obstacles;
}

} // namespace tamo::qbbl
