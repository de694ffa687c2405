// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer.h"

#include "computer/keeper.h"
#include "computer/pitch.h"
#include "computer/skill.h"
#include "computer/steering.h"
#include "computer/striker.h"
#include "computer/vector.h"
#include "game.h"
#include "sprite.h"

#include <algorithm>
#include <array>
#include <span>

namespace tamo::qbbl {

namespace {

// How often the aim's wander is drawn afresh, in frames: a player's aim drifts, it does not
// jitter.
constexpr int frames_per_aim = 50;

// A draw of mean 0 and standard deviation 1, near enough to normal for an aim's wander: the
// sum of twelve uniform draws in [0, 1), less six. std::normal_distribution takes a logarithm,
// whose last bits differ between C libraries, and a duel must give the same bits everywhere.
double Wander(std::mt19937_64& random)
{
    constexpr int uniform_draws = 12;
    // A draw's top 53 bits, as a fraction.
    constexpr unsigned spare_bits = 64 - 53;
    constexpr double fraction_of_53_bits = 0x1p-53;
    double sum = 0.0;
    for (int i = 0; i != uniform_draws; ++i) {
        sum += static_cast<double>(random() >> spare_bits) * fraction_of_53_bits;
    }
    return sum - uniform_draws / 2.0;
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

    const std::size_t delay =
        std::min({computer::SkillOf(m_level).delay, m_frames_seen - 1, memory - 1});
    const Sight& old = m_seen[(m_newest + memory - delay) % memory];

    const Hands wanted = Steer(game, old);
    // A control let go for a frame before each press: never faster than a held key repeats.
    m_held.push = wanted.push && !m_held.push;
    m_held.turn = wanted.turn && !m_held.turn;
    return m_held;
}

void Computer::DrawAim()
{
    const computer::Skill& skill = computer::SkillOf(m_level);
    const auto draw = [this](double sd) { return sd > 0.0 ? sd * Wander(m_random) : 0.0; };
    m_aim_offset = draw(skill.aim_across_sd);
    m_aim_turn = draw(skill.shot_turn_sd);
    m_keep_offset = draw(skill.keeper_offset_sd);
}

Hands Computer::Steer(const Game& game, const Sight& sight)
{
    using namespace computer;
    if (m_frames_to_new_aim <= 0) {
        DrawAim();
        m_frames_to_new_aim = frames_per_aim;
    }
    --m_frames_to_new_aim;

    const Skill& skill = SkillOf(m_level);
    const SpritePlayer& me = game.GetPlayers()[m_player];
    const Pitch pitch = MakePitch(game, m_player);
    const Vec p{me.m_x + pitch.player_r, me.m_y + pitch.player_r};
    const Vec v{me.m_dx, me.m_dy};

    // Keeper first: where the balls go, and its place in goal.
    const BallWatch watch = WatchBalls(pitch, sight, std::min(skill.delay, m_frames_seen - 1), p);
    const Keeping keeping = Keep(pitch, watch, m_keep_offset, p);
    Vec wanted = keeping.speed;
    // Then the nearest ball, pressed into the other goal, when the keeper may leave its place.
    if (GoesForBall(pitch, watch, keeping.distance, p)) {
        const Vec other{sight.other.x, sight.other.y};
        // What may pin the ball: the other player and the other balls.
        std::array<Vec, 1 + max_balls> others{other};
        std::size_t n_others = 1;
        for (std::size_t i = 0; i != sight.n_balls; ++i) {
            if (i != watch.nearest_index) {
                others[n_others++] = {sight.balls[i].x, sight.balls[i].y};
            }
        }
        const Vec shot = Unpinned(pitch, watch.nearest, watch.nearest_speed,
                                  ShotDirection(pitch, watch.nearest, watch.nearest_speed, other,
                                                {m_aim_offset, m_aim_turn}),
                                  std::span<const Vec>(others.data(), n_others));
        wanted = Strike(pitch, watch.nearest, watch.nearest_speed, shot, p);
    }
    return SteerTowards(LimitSpeed(wanted, TopSpeed(skill.delay)), v, me.GetHeading());
}

} // namespace tamo::qbbl
