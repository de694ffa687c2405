// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "walls.h"

#include <cmath>

namespace tamo::qbbl {

namespace {

// Moves a point back onto the box and turns its speed, one axis at a time through the caller's
// references; the axes are tested separately, so a corner can set two hits in one call.
bool Below(double value, double wall, WallTest test)
{
    return test == WallTest::beyond ? value < wall : value <= wall;
}

// One axis: the low wall, else the high one.
void BounceOnAxis(double low, double high, WallTest test, double& position, double& speed,
                  bool& met_low, bool& met_high)
{
    // The second test swaps its arguments to serve the high wall: with high and position both 100,
    // beyond asks 100 < 100 and leaves the point, while reached asks 100 <= 100 and turns it.
    if (Below(position, low, test)) {
        position = low;
        speed = std::abs(speed);
        met_low = true;
    } else if (Below(high, position, test)) {
        position = high;
        speed = -std::abs(speed);
        met_high = true;
    }
}

} // namespace

WallHits BounceOffWalls(const WallBox& box, WallTest test, double& x, double& y, double& dx,
                        double& dy)
{
    WallHits hits;
    BounceOnAxis(box.x_min, box.x_max, test, x, dx, hits.left, hits.right);
    BounceOnAxis(box.y_min, box.y_max, test, y, dy, hits.top, hits.bottom);
    return hits;
}

} // namespace tamo::qbbl
