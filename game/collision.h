// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <numbers>

namespace tamo::qbbl {

// Bearings in radians; each is the double nearest its exact value.
inline constexpr double pi = std::numbers::pi;
inline constexpr double half_pi = pi / 2;
inline constexpr double three_half_pi = 3 * pi / 2;
inline constexpr double two_pi = 2 * pi;

// Bearing of the vector (dx, dy): radians clockwise from straight up, in [0, 2pi).
// The zero vector has bearing pi. The collisions do without it: it calls atan2, whose last
// bits differ between C libraries and CPUs.
[[nodiscard]] double GetAngle(double dx, double dy);

[[nodiscard]] double GetDistance(double dx, double dy);

} // namespace tamo::qbbl
