// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace tamo::qbbl::computer {

// A point or a speed on the screen, as the computer reckons: x to the right, y downwards.
struct Vec
{
    double x = 0.0;
    double y = 0.0;
};

inline Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double k)
{
    return {a.x * k, a.y * k};
}
inline double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
// Positive when B lies clockwise of A on the screen (y downwards).
inline double Cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}
inline double Length(Vec a)
{
    return std::sqrt(Dot(a, a));
}
// A's direction; no direction at all for a vector too short to have one.
inline Vec Unit(Vec a)
{
    constexpr double shortest = 1e-9;
    const double length = Length(a);
    return length > shortest ? a * (1.0 / length) : Vec{0.0, 0.0};
}

} // namespace tamo::qbbl::computer
