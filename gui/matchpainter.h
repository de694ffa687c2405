// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <cstdint>
#include <vector>

class QPainter;

namespace tamo::qbbl {

class Game;
struct Sprite;
struct SpritePlayer;

// Paints a match's sprites: players, then balls, then obstacles, each later one over the
// earlier ones, every player with a heading line in the painter's pen. The disc images are
// made the first time a size and colour is painted at a device pixel ratio and kept, so a
// frame only copies them.
class MatchPainter
{
public:
    void Paint(QPainter& painter, const Game& game);
    void PaintDisc(QPainter& painter, const Sprite& sprite);
    void PaintPlayer(QPainter& painter, const SpritePlayer& player);

    // The image a sprite's disc is painted from at the given device pixel ratio: at ratio 1 a
    // size × size image, above it one made at that many more pixels (a 32-pixel image blown up
    // to 64 device pixels would show its pixels as 2 × 2 blocks).
    [[nodiscard]] const QPixmap& Disc(const Sprite& sprite, qreal ratio);

private:
    struct Entry
    {
        std::int32_t size;
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
        qreal ratio;
        QPixmap pixmap;
    };
    // A match has four colours and one size: a short list beats any map.
    std::vector<Entry> m_discs;
};

} // namespace tamo::qbbl
