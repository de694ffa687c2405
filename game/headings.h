// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace tamo::qbbl {

// A player faces one of twenty directions, 18 degrees apart, counted clockwise from straight
// up. Their unit vectors are written out here, each the double nearest the true value, rather
// than computed with sin and cos, whose last bits differ between C libraries and CPUs: a match
// must give the same bits on every machine.
inline constexpr std::size_t heading_count = 20;

// A direction on the screen: x to the right, y downwards.
struct HeadingVector
{
    double x;
    double y;
};

namespace headings_detail {
// sin and cos of 18, 36, 54 and 72 degrees, correctly rounded.
inline constexpr double s18 = 0.30901699437494745;
inline constexpr double s36 = 0.5877852522924731;
inline constexpr double s54 = 0.8090169943749475;
inline constexpr double s72 = 0.9510565162951535;
} // namespace headings_detail

inline constexpr std::array<HeadingVector, heading_count> heading_vectors = [] {
    using namespace headings_detail;
    return std::array<HeadingVector, heading_count>{{
        {0.0, -1.0}, {s18, -s72},  {s36, -s54},  {s54, -s36},  {s72, -s18},
        {1.0, 0.0},  {s72, s18},   {s54, s36},   {s36, s54},   {s18, s72},
        {0.0, 1.0},  {-s18, s72},  {-s36, s54},  {-s54, s36},  {-s72, s18},
        {-1.0, 0.0}, {-s72, -s18}, {-s54, -s36}, {-s36, -s54}, {-s18, -s72},
    }};
}();

// The unit vector of heading STEP (any integer; taken modulo twenty).
[[nodiscard]] constexpr HeadingVector HeadingUnit(long long step)
{
    const long long n = static_cast<long long>(heading_count);
    return heading_vectors[static_cast<std::size_t>(((step % n) + n) % n)];
}

} // namespace tamo::qbbl
