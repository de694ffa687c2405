// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays seeded random matches and prints how often the collision rules fail players: discs
// that pass through one another within a frame, and discs that end a frame inside one another
// (how deep, and for how many frames in a row). Figures only; it asserts nothing.
//
// Every frame is looked at. Where the match says when within the frame each contact happened
// (FrameEvent::at), the frame is replayed from its events: each disc goes straight between
// them, and each straight piece is searched for two discs passing through each other. The
// replay must end where the match did, or the frame counts as not replayed and only the pairs
// whose discs met nothing at all in it (straight lines from start to end) are searched. Built
// against a match without event times, that is what every frame gets.
//
//   physics_faults [--seed S] [--matches N] [--frames F]

#include "arena.h"
#include "frame.h"
#include "frameevent.h"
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
#include <vector>

using namespace tamo::qbbl;

namespace {

// Depths and distances below this are rounding, not a fault: a millionth of a pixel.
constexpr double rounding = 1e-6;

struct Options
{
    unsigned long long seed = 1;
    int matches = 40;
    long long frames = 50000;
};

Game MakeMatch(bool crowded, double friction)
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = crowded ? BallCount::two : BallCount::one;
    settings.n_obstacles = crowded ? ObstacleCount::two : ObstacleCount::none;
    settings.friction = friction;
    return MakeGame(settings);
}

struct Disc2
{
    double x;
    double y;
    double dx;
    double dy;
    double r2; // twice the radius: the size
};

template <typename Event>
concept Timed = requires(const Event& event)
{
    event.at;
};

// When within the frame the event happened, or a negative value when the match does not say.
template <typename Event> double TimeOf(const Event& event)
{
    if constexpr (Timed<Event>) {
        return event.at;
    } else {
        return -1.0;
    }
}

// How deep two discs, their offset going from (px, py) at a straight line's start by (wx, wy)
// over it, came into each other while apart at both of its ends; 0 when they did not.
double Crossed(double px, double py, double wx, double wy, double reach)
{
    const double ex = px + wx;
    const double ey = py + wy;
    if (std::sqrt(px * px + py * py) < reach - rounding ||
        std::sqrt(ex * ex + ey * ey) < reach - rounding) {
        return 0.0;
    }
    const double length2 = wx * wx + wy * wy;
    if (length2 == 0.0) {
        return 0.0;
    }
    const double t = std::clamp(-(px * wx + py * wy) / length2, 0.0, 1.0);
    const double cx = px + t * wx;
    const double cy = py + t * wy;
    const double depth = reach - std::sqrt(cx * cx + cy * cy);
    return depth > rounding ? depth : 0.0;
}

struct Tally
{
    long long frames = 0;
    long long replayed = 0; // frames replayed in full from their events
    long long passes = 0;
    double deepest_pass = 0.0;
    double deepest_end = 0.0; // the deepest overlap at a frame's end
    long long longest = 0;    // the most frames in a row that a pair ended inside each other
    double top_speed = 0.0;

    void Add(const Tally& other)
    {
        frames += other.frames;
        replayed += other.replayed;
        passes += other.passes;
        deepest_pass = std::max(deepest_pass, other.deepest_pass);
        deepest_end = std::max(deepest_end, other.deepest_end);
        longest = std::max(longest, other.longest);
        top_speed = std::max(top_speed, other.top_speed);
    }
};

class Watcher
{
public:
    explicit Watcher(const Game& game)
        : m_obstacles(game.GetObstacles()), m_width(game.GetWidth()), m_height(game.GetHeight()),
          m_players(game.GetPlayers().size())
    {
        const std::size_t n = MovingOf(game).size();
        m_runs.assign(n * (n + m_obstacles.size()), 0);
    }

    // Looks at the frame that went from `before` to the match as it is now.
    void Frame(const std::vector<Disc2>& before, const Game& game, Tally& tally)
    {
        ++tally.frames;
        const auto after = MovingOf(game);
        const auto& events = game.GetEvents();
        const double friction = game.GetArena().friction;
        m_touched.assign(after.size(), false);
        for (const FrameEvent& event : events) {
            Touch(event.first);
            Touch(event.second);
        }
        if (Replay(before, events, after, friction, tally)) {
            ++tally.replayed;
        } else {
            // Straight lines only: the pairs whose discs met nothing in this frame.
            std::vector<Disc2> end(before);
            for (std::size_t i = 0; i != end.size(); ++i) {
                end[i].x = after[i]->m_x;
                end[i].y = after[i]->m_y;
            }
            Search(before, end, m_touched, tally);
        }
        Ends(after, tally);
    }

private:
    void Touch(Disc disc)
    {
        if (disc.kind != DiscKind::obstacle) {
            m_touched[Index(disc)] = true;
        }
    }

    // Searches the straight pieces from `from` to `to` of every pair not excluded.
    void Search(const std::vector<Disc2>& from, const std::vector<Disc2>& to,
                const std::vector<bool>& excluded, Tally& tally) const
    {
        const auto add = [&tally](double depth) {
            if (depth > 0.0) {
                ++tally.passes;
                tally.deepest_pass = std::max(tally.deepest_pass, depth);
            }
        };
        for (std::size_t i = 0; i != from.size(); ++i) {
            if (excluded[i]) {
                continue;
            }
            for (std::size_t j = 0; j != i; ++j) {
                if (excluded[j]) {
                    continue;
                }
                const double px = from[j].x - from[i].x;
                const double py = from[j].y - from[i].y;
                add(Crossed(px, py, (to[j].x - to[i].x) - px, (to[j].y - to[i].y) - py,
                            (from[i].r2 + from[j].r2) * 0.5));
            }
            for (const SpriteNonMoving& obstacle : m_obstacles) {
                const double px = obstacle.m_x - from[i].x;
                const double py = obstacle.m_y - from[i].y;
                add(Crossed(px, py, from[i].x - to[i].x, from[i].y - to[i].y,
                            (from[i].r2 + obstacle.m_size) * 0.5));
            }
        }
    }

    // Replays the frame from its events; false when it cannot or ends elsewhere than the match.
    bool Replay(const std::vector<Disc2>& before, const std::vector<FrameEvent>& events,
                const std::vector<const SpriteMoving*>& after, double friction, Tally& tally)
    {
        std::vector<Disc2> now(before);
        std::vector<Disc2> next(before);
        const std::vector<bool> none(before.size(), false);
        Tally found;
        double t = 0.0;
        const auto advance = [&](double to) {
            for (std::size_t i = 0; i != now.size(); ++i) {
                next[i].x = now[i].x + now[i].dx * (to - t);
                next[i].y = now[i].y + now[i].dy * (to - t);
                next[i].dx = now[i].dx;
                next[i].dy = now[i].dy;
            }
            Search(now, next, none, found);
            now = next;
            t = to;
        };
        for (const FrameEvent& event : events) {
            const double at = TimeOf(event);
            if (at < t || at > 1.0) {
                return false;
            }
            advance(at);
            Apply(event, now);
        }
        advance(1.0);
        for (std::size_t i = 0; i != now.size(); ++i) {
            const SpriteMoving& end = *after[i];
            const double scale = 1.0 + std::abs(now[i].dx) + std::abs(now[i].dy);
            if (std::abs(now[i].x - end.m_x) > rounding * scale ||
                std::abs(now[i].y - end.m_y) > rounding * scale ||
                std::abs(now[i].dx * friction - end.m_dx) > rounding * scale ||
                std::abs(now[i].dy * friction - end.m_dy) > rounding * scale) {
                return false;
            }
        }
        tally.passes += found.passes;
        tally.deepest_pass = std::max(tally.deepest_pass, found.deepest_pass);
        return true;
    }

    [[nodiscard]] std::size_t Index(Disc disc) const
    {
        return disc.kind == DiscKind::player ? disc.index : m_players + disc.index;
    }

    void Apply(const FrameEvent& event, std::vector<Disc2>& discs) const
    {
        Disc2& a = discs[Index(event.first)];
        switch (event.kind) {
        case FrameEvent::Kind::discs_met: {
            Disc2& b = discs[Index(event.second)];
            const auto [nx, ny] = Unit(b.x - a.x, b.y - a.y);
            a.dx -= event.impulse * nx;
            a.dy -= event.impulse * ny;
            b.dx += event.impulse * nx;
            b.dy += event.impulse * ny;
            break;
        }
        case FrameEvent::Kind::obstacle: {
            const SpriteNonMoving& obstacle = m_obstacles[event.second.index];
            const auto [nx, ny] = Unit(a.x - obstacle.m_x, a.y - obstacle.m_y);
            a.dx += event.impulse * nx;
            a.dy += event.impulse * ny;
            break;
        }
        case FrameEvent::Kind::wall: {
            const double x_max = m_width - a.r2;
            const double y_max = m_height - a.r2;
            const double near = rounding * (1.0 + std::abs(a.dx) + std::abs(a.dy));
            if ((a.x <= near && a.dx < 0.0) || (a.x >= x_max - near && a.dx > 0.0)) {
                a.dx = -a.dx;
                a.x = std::clamp(a.x, 0.0, x_max);
            }
            if ((a.y <= near && a.dy < 0.0) || (a.y >= y_max - near && a.dy > 0.0)) {
                a.dy = -a.dy;
                a.y = std::clamp(a.y, 0.0, y_max);
            }
            break;
        }
        case FrameEvent::Kind::goal_red:
        case FrameEvent::Kind::goal_blue:
            break;
        }
    }

    static std::pair<double, double> Unit(double x, double y)
    {
        const double length = std::sqrt(x * x + y * y);
        return length == 0.0 ? std::pair{0.0, 1.0} : std::pair{x / length, y / length};
    }

    // The overlaps the frame ended with, and how long each pair has been inside each other.
    void Ends(const std::vector<const SpriteMoving*>& after, Tally& tally)
    {
        const std::size_t n = after.size();
        const std::size_t width = n + m_obstacles.size();
        const auto end = [&](std::size_t i, std::size_t k, double depth) {
            tally.deepest_end = std::max(tally.deepest_end, depth);
            long long& run = m_runs[i * width + k];
            run = depth > rounding ? run + 1 : 0;
            tally.longest = std::max(tally.longest, run);
        };
        for (std::size_t i = 0; i != n; ++i) {
            const SpriteMoving& a = *after[i];
            tally.top_speed = std::max(tally.top_speed, a.GetSpeed());
            for (std::size_t j = 0; j != i; ++j) {
                const SpriteMoving& b = *after[j];
                end(i, j,
                    (a.m_size + b.m_size) * 0.5 - std::sqrt((b.m_x - a.m_x) * (b.m_x - a.m_x) +
                                                            (b.m_y - a.m_y) * (b.m_y - a.m_y)));
            }
            for (std::size_t o = 0; o != m_obstacles.size(); ++o) {
                const SpriteNonMoving& b = m_obstacles[o];
                end(i, n + o,
                    (a.m_size + b.m_size) * 0.5 - std::sqrt((b.m_x - a.m_x) * (b.m_x - a.m_x) +
                                                            (b.m_y - a.m_y) * (b.m_y - a.m_y)));
            }
        }
    }

    std::vector<SpriteNonMoving> m_obstacles;
    int m_width;
    int m_height;
    std::size_t m_players;
    std::vector<long long> m_runs;
    std::vector<bool> m_touched;
};

Tally Play(Game game, long long frames, std::mt19937_64& random)
{
    Tally tally;
    Watcher watcher(game);
    std::vector<Disc2> before;
    for (long long frame = 0; frame != frames; ++frame) {
        if (frame % 3 == 0) {
            PressRandom(game, random);
        }
        before.clear();
        for (const SpriteMoving* sprite : MovingOf(game)) {
            before.push_back({sprite->m_x, sprite->m_y, sprite->m_dx, sprite->m_dy,
                              static_cast<double>(sprite->m_size)});
        }
        game.Tick();
        watcher.Frame(before, game, tally);
    }
    return tally;
}

bool ReadOption(int& i, int argc, char** argv, const char* name, long long& value)
{
    if (std::strcmp(argv[i], name) != 0 || i + 1 == argc) {
        return false;
    }
    char* end = nullptr;
    value = std::strtoll(argv[++i], &end, 10);
    return *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        if (ReadOption(i, argc, argv, "--seed", value)) {
            options.seed = static_cast<unsigned long long>(value);
        } else if (ReadOption(i, argc, argv, "--matches", value) && value > 0) {
            options.matches = static_cast<int>(value);
        } else if (ReadOption(i, argc, argv, "--frames", value) && value > 0) {
            options.frames = value;
        } else {
            std::fprintf(stderr, "usage: %s [--seed S] [--matches N] [--frames F]\n", argv[0]);
            return 2;
        }
    }

    std::printf("%d matches of %lld frames for each friction, 640x400, half of them with one "
                "ball, half with two balls and two obstacles; a random push or turn every third "
                "frame (seed %llu)\n\n",
                options.matches, options.frames, options.seed);
    std::printf("| Friction | Arena | Minutes | Pass-throughs | Per minute | Deepest, px | "
                "Deepest overlap at a frame's end, px | Longest overlap, frames | Frames "
                "replayed from their events | Top speed, px a frame |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    const struct
    {
        const char* name;
        double factor;
    } frictions[] = {{"None", no_friction}, {"Low", low_friction}, {"Medium", medium_friction}};
    std::mt19937_64 random(options.seed);
    for (const auto& friction : frictions) {
        Tally arenas[2];
        for (int match = 0; match != options.matches; ++match) {
            const bool crowded = match % 2 == 1;
            arenas[crowded ? 1 : 0].Add(
                Play(MakeMatch(crowded, friction.factor), options.frames, random));
        }
        Tally all;
        all.Add(arenas[0]);
        all.Add(arenas[1]);
        const char* names[] = {"one ball", "two balls, obstacles", "both"};
        const Tally* rows[] = {&arenas[0], &arenas[1], &all};
        for (int row = 0; row != 3; ++row) {
            const Tally& t = *rows[row];
            const double minutes = static_cast<double>(t.frames) / frames_per_minute;
            std::printf("| %s | %s | %.0f | %lld | %.2f | %.2f | %.3g | %lld | %lld of %lld | "
                        "%.0f |\n",
                        friction.name, names[row], minutes, t.passes,
                        static_cast<double>(t.passes) / minutes, t.deepest_pass, t.deepest_end,
                        t.longest, t.replayed, t.frames, t.top_speed);
        }
    }
    return 0;
}
