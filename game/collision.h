// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

inline constexpr double pi = 3.141592653589793;
inline constexpr double half_pi = 1.5707963267948966;
inline constexpr double three_half_pi = 4.71238898038469;
inline constexpr double two_pi = 6.283185307179586;

// Bearing of the vector (dx, dy): radians clockwise from straight up, in [0, 2pi).
// The zero vector has bearing pi. The collisions do without it: it calls atan2, whose last
// bits differ between C libraries and CPUs.
[[nodiscard]] double GetAngle(double dx, double dy);

[[nodiscard]] double GetDistance(double dx, double dy);

} // namespace tamo::qbbl
