// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorepainter.h"

#include "game.h"
#include "sprite.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tamo::qbbl {

namespace {

// Between a counter and its name, and between a name and the arena's edge or middle.
constexpr int name_gap = 8;
constexpr int counter_top = 2;
constexpr int flash_width = 24;
constexpr int banner_pixels = 24;
constexpr int smallest_banner_pixels = 16;
// Below a counter at its largest.
constexpr int banner_top = 76;
constexpr int banner_padding = 8;
const QColor banner_fill(48, 48, 48);

// TEXT as PAINTER would draw it, on a transparent image at the device pixel RATIO: copying the
// image costs a frame a fraction of laying the large glyphs out again.
QPixmap TextImage(const QStaticText& text, const QFont& font, const QColor& colour, qreal ratio)
{
    const QSize size(static_cast<int>(std::ceil(text.size().width())),
                     static_cast<int>(std::ceil(text.size().height())));
    QPixmap pixmap(size.expandedTo(QSize(1, 1)) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawStaticText(QPointF(0, 0), text);
    return pixmap;
}

QFont SizedFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// The banner's font, smaller for a text too wide for the arena at its own size, as a long name
// makes it; never smaller than the smallest size.
QFont BannerFont(const QFont& base, const QString& text, int width)
{
    QFont font;
    for (int pixels = banner_pixels; pixels >= smallest_banner_pixels; --pixels) {
        font = SizedFont(base, pixels);
        if (QFontMetrics(font).horizontalAdvance(text) + 2 * banner_padding <= width) {
            break;
        }
    }
    return font;
}

} // namespace

ScorePainter::ScorePainter(std::vector<QString> names, SideColours colours)
    : m_names(std::move(names)), m_colours(std::move(colours))
{
    for (QStaticText& text : m_counters) {
        text.setTextFormat(Qt::PlainText);
    }
    for (QStaticText& text : m_name_texts) {
        text.setTextFormat(Qt::PlainText);
    }
}

TextFit ScorePainter::BannerFit(const QFont& base, const QString& text, const QSize& arena)
{
    const QFontMetrics metrics(BannerFont(base, text, arena.width()));
    return {
        {metrics.horizontalAdvance(text) + 2 * banner_padding, metrics.height() + banner_padding},
        {arena.width(), arena.height() - banner_top}};
}

int ScorePainter::CounterCentre(std::size_t side, int width)
{
    return side == 0 ? width / 4 : width - width / 4;
}

void ScorePainter::TextImageOf(CachedImage& image, const QStaticText& text, const QFont& font,
                               const QColor& colour, qreal ratio)
{
    if (image.text != text.text() || image.ratio != ratio || image.pixmap.isNull()) {
        image.text = text.text();
        image.ratio = ratio;
        image.pixmap = TextImage(text, font, colour, ratio);
    }
}

void ScorePainter::PaintFlash(QPainter& painter, const Game& game, const GoalCue& cue)
{
    if (!cue.IsFlashLit()) {
        return;
    }
    const Arena& arena = game.GetArena();
    // The band the ball's top edge crosses to score, and the ball below it.
    const int ball = game.GetBalls().empty() ? 0 : game.GetBalls().front().m_size;
    const int top = static_cast<int>(arena.goal_top);
    const int bottom = static_cast<int>(arena.goal_bottom) + ball;
    const int left = cue.FlashMouth() == GoalCue::Mouth::left ? 0 : game.GetWidth() - flash_width;
    painter.fillRect(QRect(left, top, flash_width, bottom - top),
                     m_colours[cue.FlashSide() % sides]);
}

void ScorePainter::PaintCounter(QPainter& painter, std::size_t side, int value, int width,
                                double growth)
{
    QStaticText& text = m_counters[side];
    const QString digits = QString::number(value);
    if (text.text() != digits) {
        text.setText(digits);
        // Laid out now, so that its size is known before it is first drawn.
        text.prepare(QTransform(), painter.font());
    }
    const QSizeF size = text.size();
    const double centre = CounterCentre(side, width);
    painter.setPen(Qt::white);
    if (growth == 1.0) {
        const qreal ratio = painter.device()->devicePixelRatio();
        TextImageOf(m_counter_images[side], text, painter.font(), Qt::white, ratio);
        painter.drawPixmap(QPointF(centre - size.width() / 2, counter_top),
                           m_counter_images[side].pixmap);
        return;
    }
    // Grown downwards from its top, which stays on the screen.
    painter.save();
    painter.translate(centre, counter_top);
    painter.scale(growth, growth);
    painter.drawStaticText(QPointF(-size.width() / 2, 0), text);
    painter.restore();
}

void ScorePainter::PaintScore(QPainter& painter, const Game& game, const GoalCue& cue)
{
    const int width = game.GetWidth();
    painter.save();
    painter.setClipping(false);
    const QFont counter_font = SizedFont(painter.font(), counter_pixels);
    const QFont name_font = SizedFont(painter.font(), name_pixels);

    painter.setFont(counter_font);
    const auto [red, blue] = game.GetScore();
    const int values[] = {red, blue};
    for (std::size_t side = 0; side != sides; ++side) {
        PaintCounter(painter, side, values[side], width, cue.Growth(side));
    }

    // Each name between its counter and the arena's edge, cut short to the room there.
    painter.setFont(name_font);
    const QFontMetrics name_metrics(name_font);
    const int counter_height = QFontMetrics(counter_font).height();
    const int name_top = counter_top + (counter_height - name_metrics.height()) / 2;
    for (std::size_t side = 0; side != sides && side != m_names.size(); ++side) {
        const int half_counter = static_cast<int>(m_counters[side].size().width() / 2);
        const int room = std::max(width / 4 - half_counter - 2 * name_gap, 0);
        if (m_name_widths[side] != room) {
            m_name_widths[side] = room;
            m_name_texts[side].setText(
                name_metrics.elidedText(m_names[side], Qt::ElideRight, room));
            m_name_texts[side].prepare(QTransform(), name_font);
        }
        const int name_width = static_cast<int>(m_name_texts[side].size().width());
        const int centre = CounterCentre(side, width);
        const int left = side == 0 ? centre - half_counter - name_gap - name_width
                                   : centre + half_counter + name_gap;
        TextImageOf(m_name_images[side], m_name_texts[side], name_font, m_colours[side],
                    painter.device()->devicePixelRatio());
        painter.drawPixmap(QPoint(left, name_top), m_name_images[side].pixmap);
    }

    if (const auto banner = cue.GetBanner()) {
        const QFont banner_font = BannerFont(painter.font(), banner->text, width);
        const QSize needed = BannerFit(painter.font(), banner->text, {width, 0}).needed;
        QRect box(0, 0, std::min(needed.width(), width), needed.height());
        box.moveTo((width - box.width()) / 2, banner_top);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(banner_fill);
        painter.drawRect(box);
        painter.setFont(banner_font);
        painter.setPen(m_colours[banner->side % sides]);
        painter.drawText(box, Qt::AlignCenter, banner->text);
    }
    painter.restore();
}

} // namespace tamo::qbbl
