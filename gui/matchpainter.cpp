// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchpainter.h"

#include "discpixmap.h"
#include "game.h"
#include "headings.h"
#include "sprite.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace tamo::qbbl {

// Draws each sprite from a cached disc image, found by a linear search on size, colour and pixel
// ratio and made when the search fails. Paint goes through PaintPlayer and PaintDisc, which both
// end up here. The returned reference points into m_discs, and adding an entry may move the
// others, so use it before asking for another disc.
const QPixmap& MatchPainter::Disc(const Sprite& sprite, qreal ratio)
{
    for (const Entry& entry : m_discs) {
        if (entry.size == sprite.m_size && entry.red == sprite.m_red &&
            entry.green == sprite.m_green && entry.blue == sprite.m_blue && entry.ratio == ratio) {
            return entry.pixmap;
        }
    }
    const QPixmap pixmap = ratio == 1.0
                               ? CreateDiscPixmap(sprite.m_size, sprite.m_size, sprite.m_red,
                                                  sprite.m_green, sprite.m_blue)
                               : CreateDiscPixmapAtRatio(sprite.m_size, sprite.m_red,
                                                         sprite.m_green, sprite.m_blue, ratio);
    m_discs.push_back(
        Entry{sprite.m_size, sprite.m_red, sprite.m_green, sprite.m_blue, ratio, pixmap});
    return m_discs.back().pixmap;
}

// The target rectangle is in the painter's own units, so an image made at ratio 2 still covers
// size × size. The ratio is read from the device at each call, so a painter on another screen gets
// a matching image.
void MatchPainter::PaintDisc(QPainter& painter, const Sprite& sprite)
{
    // Truncated toward zero, not rounded.
    painter.drawPixmap(QRect(static_cast<int>(sprite.m_x), static_cast<int>(sprite.m_y),
                             sprite.m_size, sprite.m_size),
                       Disc(sprite, painter.device()->devicePixelRatio()));
}

void MatchPainter::PaintPlayer(QPainter& painter, const SpritePlayer& player)
{
    // The disc goes first, or it would cover the heading line.
    PaintDisc(painter, player);
    const double r = player.m_size * 0.5;
    // m_x and m_y are the top left corner: at m_x 10 and size 32, r is 16 and the centre 26. A
    // heading of (1, 0) then draws the line from 26 to 42, the disc's edge.
    const double cx = player.m_x + r;
    const double cy = player.m_y + r;
    // The direction the player pushes in, from the same table.
    const HeadingVector facing = HeadingUnit(player.GetHeading());
    painter.drawLine(static_cast<int>(cx), static_cast<int>(cy),
                     static_cast<int>(cx + facing.x * r), static_cast<int>(cy + facing.y * r));
}

void MatchPainter::Paint(QPainter& painter, const Game& game)
{
    for (const SpritePlayer& player : game.GetPlayers()) {
        PaintPlayer(painter, player);
    }
    for (const Sprite& ball : game.GetBalls()) {
        PaintDisc(painter, ball);
    }
    for (const Sprite& obstacle : game.GetObstacles()) {
        PaintDisc(painter, obstacle);
    }
}

} // namespace tamo::qbbl
