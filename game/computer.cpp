// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer.h"

#include "collision.h"
#include "game.h"
#include "sprite.h"

#include <algorithm>
#include <cmath>

namespace tamo::qbbl {

namespace {

// How late a level sees the match (frames of 20 ms) and how far its aim wanders: across the
// goal mouth (pixels) and in the direction of a shot (radians), and how far off the ball's line
// its keeper stands (pixels), all as standard deviations. Hard sees at once and aims true.
struct Skill
{
    std::size_t delay;
    double aim_sd;
    double turn_sd;
    double keep_sd;
};

constexpr Skill SkillOf(Level level)
{
    switch (level) {
    case Level::easy:
        return {24, 40.0, 0.30, 30.0};
    case Level::normal:
        return {10, 40.0, 0.30, 30.0};
    case Level::hard:
        return {0, 0.0, 0.0, 0.0};
    }
    return {0, 0.0, 0.0, 0.0};
}

// The fastest a player goes, in pixels a frame. A hard knock sends the ball, and whoever it
// meets next, flying about the arena faster than anyone can follow, and a player can only
// stop or turn as soon as it sees where it is going: the later it sees the match, the more
// gently it must go to keep the ball and itself in hand.
constexpr double TopSpeed(std::size_t delay)
{
    constexpr double at_once = 1.5;
    // The delay, in frames, at which the top speed is halved.
    constexpr double halving_delay = 48.0;
    return at_once / (1.0 + static_cast<double>(delay) / halving_delay);
}

// How far a shot may point away from straight at the other wall, in radians.
constexpr double max_shot_angle = 1.5;
// How far ahead the computer follows the ball, in frames.
constexpr int horizon = 150;
// A push adds a pixel per frame, and a press needs a frame let go before it: half a pixel per
// frame, every frame, at most.
constexpr double acceleration = 0.5;

struct Vec
{
    double x = 0.0;
    double y = 0.0;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k)
{
    return {a.x * k, a.y * k};
}
double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
double Cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}
double Length(Vec a)
{
    return std::sqrt(Dot(a, a));
}
Vec Unit(Vec a)
{
    const double length = Length(a);
    return length > 1e-9 ? a * (1.0 / length) : Vec{0.0, 0.0};
}
Vec Rotate(Vec a, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
// The unit vector of a bearing: clockwise from straight up, y downwards.
Vec Heading(double bearing)
{
    return {std::sin(bearing), -std::cos(bearing)};
}

// The arena as the centre of a ball sees it.
struct Pitch
{
    double r = 16.0;
    double width = 640.0;
    double height = 400.0;
    double friction = 1.0;
    double band_top = 116.0; // the ball's centre between these two scores
    double band_bottom = 316.0;
    double post_r = 16.0;
    bool attack_right = true;
};

// What a ball leaving c with speed s is worth if nothing touches it: the goals it will go on
// to score, the nearer ones counting more, less the ones it will score against us.
double PathValue(const Pitch& pitch, Vec c, Vec s)
{
    const double speed = Length(s);
    if (speed < 0.2 || std::abs(s.x) < 1e-6) {
        return 0.0;
    }
    const Vec d = s * (1.0 / speed);
    const double range =
        pitch.friction < 1.0 ? speed * pitch.friction / (1.0 - pitch.friction) : 1e12;
    const double lx = pitch.width - 2.0 * pitch.r;
    const double ly = pitch.height - 2.0 * pitch.r;
    const double x0 = c.x - pitch.r;
    const double y0 = c.y - pitch.r;
    bool right = d.x > 0;
    double distance = right ? (lx - x0) / d.x : x0 / -d.x;
    const double leg = lx / std::abs(d.x);
    // Clear of the posts, the ball goes in; grazing one, it may or may not.
    const double clean_top = pitch.band_top + pitch.r + pitch.post_r;
    const double clean_bottom = pitch.band_bottom - pitch.r - pitch.post_r;
    double value = 0.0;
    double weight = 1.0;
    for (int hit = 0; hit != 4 && distance <= range; ++hit) {
        double y = std::fmod(y0 + d.y * distance, 2.0 * ly);
        if (y < 0) {
            y += 2.0 * ly;
        }
        if (y > ly) {
            y = 2.0 * ly - y;
        }
        y += pitch.r;
        const bool ours = right == pitch.attack_right;
        if (ours) {
            if (y > clean_top && y < clean_bottom) {
                value += weight;
            } else if (y > pitch.band_top && y < pitch.band_bottom) {
                value += 0.3 * weight;
            }
        } else if (y > pitch.band_top - 8.0 && y < pitch.band_bottom + 8.0) {
            value -= 1.2 * weight;
        }
        weight *= 0.7;
        distance += leg;
        right = !right;
    }
    return value;
}

// One frame of a ball's flight with nothing in its way but the walls.
void Fly(const Pitch& pitch, Vec& c, Vec& s)
{
    c = c + s;
    if (c.x < pitch.r) {
        c.x = pitch.r;
        s.x = std::abs(s.x);
    } else if (c.x > pitch.width - pitch.r) {
        c.x = pitch.width - pitch.r;
        s.x = -std::abs(s.x);
    }
    if (c.y < pitch.r) {
        c.y = pitch.r;
        s.y = std::abs(s.y);
    } else if (c.y > pitch.height - pitch.r) {
        c.y = pitch.height - pitch.r;
        s.y = -std::abs(s.y);
    }
    s = s * pitch.friction;
}

Computer::Disc Seen(const SpriteMoving& sprite)
{
    const double r = sprite.m_size * 0.5;
    return {sprite.m_x + r, sprite.m_y + r, sprite.m_dx, sprite.m_dy};
}

} // namespace

Computer::Computer(std::size_t player, Level level, std::uint64_t seed)
    : m_player(player), m_level(level), m_random(seed)
{
}

Hands Computer::Decide(const Game& game)
{
    Sight sight;
    const auto& players = game.GetPlayers();
    sight.other = Seen(players[1 - m_player]);
    for (const auto& ball : game.GetBalls()) {
        if (sight.n_balls == max_balls) {
            break;
        }
        sight.balls[sight.n_balls++] = Seen(ball);
    }
    m_newest = (m_newest + 1) % memory;
    m_seen[m_newest] = sight;
    ++m_frames_seen;

    const std::size_t delay = std::min({SkillOf(m_level).delay, m_frames_seen - 1, memory - 1});
    const Sight& old = m_seen[(m_newest + memory - delay) % memory];

    const Hands wanted = Steer(game, old);
    // A control let go for a frame before each press: never faster than a held key repeats.
    m_held.push = wanted.push && !m_held.push;
    m_held.turn = wanted.turn && !m_held.turn;
    return m_held;
}

Hands Computer::Steer(const Game& game, const Sight& sight)
{
    const Skill skill = SkillOf(m_level);
    if (m_frames_to_new_aim <= 0) {
        const auto draw = [this](double sd) {
            return sd > 0.0 ? std::normal_distribution<double>(0.0, sd)(m_random) : 0.0;
        };
        m_aim_offset = draw(skill.aim_sd);
        m_aim_turn = draw(skill.turn_sd);
        m_keep_offset = draw(skill.keep_sd);
        m_frames_to_new_aim = 50;
    }
    --m_frames_to_new_aim;

    const SpritePlayer& me = game.GetPlayers()[m_player];
    const double r = me.m_size * 0.5;
    const Vec p{me.m_x + r, me.m_y + r};
    const Vec v{me.m_dx, me.m_dy};
    const auto& obstacles = game.GetObstacles();
    const bool red = m_player == 0;

    Pitch pitch;
    pitch.r = game.GetBalls().front().m_size * 0.5;
    pitch.width = game.GetWidth();
    pitch.height = game.GetHeight();
    pitch.friction = game.GetArena().friction;
    pitch.band_top = obstacles[0].m_y + pitch.r;
    pitch.band_bottom = obstacles[1].m_y + pitch.r;
    pitch.post_r = obstacles[0].m_size * 0.5;
    pitch.attack_right = red;

    const std::size_t delay = std::min(skill.delay, m_frames_seen - 1);
    // Where the keeper stands: just off its own wall, in front of the goal.
    const double own_wall = red ? 0.0 : pitch.width;
    const double keeper_x = own_wall + (red ? 1.0 : -1.0) * (r + 2.0 * pitch.r + 2.0);
    const double middle = (pitch.band_top + pitch.band_bottom) * 0.5;
    const double lowest = pitch.band_top + pitch.post_r + r * 0.5;
    const double highest = pitch.band_bottom - pitch.post_r - r * 0.5;

    // The ball that comes to the goal first, and where it will cross the keeper's line.
    double soonest = 1e9;
    double cross_y = middle;
    Vec near_ball{};
    Vec near_speed{};
    double nearest = 1e9;
    for (std::size_t i = 0; i != sight.n_balls; ++i) {
        Vec c{sight.balls[i].x, sight.balls[i].y};
        Vec s{sight.balls[i].dx, sight.balls[i].dy};
        // Forward over the frames it has not seen yet, as if nothing touched the ball.
        for (std::size_t t = 0; t != delay; ++t) {
            Fly(pitch, c, s);
        }
        if (const double d = Length(c - p); d < nearest) {
            nearest = d;
            near_ball = c;
            near_speed = s;
        }
        for (int t = 0; t < horizon; ++t) {
            const double before = c.x - keeper_x;
            Fly(pitch, c, s);
            const double after = c.x - keeper_x;
            if (before * after <= 0.0 && (red ? s.x < 0.0 : s.x > 0.0)) {
                if (t < soonest) {
                    soonest = t;
                    cross_y = c.y;
                }
                break;
            }
        }
    }

    Vec target{keeper_x, std::clamp(cross_y + m_keep_offset, lowest, highest)};
    if (soonest > horizon) {
        // Nothing on its way: wait level with the nearest ball.
        target.y = std::clamp(near_ball.y, lowest, highest);
    }
    const Vec to_post = target - p;
    const double top_speed = TopSpeed(skill.delay);
    Vec wanted_speed = Length(to_post) < 2.0
                           ? Vec{0.0, 0.0}
                           : Unit(to_post) * std::min(6.0, 0.12 * Length(to_post) + 0.3);

    // Take the nearest ball to the other goal and press it in, when the keeper is between it
    // and its own goal and that goal can wait.
    const double forward = red ? 1.0 : -1.0;
    const bool goal_side = (near_ball.x - p.x) * forward > -r;
    const double back_home = Length(to_post) / 4.0 + 10.0;
    // A ball on its way into our goal is the keeper's to meet where it stands: going out to it
    // from the side only knocks it in.
    const bool threat = soonest <= horizon && cross_y > pitch.band_top - 8.0 - r &&
                        cross_y < pitch.band_bottom + 8.0 + r;
    // Beyond the middle the ball is the other keeper's to meet: chasing it there only knocks
    // it about and leaves our goal open.
    const double middle_x = std::abs(own_wall - 0.55 * pitch.width);
    bool own_half = std::abs(near_ball.x - own_wall) < 0.55 * pitch.width;
    if (!own_half && pitch.friction < 1.0) {
        // Unless it comes to rest there first: nobody else is going to play it.
        const double far_wall = red ? pitch.width - pitch.r : pitch.r;
        const bool coming = near_speed.x * forward < 0.0;
        const double to_middle =
            coming ? std::abs(near_ball.x - middle_x)
                   : std::abs(far_wall - near_ball.x) + std::abs(far_wall - middle_x);
        const double reach = std::abs(near_speed.x) * pitch.friction / (1.0 - pitch.friction);
        own_half = reach < to_middle;
    }
    if (own_half && (soonest > back_home || (goal_side && !threat))) {
        const Vec c = near_ball;
        const Vec s = near_speed;
        // The point of the goal mouth to aim at: the one from which the ball, once in, comes
        // back to our side clear of our own goal.
        double aim_y = middle;
        double best_value = -1e9;
        const double clean_top = pitch.band_top + pitch.r + pitch.post_r;
        const double clean_bottom = pitch.band_bottom - pitch.r - pitch.post_r;
        constexpr int aims = 9;
        for (int k = 0; k != aims; ++k) {
            const double y = clean_top + 4.0 + (clean_bottom - clean_top - 8.0) * k / (aims - 1);
            const Vec out = Unit(Vec{red ? pitch.width : 0.0, y} - c) * (Length(s) + 2.0);
            const double value = PathValue(pitch, c, out);
            if (value > best_value + 1e-9) {
                best_value = value;
                aim_y = y;
            }
        }
        const Vec goal{red ? pitch.width : 0.0, aim_y + m_aim_offset};
        // However far its aim wanders, a player never means to play the ball back home.
        const Vec aimed = Rotate(Unit(goal - c), m_aim_turn);
        const double off_forward =
            std::clamp(std::atan2(aimed.y, aimed.x * forward), -max_shot_angle, max_shot_angle);
        const Vec shot{forward * std::cos(off_forward), std::sin(off_forward)};
        const Vec rel = p - c;
        const double along = Dot(rel, shot);
        const double across = Cross(shot, rel);
        if (along < -r && std::abs(across) < 0.7 * -along + 6.0) {
            // Behind the ball, in line with the goal: go with it and press it on.
            wanted_speed = s + Unit(c - p) * 2.5;
        } else {
            Vec way = c - shot * (2.0 * r + 6.0);
            // Round the ball, not through it, on the side the player is already on. A ball at
            // rest needs only a pixel to spare, a moving one more, as it comes on while the
            // player passes. With a wide berth for every ball, the end of the way itself, just
            // behind a ball at rest, lay in the berth, and the player went round it for good.
            const Vec to = way - p;
            const double t = std::clamp(Dot(c - p, to) / std::max(Dot(to, to), 1e-9), 0.0, 1.0);
            const double berth = std::min(9.0, 1.0 + 2.0 * Length(s));
            if (Length(p + to * t - c) < r + pitch.r + berth) {
                const Vec side{-shot.y, shot.x};
                way = c + side * (across >= 0 ? 2.5 * r : -2.5 * r) - shot * r;
            }
            const double distance = Length(way - p);
            wanted_speed = s + Unit(way - p) * std::min(6.0, 0.12 * distance + 0.5);
        }
    }

    // Faster than this, the player can neither stop nor turn in time.
    if (Length(wanted_speed) > top_speed) {
        wanted_speed = Unit(wanted_speed) * top_speed;
    }

    Hands hands;
    const Vec error = wanted_speed - v;
    const double error_length = Length(error);
    if (error_length < 0.6) {
        return hands;
    }
    const double want = GetAngle(error.x, error.y);
    const double off = std::remainder(want - me.GetBearing(), two_pi); // clockwise positive
    const double along_facing = Dot(error, Heading(me.GetBearing()));
    hands.push = std::abs(off) < 0.55 && along_facing > 0.5;
    // Turning goes clockwise only: a small miss the other way is better pushed through.
    hands.turn = off > 0.16 || off < -0.55;
    return hands;
}

} // namespace tamo::qbbl
