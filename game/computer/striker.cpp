// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/striker.h"

#include "computer/flight.h"

#include <algorithm>
#include <cmath>

namespace tamo::qbbl::computer {

namespace {

// The frames the keeper reckons it needs to get back to its place: one for every so many
// pixels of the way, and some to spare.
constexpr double pixels_a_frame_home = 4.0;
constexpr double frames_to_spare = 10.0;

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
    if (!own_half && pitch.friction < 1.0) {
        // Unless it comes to rest there first: nobody else is going to play it.
        const double far_wall = pitch.attack_right ? pitch.width - pitch.ball_r : pitch.ball_r;
        const bool coming = speed.x * pitch.forward < 0.0;
        const double to_middle = coming
                                     ? std::abs(ball.x - middle_x)
                                     : std::abs(far_wall - ball.x) + std::abs(far_wall - middle_x);
        const double reach = std::abs(speed.x) * pitch.friction / (1.0 - pitch.friction);
        own_half = reach < to_middle;
    }
    return own_half && (watch.soonest > back_home || (goal_side && !threat));
}

Vec ShotDirection(const Pitch& pitch, Vec ball, Vec speed, AimWander wander)
{
    // The point of the goal mouth to aim at: the one from which the ball, once in, comes back
    // to our side clear of our own goal.
    double aim_y = pitch.middle_y;
    double best_value = -1e9;
    for (int k = 0; k != aim_points; ++k) {
        const double y =
            pitch.clean_top + aim_inset +
            (pitch.clean_bottom - pitch.clean_top - 2.0 * aim_inset) * k / (aim_points - 1);
        const Vec out = Unit(Vec{pitch.other_wall_x, y} - ball) * (Length(speed) + shot_speed_gain);
        const double value = PathValue(pitch, ball, out);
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

} // namespace tamo::qbbl::computer
