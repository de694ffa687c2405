// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// The box a disc's reference point may take: its top-left corner from 0 to the arena's size
// less the disc's, or its centre from the radius to the size less the radius.
struct WallBox
{
    double x_min;
    double y_min;
    double x_max;
    double y_max;
};

// When a point counts as having met a wall.
enum class WallTest
{
    beyond,  // strictly beyond it: a point exactly on a wall is left alone
    reached, // on it or beyond: for a contact found at the moment it happens
};

// The walls a bounce met; left and right never both, nor top and bottom.
struct WallHits
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;

    [[nodiscard]] bool Any() const { return left || right || top || bottom; }
};

// The one wall bounce of the match and of every look ahead: a point that met a wall is put on
// it and its speed across that wall turned inwards. Absolute values rather than negation: a
// disc beyond a wall and already heading back keeps heading back. Each axis meets its low wall
// first, so in a box narrower than nothing the low wall wins.
WallHits BounceOffWalls(const WallBox& box, WallTest test, double& x, double& y, double& dx,
                        double& dy);

} // namespace tamo::qbbl
