// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchstats.h"

#include "game.h"
#include "statehash.h"

namespace tamo::qbbl {

namespace {

// Turns the events of each frame into goals, own goals, shots and possession for the two sides.
// Record is called once after each Tick: it first runs through the events, where Touch notes who
// last touched a ball and Goal credits the scoring side, then looks at where each ball now heads.
// Each ball's BallTrack carries the last touch and the counted shot from frame to frame, so
// skipping a frame or recording one twice would change the figures.
constexpr std::size_t red_side = 0;
constexpr std::size_t blue_side = 1;
constexpr std::int64_t whole = 100;

// Whether the ball, left alone, goes straight into the mouth SIDE attacks: red's in the right
// wall, blue's in the left. The friction takes the same share of both components each frame,
// so the path stays straight and the ball covers at most its speed / (1 - friction).
bool HeadsForMouth(const SpriteBall& ball, const Arena& arena, std::size_t side)
{
    // A ball's m_x is its left edge, so at the right wall it stands one ball size short of the
    // width.
    const double x_max = arena.width - ball.m_size;
    const double towards = side == red_side ? ball.m_dx : -ball.m_dx;
    const double distance = side == red_side ? x_max - ball.m_x : ball.m_x;
    // Also keeps a zero speed out of the division below.
    if (!(towards > 0.0)) {
        return false;
    }
    // With friction 0.99 and speed 2 the ball covers less than 200: a distance of 150 passes (2 >
    // 1.5) and 250 fails (2 < 2.5). Without friction it never slows, so the test is skipped.
    if (arena.friction < 1.0 && !(towards > distance * (1.0 - arena.friction))) {
        return false;
    }
    // The goal counts the ball's top edge where it reaches the wall.
    const double y = ball.m_y + ball.m_dy * (distance / towards);
    return arena.goal_top < y && y < arena.goal_bottom;
}

} // namespace

MatchStats::MatchStats(std::size_t balls) : m_balls(balls) {}

void MatchStats::Touch(std::size_t ball, std::size_t player)
{
    BallTrack& track = m_balls[ball];
    const auto toucher = player < sides ? static_cast<std::int32_t>(player) : nobody;
    // A new toucher starts a new run, so the same ball can count as a shot for each side in turn.
    if (track.last_touch != toucher) {
        track.shot_counted = false;
    }
    track.last_touch = toucher;
    track.touched_this_frame = true;
}

void MatchStats::Goal(std::size_t ball, std::size_t scoring_side)
{
    ++m_players[scoring_side].goals;
    BallTrack& track = m_balls[ball];
    if (track.last_touch == nobody) {
        return;
    }
    const auto toucher = static_cast<std::size_t>(track.last_touch);
    if (toucher != scoring_side) {
        ++m_players[toucher].own_goals;
    } else if (!track.shot_counted) {
        ++m_players[toucher].shots;
        // Keeps Record from counting the same run again in this frame, after the events.
        track.shot_counted = true;
    }
}

void MatchStats::Record(const Game& game)
{
    ++m_frames;
    for (BallTrack& track : m_balls) {
        track.touched_this_frame = false;
    }
    for (const FrameEvent& event : game.GetEvents()) {
        switch (event.kind) {
        case FrameEvent::Kind::discs_met:
            if (event.first.kind == DiscKind::ball && event.second.kind == DiscKind::player) {
                Touch(event.first.index, event.second.index);
            } else if (event.first.kind == DiscKind::player &&
                       event.second.kind == DiscKind::ball) {
                Touch(event.second.index, event.first.index);
            }
            break;
        case FrameEvent::Kind::goal_red:
            Goal(event.first.index, red_side);
            break;
        case FrameEvent::Kind::goal_blue:
            Goal(event.first.index, blue_side);
            break;
        case FrameEvent::Kind::wall:
        case FrameEvent::Kind::obstacle:
            break;
        }
    }
    const std::vector<SpriteBall>& balls = game.GetBalls();
    for (std::size_t i = 0; i != m_balls.size() && i != balls.size(); ++i) {
        BallTrack& track = m_balls[i];
        if (track.last_touch == nobody) {
            continue;
        }
        const auto side = static_cast<std::size_t>(track.last_touch);
        PlayerStats& player = m_players[side];
        // Two balls last touched by the same side add two frames at once.
        ++player.possession_frames;
        if (!HeadsForMouth(balls[i], game.GetArena(), side)) {
            // Once the ball is off the line, the same player's next touch can count as a new shot.
            track.shot_counted = false;
        } else if (track.touched_this_frame && !track.shot_counted) {
            ++player.shots;
            track.shot_counted = true;
        }
    }
}

int MatchStats::PossessionPercent(std::size_t side) const
{
    const std::int64_t red = m_players[red_side].possession_frames;
    const std::int64_t total = red + m_players[blue_side].possession_frames;
    if (total == 0) {
        return 0;
    }
    // Rounded to the nearest; blue takes the rest, so the two always make a whole.
    const auto red_percent = static_cast<int>((2 * whole * red + total) / (2 * total));
    // Red 1 and blue 2 give (200 + 3) / 6 = 33 for red, and so 67 for blue.
    return side == red_side ? red_percent : static_cast<int>(whole) - red_percent;
}

void MatchStats::AddTo(StateHash& hash) const
{
    hash.Add(m_frames);
    for (const PlayerStats& player : m_players) {
        hash.Add(player.goals);
        hash.Add(player.own_goals);
        hash.Add(player.shots);
        hash.Add(player.possession_frames);
    }
    hash.Add(static_cast<std::int64_t>(m_balls.size()));
    // touched_this_frame is left out because Record clears it before use.
    for (const BallTrack& track : m_balls) {
        hash.Add(track.last_touch);
        hash.Add(static_cast<std::int32_t>(track.shot_counted));
    }
}

} // namespace tamo::qbbl
