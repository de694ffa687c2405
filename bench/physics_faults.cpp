// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays seeded random matches and prints how often the collision rules fail players: discs
// that stay inside one another (a ball caught in a post, two discs locked together) and fast
// discs that pass through one another between two frames without touching. Figures only; it
// asserts nothing. Uses the match's public face alone, so it measures any version of the rules.
//
//   physics_faults [--seed S] [--stuck-matches N] [--stuck-frames F] [--pass-matches N]
//                  [--pass-minutes M]

#include "arena.h"
#include "frame.h"
#include "game.h"
#include "settings.h"
#include "sprite.h"
#include "testsupport/randomplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace tamo::qbbl;

namespace {

struct Options
{
    unsigned long long seed = 1;
    int stuck_matches = 40;
    long long stuck_frames = 50000;
    int pass_matches = 20;
    int pass_minutes = 5;
};

Game MakeMatch(BallCount balls, ObstacleCount obstacles, double friction)
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = balls;
    settings.n_obstacles = obstacles;
    settings.friction = friction;
    const Controls controls{{'W', 'U'}, {'D', 'R'}, {"Red", "Blue"}};
    return MakeGame(settings, controls);
}

struct Snapshot
{
    double x;
    double y;
    double dx;
    double dy;
};

// Whether the disc went its frame in a straight line at its own speed: the speed it ends with
// is the one it started with times the friction, so it met no wall and no other disc.
bool WentStraight(const Snapshot& before, const SpriteMoving& after, double friction)
{
    const double tolerance = 1e-9 * (1.0 + std::abs(before.dx) + std::abs(before.dy));
    return std::abs(after.m_dx - before.dx * friction) <= tolerance &&
           std::abs(after.m_dy - before.dy * friction) <= tolerance &&
           std::abs(after.m_x - (before.x + before.dx)) <= tolerance &&
           std::abs(after.m_y - (before.y + before.dy)) <= tolerance;
}

// How deep two discs, each going in a straight line from start to end, came into each other
// while apart at both ends of the frame; 0 when they did not.
double Crossed(double x0, double y0, double x1, double y1, double reach)
{
    // The offset between the two goes from (x0, y0) to (x1, y1).
    if (std::hypot(x0, y0) < reach || std::hypot(x1, y1) < reach) {
        return 0.0;
    }
    const double ex = x1 - x0;
    const double ey = y1 - y0;
    const double length2 = ex * ex + ey * ey;
    if (length2 == 0.0) {
        return 0.0;
    }
    const double t = std::clamp(-(x0 * ex + y0 * ey) / length2, 0.0, 1.0);
    return std::max(0.0, reach - std::hypot(x0 + t * ex, y0 + t * ey));
}

struct Passes
{
    long long count = 0;
    long long deep = 0; // deeper than a quarter of the discs' reach: through, not grazing
    double top_speed = 0.0;

    void Add(double depth, double reach)
    {
        if (depth > 0.0) {
            ++count;
            deep += depth > reach * 0.25 ? 1 : 0;
        }
    }
};

Passes PlayForPasses(Game game, long long frames, std::mt19937_64& random)
{
    Passes passes;
    const double friction = game.GetArena().friction;
    for (long long frame = 0; frame != frames; ++frame) {
        if (frame % 10 == 0) {
            PressRandom(game, random);
        }
        std::vector<Snapshot> before;
        for (const SpriteMoving* sprite : MovingOf(game)) {
            before.push_back({sprite->m_x, sprite->m_y, sprite->m_dx, sprite->m_dy});
            passes.top_speed = std::max(passes.top_speed, sprite->GetSpeed());
        }
        game.Tick();
        const auto after = MovingOf(game);
        std::vector<bool> straight(after.size());
        for (std::size_t i = 0; i != after.size(); ++i) {
            straight[i] = WentStraight(before[i], *after[i], friction);
        }
        for (std::size_t i = 0; i != after.size(); ++i) {
            if (!straight[i]) {
                continue;
            }
            for (std::size_t j = 0; j != i; ++j) {
                const double reach = (after[i]->m_size + after[j]->m_size) * 0.5;
                if (straight[j]) {
                    passes.Add(Crossed(before[j].x - before[i].x, before[j].y - before[i].y,
                                       after[j]->m_x - after[i]->m_x, after[j]->m_y - after[i]->m_y,
                                       reach),
                               reach);
                }
            }
            for (const auto& obstacle : game.GetObstacles()) {
                const double reach = (after[i]->m_size + obstacle.m_size) * 0.5;
                passes.Add(Crossed(obstacle.m_x - before[i].x, obstacle.m_y - before[i].y,
                                   obstacle.m_x - after[i]->m_x, obstacle.m_y - after[i]->m_y,
                                   reach),
                           reach);
            }
        }
    }
    return passes;
}

bool ReadOption(int& i, int argc, char** argv, const char* name, long long& value)
{
    if (std::strcmp(argv[i], name) != 0 || i + 1 == argc) {
        return false;
    }
    value = std::atoll(argv[++i]);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        if (ReadOption(i, argc, argv, "--seed", value)) {
            options.seed = static_cast<unsigned long long>(value);
        } else if (ReadOption(i, argc, argv, "--stuck-matches", value)) {
            options.stuck_matches = static_cast<int>(value);
        } else if (ReadOption(i, argc, argv, "--stuck-frames", value)) {
            options.stuck_frames = value;
        } else if (ReadOption(i, argc, argv, "--pass-matches", value)) {
            options.pass_matches = static_cast<int>(value);
        } else if (ReadOption(i, argc, argv, "--pass-minutes", value)) {
            options.pass_minutes = static_cast<int>(value);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seed S] [--stuck-matches N] [--stuck-frames F] "
                         "[--pass-matches N] [--pass-minutes M]\n",
                         argv[0]);
            return 2;
        }
    }

    std::mt19937_64 random(options.seed);

    std::printf("Discs inside discs: %d matches of %lld frames, 640x400, friction None, one or "
                "two balls, with and without obstacles, a random push or turn every third frame "
                "(seed %llu)\n\n",
                options.stuck_matches, options.stuck_frames, options.seed);
    std::printf("| Overlap | Matches with a run over 1 s (50 frames) | Longest run, frames |\n");
    std::printf("|---|---|---|\n");
    int obstacle_matches = 0;
    int disc_matches = 0;
    Stuck worst;
    for (int match = 0; match != options.stuck_matches; ++match) {
        const BallCount balls = match % 2 == 0 ? BallCount::one : BallCount::two;
        const ObstacleCount obstacles =
            (match / 2) % 2 == 0 ? ObstacleCount::none : ObstacleCount::two;
        const Stuck stuck =
            PlayForStuck(MakeMatch(balls, obstacles, 1.0), options.stuck_frames, random);
        obstacle_matches += stuck.in_obstacle > frames_per_second ? 1 : 0;
        disc_matches += stuck.in_disc > frames_per_second ? 1 : 0;
        worst.in_obstacle = std::max(worst.in_obstacle, stuck.in_obstacle);
        worst.in_disc = std::max(worst.in_disc, stuck.in_disc);
    }
    std::printf("| a disc inside a post or obstacle | %d of %d | %lld |\n", obstacle_matches,
                options.stuck_matches, worst.in_obstacle);
    std::printf("| two moving discs | %d of %d | %lld |\n\n", disc_matches, options.stuck_matches,
                worst.in_disc);

    const long long frames = static_cast<long long>(options.pass_minutes) * frames_per_minute;
    std::printf("Discs passing through discs: %d matches of %d minutes for each friction, "
                "640x400, one ball, a random push or turn every tenth frame; counted in frames "
                "in which neither disc bounced off anything (seed %llu)\n\n",
                options.pass_matches, options.pass_minutes, options.seed);
    std::printf("| Friction | Pass-throughs | Per minute | Of them deeper than 8 px | Per minute "
                "| Top speed, px a frame |\n");
    std::printf("|---|---|---|---|---|---|\n");
    const struct
    {
        const char* name;
        double factor;
    } frictions[] = {{"None", no_friction}, {"Low", low_friction}};
    for (const auto& friction : frictions) {
        Passes total;
        for (int match = 0; match != options.pass_matches; ++match) {
            const Passes passes = PlayForPasses(
                MakeMatch(BallCount::one, ObstacleCount::none, friction.factor), frames, random);
            total.count += passes.count;
            total.deep += passes.deep;
            total.top_speed = std::max(total.top_speed, passes.top_speed);
        }
        const double minutes = static_cast<double>(options.pass_matches) * options.pass_minutes;
        std::printf("| %s | %lld | %.1f | %lld | %.1f | %.0f |\n", friction.name, total.count,
                    static_cast<double>(total.count) / minutes, total.deep,
                    static_cast<double>(total.deep) / minutes, total.top_speed);
    }
    return 0;
}
