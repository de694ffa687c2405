// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/striker.h"

#include "computer/flight.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tamo::qbbl::computer {

namespace {

// The frames the keeper reckons it needs to get back to its place: one for every so many
// pixels of the way, and some to spare.
constexpr double pixels_a_frame_home = 4.0;
constexpr double frames_to_spare = 10.0;
// With no friction, a ball beyond the middle that will not be back in its own half within this
// many frames (12 s) is played where it is rather than waited for. Sooner, the computer chased
// balls that were on their way back anyway and left its goal open: with 150 frames Easy put
// 193 balls into its own goal in 100 matches of 3 minutes against idle, with 600 frames 22.
constexpr double frames_worth_waiting = 600.0;

// The points of the goal mouth weighed for a shot, evenly spaced between the posts, the
// outermost this many pixels inside where a ball clears them.
constexpr int aim_points = 9;
constexpr double aim_inset = 4.0;
// A shot is weighed as leaving this much faster than the ball comes.
constexpr double shot_speed_gain = 2.0;
// An aim point must be worth this much more than the best so far to replace it.
constexpr double better_by = 1e-9;
// A shot points at most 1.5 radians away from straight at the other wall: the cosine and
// sine of that, each the double nearest the true value.
constexpr double cos_widest_shot = 0.0707372016677029;
constexpr double sin_widest_shot = 0.9974949866040544;

// Behind the ball, within a cone round the shot's line (widening this many pixels across for
// every pixel behind, from a width at the ball), the player presses the ball on, coming at it
// this much faster than it goes.
constexpr double cone_slope = 0.7;
constexpr double cone_width = 6.0;
constexpr double press_speed = 2.5;
// Elsewhere it goes to a place behind the ball on the shot's line, this many pixels clear of
// it, ...
constexpr double behind_gap = 6.0;
// ... round the ball when its straight way would pass within the berth of it: a pixel to
// spare for a ball at rest, two more for every pixel a frame the ball goes, at most nine. A
// moving ball comes on while the player passes it; a wide berth for a ball at rest would take
// in the place behind it too, and the player would go round it for good.
constexpr double least_berth = 1.0;
constexpr double berth_per_speed = 2.0;
constexpr double most_berth = 9.0;
// The way round passes the ball's side this many player radii off the shot's line, and one
// radius behind its centre.
constexpr double round_side = 2.5;
// It goes the faster the further away it is, as the keeper does.
constexpr double speed_per_pixel = 0.12;
constexpr double least_speed = 0.5;
constexpr double most_speed = 6.0;
constexpr double shortest_way = 1e-9;

// A ball slower than this (pixels a frame) with the other player against its far side is
// pinned: pressed straight on, it only squeezes between the two players, who bounce off it in
// turn while it stays where it is.
constexpr double pinned_speed = 0.3;
// The other player is against it when its rim is this near the ball's and it lies within
// 45 degrees of the shot's line beyond the ball.
constexpr double pin_gap = 8.0;
constexpr double cos_pin_cone = 0.7071067811865476;
// A pinned ball is played from the side instead: its shot turned by 45 degrees (tangent 1),
// towards the side with more room.
constexpr double pin_turn = 1.0;

// A shot straight into the other player is worth this goal less.
constexpr double blocked_worth = 0.8;

// A turned by the angle whose tangent is TANGENT (clockwise positive).
Vec Turn(Vec a, double tangent)
{
    const Vec by = Unit(Vec{1.0, tangent});
    return {a.x * by.x - a.y * by.y, a.x * by.y + a.y * by.x};
}

} // namespace

bool GoesForBall(const Pitch& pitch, const BallWatch& watch, double keeper_distance, Vec player)
{
    const double r = pitch.player_r;
    const Vec ball = watch.nearest;
    const Vec speed = watch.nearest_speed;
    const bool goal_side = (ball.x - player.x) * pitch.forward > -r;
    const double back_home = keeper_distance / pixels_a_frame_home + frames_to_spare;
    // A ball on its way into our goal is the keeper's to meet where it stands: going out to it
    // from the side only knocks it in.
    const bool threat = watch.Coming() && watch.cross_y > pitch.band_top - goal_mouth_margin - r &&
                        watch.cross_y < pitch.band_bottom + goal_mouth_margin + r;
    // Beyond the middle the ball is the other keeper's to meet: chasing it there only knocks
    // it about and leaves our goal open.
    const double middle_x = std::abs(pitch.own_wall_x - pitch.own_half);
    bool own_half = std::abs(ball.x - pitch.own_wall_x) < pitch.own_half;
    if (!own_half) {
        // Unless it comes to rest there first, or crawls so slowly that it will not be back
        // for a long while: nobody else is going to play it. With no friction a ball knocked
        // square by the other player can lie beyond the middle for the rest of the match.
        const double far_wall = pitch.attack_right ? pitch.width - pitch.ball_r : pitch.ball_r;
        const bool coming = speed.x * pitch.forward < 0.0;
        const double to_middle = coming
                                     ? std::abs(ball.x - middle_x)
                                     : std::abs(far_wall - ball.x) + std::abs(far_wall - middle_x);
        const double reach = pitch.friction < 1.0
                                 ? std::abs(speed.x) * pitch.friction / (1.0 - pitch.friction)
                                 : std::abs(speed.x) * frames_worth_waiting;
        own_half = reach < to_middle;
    }
    return own_half && (watch.soonest > back_home || (goal_side && !threat));
}

Vec ShotDirection(const Pitch& pitch, Vec ball, Vec speed, Vec other, AimWander wander)
{
    // The point of the goal mouth to aim at: the one from which the ball, once in, comes back
    // to our side clear of our own goal, and which the other player does not stand in the way
    // of. With no friction a ball played into a player at rest stops dead against it.
    double aim_y = pitch.middle_y;
    double best_value = -1e9;
    const double blocking = pitch.player_r + pitch.ball_r;
    for (int k = 0; k != aim_points; ++k) {
        const double y =
            pitch.clean_top + aim_inset +
            (pitch.clean_bottom - pitch.clean_top - 2.0 * aim_inset) * k / (aim_points - 1);
        const Vec line = Unit(Vec{pitch.other_wall_x, y} - ball);
        const Vec out = line * (Length(speed) + shot_speed_gain);
        const Vec to_other = other - ball;
        const bool blocked =
            Dot(to_other, line) > 0.0 && std::abs(Cross(line, to_other)) < blocking;
        const double value = PathValue(pitch, ball, out) - (blocked ? blocked_worth : 0.0);
        if (value > best_value + better_by) {
            best_value = value;
            aim_y = y;
        }
    }
    const Vec goal{pitch.other_wall_x, aim_y + wander.across};
    // However far its aim wanders, a player never means to play the ball back home.
    const Vec aimed = Turn(Unit(goal - ball), wander.turn);
    if (aimed.x * pitch.forward >= cos_widest_shot) {
        return aimed;
    }
    return {pitch.forward * cos_widest_shot,
            std::signbit(aimed.y) ? -sin_widest_shot : sin_widest_shot};
}

Vec Strike(const Pitch& pitch, Vec ball, Vec speed, Vec shot, Vec player)
{
    const double r = pitch.player_r;
    const Vec rel = player - ball;
    const double along = Dot(rel, shot);
    const double across = Cross(shot, rel);
    if (along < -r && std::abs(across) < cone_slope * -along + cone_width) {
        // Behind the ball, in line with the goal: go with it and press it on.
        return speed + Unit(ball - player) * press_speed;
    }
    Vec way = ball - shot * (2.0 * r + behind_gap);
    // Round the ball, not through it, on the side the player is already on.
    const Vec to = way - player;
    const double t =
        std::clamp(Dot(ball - player, to) / std::max(Dot(to, to), shortest_way), 0.0, 1.0);
    const double berth = std::min(most_berth, least_berth + berth_per_speed * Length(speed));
    if (Length(player + to * t - ball) < r + pitch.ball_r + berth) {
        const Vec side{-shot.y, shot.x};
        way = ball + side * (across >= 0 ? round_side * r : -round_side * r) - shot * r;
    }
    const double distance = Length(way - player);
    return speed +
           Unit(way - player) * std::min(most_speed, speed_per_pixel * distance + least_speed);
}

Vec Unpinned(const Pitch& pitch, Vec ball, Vec speed, Vec shot, std::span<const Vec> others)
{
    const double reach = std::max(pitch.player_r, pitch.ball_r) + pitch.ball_r + pin_gap;
    const auto against = [&](Vec other) {
        const Vec to_other = other - ball;
        return Length(to_other) < reach && Dot(to_other, shot) > cos_pin_cone * Length(to_other);
    };
    const bool pinned =
        Length(speed) < pinned_speed && std::any_of(others.begin(), others.end(), against);
    if (!pinned) {
        return shot;
    }
    const Vec clockwise = Turn(shot, pin_turn);
    const Vec anticlockwise = Turn(shot, -pin_turn);
    // Towards the side with more room, so that the ball gets away from both players rather than
    // against a wall; downwards when both sides have as much.
    const bool room_below = pitch.height - ball.y >= ball.y;
    const bool clockwise_goes_down = clockwise.y > anticlockwise.y;
    const Vec turned = room_below == clockwise_goes_down ? clockwise : anticlockwise;
    // Still never back home: a shot turned past the widest keeps to it.
    if (turned.x * pitch.forward >= cos_widest_shot) {
        return turned;
    }
    return {pitch.forward * cos_widest_shot,
            std::signbit(turned.y) ? -sin_widest_shot : sin_widest_shot};
}

} // namespace tamo::qbbl::computer
