// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "contacts.h"
#include "statehash.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tamo::qbbl {

namespace {

// Plays a match frame by frame: each tick looks for the earliest contact in what is left of the
// frame, moves every disc up to it, changes the speeds of those involved and notes an event, then
// looks again from there. When no contact is left, or the bound is reached, the rest is flown and
// friction applied. Players and balls live in separate lists but share one running index, players
// first, which the search, the moves and the events all rely on. Presses act on a player directly,
// outside the tick, and the hash sums up the resulting state.
void CheckObstacles(std::size_t obstacles)
{
    if (obstacles < 2) {
        throw std::invalid_argument(
            "a match needs the two posts of the left goal as its first obstacles, got " +
            std::to_string(obstacles) + " obstacles");
    }
}

} // namespace

Game::Game(const ArenaSettings& settings, const std::vector<SpritePlayer>& players,
           const std::vector<SpriteBall>& balls, const std::vector<SpriteNonMoving>& obstacles)
    : m_players(players), m_balls(balls), m_obstacles(obstacles), m_settings(settings)
{
    // Has to come before the goal band is set below, which reads the first two obstacles without a
    // bounds check.
    CheckObstacles(obstacles.size());
    m_arena.width = m_settings.screen_width;
    m_arena.height = m_settings.screen_height;
    m_arena.friction = m_settings.friction;
    // The band runs between the centres of the two posts, so the first obstacle has to be the
    // upper one. It is copied here once and not derived again from the obstacles.
    m_arena.goal_top = m_obstacles[0].m_y;
    m_arena.goal_bottom = m_obstacles[1].m_y;
}

SpriteMoving& Game::Moving(std::size_t index)
{
    if (index < m_players.size()) {
        return m_players[index];
    }
    // With two players, index 3 is ball 1. The index must stay below MovingCount(), since nothing
    // checks it here.
    return m_balls[index - m_players.size()];
}

Disc Game::MovingDisc(std::size_t index) const
{
    if (index < m_players.size()) {
        return {DiscKind::player, index};
    }
    return {DiscKind::ball, index - m_players.size()};
}

// One outcome can give two events at the same moment, the wall first and then the goal, so a
// follower hears of the bounce before the score.
void Game::Record(Disc disc, const MoveOutcome& outcome, double at)
{
    if (outcome.wall_impulse > 0.0) {
        m_events.push_back({FrameEvent::Kind::wall, disc, disc, outcome.wall_impulse, at});
    }
    if (outcome.goal == Goal::red) {
        m_events.push_back({FrameEvent::Kind::goal_red, disc, disc, 0.0, at});
    } else if (outcome.goal == Goal::blue) {
        m_events.push_back({FrameEvent::Kind::goal_blue, disc, disc, 0.0, at});
    }
}

Game::NextContact Game::FindContact(double limit)
{
    NextContact next;
    // The limit doubles as the best time so far: each contact found lowers it, and later pairs are
    // asked only about the time before it, which lets ContactTime give up early.
    next.time = limit;
    // The second half of the test lets in a contact exactly at the limit, which a strict
    // comparison alone would drop. `never` fails both halves, as the limit is finite.
    const auto consider = [&next](double time, NextContact::Kind kind, std::size_t first,
                                  std::size_t second) {
        // On a tie the contact found first, in the order of the pairs below, comes first.
        if (time < next.time || (next.kind == NextContact::Kind::none && time == next.time)) {
            next.kind = kind;
            next.time = time;
            next.first = first;
            next.second = second;
        }
    };

    const std::size_t n = MovingCount();
    // Every pair once, the later sprite as the first party.
    for (std::size_t i = 0; i != n; ++i) {
        const SpriteMoving& a = Moving(i);
        for (std::size_t j = 0; j != i; ++j) {
            const SpriteMoving& b = Moving(j);
            // Offset and speed are both taken relative to the first disc, so the pair becomes one
            // point nearing a circle. Sizes are diameters: discs of 40 and 20 touch when their
            // centres are 30 apart.
            consider(ContactTime(b.m_x - a.m_x, b.m_y - a.m_y, b.m_dx - a.m_dx, b.m_dy - a.m_dy,
                                 (a.m_size + b.m_size) * 0.5, next.time),
                     NextContact::Kind::discs, i, j);
        }
    }
    for (std::size_t o = 0; o != m_obstacles.size(); ++o) {
        const SpriteNonMoving& obstacle = m_obstacles[o];
        for (std::size_t i = 0; i != n; ++i) {
            const SpriteMoving& a = Moving(i);
            // An obstacle stands still, so its speed relative to the disc is the disc's own speed
            // reversed.
            consider(ContactTime(obstacle.m_x - a.m_x, obstacle.m_y - a.m_y, -a.m_dx, -a.m_dy,
                                 (a.m_size + obstacle.m_size) * 0.5, next.time),
                     NextContact::Kind::obstacle, i, o);
        }
    }
    for (std::size_t i = 0; i != n; ++i) {
        const SpriteMoving& a = Moving(i);
        const WallBox box = a.Walls(m_arena);
        const double tx = WallTime(a.m_x, a.m_dx, box.x_min, box.x_max, next.time);
        const double ty = WallTime(a.m_y, a.m_dy, box.y_min, box.y_max, next.time);
        const double t = std::min(tx, ty);
        // The same tie rule as above, so a wall reached at the same moment as another disc or an
        // obstacle waits for the next search.
        if (t < next.time || (next.kind == NextContact::Kind::none && t == next.time)) {
            next.kind = NextContact::Kind::wall;
            next.time = t;
            next.first = i;
            next.second = i;
            // Exact comparison is sound, as t is a copy of one of the two. In a corner both can be
            // equal, and then both walls are handled in one contact.
            next.wall_x = tx == t;
            next.wall_y = ty == t;
        }
    }
    return next;
}

// PART is a fraction of a frame: at a speed of 8, a part of 0.25 moves a disc by 2 pixels. All
// discs move together, so their places always belong to the same moment.
void Game::Advance(double part)
{
    for (std::size_t i = 0; i != MovingCount(); ++i) {
        SpriteMoving& sprite = Moving(i);
        sprite.m_x += sprite.m_dx * part;
        sprite.m_y += sprite.m_dy * part;
    }
}

void Game::Resolve(const NextContact& contact, double at)
{
    SpriteMoving& first = Moving(contact.first);
    switch (contact.kind) {
    case NextContact::Kind::none:
        break;
    case NextContact::Kind::discs: {
        SpriteMoving& second = Moving(contact.second);
        // The direction runs from first to second, as Exchange expects, and is taken from the
        // places at the contact, so the discs must have been advanced to it already.
        const double closing =
            Exchange(first, second, DirectionOf(second.m_x - first.m_x, second.m_y - first.m_y));
        if (closing > 0.0) {
            m_events.push_back({FrameEvent::Kind::discs_met, MovingDisc(contact.first),
                                MovingDisc(contact.second), closing, at});
        }
        break;
    }
    case NextContact::Kind::obstacle: {
        const SpriteNonMoving& obstacle = m_obstacles[contact.second];
        // Here the direction runs the other way, from the obstacle to the disc, because Mirror
        // counts speed against it as incoming.
        const double change =
            Mirror(first, DirectionOf(first.m_x - obstacle.m_x, first.m_y - obstacle.m_y));
        if (change > 0.0) {
            m_events.push_back({FrameEvent::Kind::obstacle, MovingDisc(contact.first),
                                Disc{DiscKind::obstacle, contact.second}, change, at});
        }
        break;
    }
    case NextContact::Kind::wall: {
        // The disc is on the wall, up to rounding: put it there exactly, so that the bounce
        // sees it.
        const WallBox box = first.Walls(m_arena);
        // Picks the wall the disc is beyond, or else the one it is heading for. With walls at 10
        // and 90, a disc at 10.001 moving at -3 goes to 10, but one at 95 moving at -3 goes to 90.
        const auto onto = [](double& position, double speed, double low, double high) {
            position = position < low || (position <= high && speed < 0.0) ? low : high;
        };
        if (contact.wall_x) {
            onto(first.m_x, first.m_dx, box.x_min, box.x_max);
        }
        if (contact.wall_y) {
            onto(first.m_y, first.m_dy, box.y_min, box.y_max);
        }
        // The speed before the bounce is kept because the impulse is worked out from the speeds
        // before and after it.
        const double dx = first.m_dx;
        const double dy = first.m_dy;
        WallHits hits =
            BounceOffWalls(box, WallTest::reached, first.m_x, first.m_y, first.m_dx, first.m_dy);
        MoveOutcome outcome;
        outcome.wall_impulse = SpriteMoving::WallImpulse(dx, dy, first.m_dx, first.m_dy);
        // Indices from the player count on are balls, so a player that reaches the wall inside the
        // goal band never scores.
        if (contact.first >= m_players.size()) {
            // Only the side wall the ball came to scores, not one it merely lies against.
            hits.left = hits.left && contact.wall_x;
            hits.right = hits.right && contact.wall_x;
            outcome.goal = SpriteBall::CountGoal(m_arena, hits, first.m_y);
        }
        Record(MovingDisc(contact.first), outcome, at);
        break;
    }
    }
}

void Game::Tick()
{
    // Events describe one frame only, so those of the previous frame go before anything new is
    // recorded.
    m_events.clear();
    double now = 0.0;
    for (std::size_t contacts = 0; contacts != max_contacts; ++contacts) {
        // NOW is the part of the frame already played. Contacts after 0.25 and then another 0.5
        // leave 0.25 to search. Summed fractions can round to just above 1, hence the clamp
        // against a negative limit.
        const NextContact next = FindContact(std::max(0.0, 1.0 - now));
        if (next.kind == NextContact::Kind::none) {
            break;
        }
        Advance(next.time);
        now += next.time;
        // Speeds change only after all discs have been moved to the contact, and the next search
        // starts from the new speeds. The clamp keeps the event's time within the frame.
        Resolve(next, std::min(now, 1.0));
    }
    Advance(std::max(0.0, 1.0 - now));

    // The walls once more at the frame's end, for a disc that rounding left a hair beyond one
    // (or one the bound on contacts left flying); then the friction, once a frame.
    for (std::size_t i = 0; i != MovingCount(); ++i) {
        // Anything recorded here is stamped with the frame's end, so the events stay in order of
        // time. Friction follows, so every contact in the frame is worked out with speeds not yet
        // slowed.
        Record(MovingDisc(i), Moving(i).Step(m_arena, 0.0), 1.0);
        Moving(i).ApplyFriction(m_arena);
    }
}

// The events are left out, as the next tick clears them before it does anything else and nothing
// ahead depends on them.
std::uint64_t Game::Hash() const
{
    StateHash hash;
    const auto add_sprite = [&hash](const Sprite& sprite) {
        hash.Add(sprite.m_x);
        hash.Add(sprite.m_y);
        hash.Add(sprite.m_size);
    };
    const auto add_moving = [&hash, &add_sprite](const SpriteMoving& sprite) {
        add_sprite(sprite);
        hash.Add(sprite.m_dx);
        hash.Add(sprite.m_dy);
    };
    // The counts first, so that sprites never shift from one list into another unseen.
    hash.Add(static_cast<std::int64_t>(m_players.size()));
    hash.Add(static_cast<std::int64_t>(m_balls.size()));
    hash.Add(static_cast<std::int64_t>(m_obstacles.size()));
    for (const SpritePlayer& player : m_players) {
        add_moving(player);
        // Only players have a heading, so it is added here and not in the part shared with the
        // balls.
        hash.Add(player.m_heading);
    }
    for (const SpriteBall& ball : m_balls) {
        add_moving(ball);
    }
    for (const SpriteNonMoving& obstacle : m_obstacles) {
        // Obstacles never move, so place and size are all there is to add.
        add_sprite(obstacle);
    }
    hash.Add(m_arena.width);
    hash.Add(m_arena.height);
    hash.Add(m_arena.friction);
    hash.Add(m_arena.goal_top);
    hash.Add(m_arena.goal_bottom);
    hash.Add(m_arena.goals_right);
    hash.Add(m_arena.goals_left);
    return hash.Value();
}

void Game::Press(std::size_t player, Action action)
{
    // The checked access throws before anything has changed, so a bad index leaves the match as it
    // was.
    SpritePlayer& sprite = m_players.at(player);
    switch (action) {
    case Action::accelerate:
        sprite.Accelerate();
        break;
    case Action::turn:
        sprite.Turn();
        break;
    }
}

} // namespace tamo::qbbl
