// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultpainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace tamo::qbbl {

namespace {

constexpr int title_pixels = 30;
constexpr int score_pixels = 40;
constexpr int text_pixels = 14;
constexpr int button_pixels = 16;
constexpr int margin = 12;
constexpr int column_gap = 16;
constexpr int button_gap = 16;
constexpr int button_padding = 10;
constexpr int longest_name = 160;
const QColor box_fill(48, 48, 48);
const QColor button_fill(80, 80, 80);

QFont SizedFont(const QFont& base, int pixels, bool bold)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void ResultPainter::Paint(QPainter& painter, const QRect& arena, const MatchResult& result,
                          const SideColours& colours)
{
    const QFont title_font = SizedFont(painter.font(), title_pixels, true);
    const QFont score_font = SizedFont(painter.font(), score_pixels, true);
    const QFont text_font = SizedFont(painter.font(), text_pixels, false);
    const QFont button_font = SizedFont(painter.font(), button_pixels, true);
    const QFontMetrics title_metrics(title_font);
    const QFontMetrics score_metrics(score_font);
    const QFontMetrics text_metrics(text_font);
    const QFontMetrics button_metrics(button_font);

    // The statistics' columns, each as wide as its widest cell; long names are cut short.
    std::vector<QStringList> table{result.StatsHeadings()};
    for (const QStringList& row : result.StatsRows()) {
        QStringList cut = row;
        if (!cut.isEmpty()) {
            cut[0] = text_metrics.elidedText(cut[0], Qt::ElideRight, longest_name);
        }
        table.push_back(cut);
    }
    std::vector<int> column_widths(static_cast<std::size_t>(result.StatsHeadings().size()), 0);
    for (const QStringList& row : table) {
        for (qsizetype i = 0; i < row.size() && std::size_t(i) < column_widths.size(); ++i) {
            column_widths[std::size_t(i)] =
                std::max(column_widths[std::size_t(i)], text_metrics.horizontalAdvance(row[i]));
        }
    }
    int table_width = 0;
    for (const int width : column_widths) {
        table_width += width + column_gap;
    }
    table_width -= column_gap;

    int buttons_width = 0;
    for (const ResultButton& button : result.Buttons()) {
        buttons_width += button_metrics.horizontalAdvance(button.text) + 2 * button_padding;
    }
    buttons_width += button_gap * std::max<int>(int(result.Buttons().size()) - 1, 0);
    const int button_height = button_metrics.height() + button_padding;

    int content_width =
        std::max({title_metrics.horizontalAdvance(result.Title()),
                  score_metrics.horizontalAdvance(result.Score()), table_width, buttons_width});
    for (const QString& line : result.Lines()) {
        content_width = std::max(content_width, text_metrics.horizontalAdvance(line));
    }
    const int line_height = text_metrics.height();
    const int content_height = title_metrics.height() + score_metrics.height() + line_height +
                               margin / 2 + line_height * int(table.size()) +
                               line_height * int(result.Lines().size()) + margin + button_height;

    QRect box(0, 0, std::min(content_width + 2 * margin, arena.width()),
              std::min(content_height + 2 * margin, arena.height()));
    box.moveCenter(arena.center());
    m_box = box;
    const QRect inner = box.adjusted(margin, margin, -margin, -margin);

    painter.save();
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(box_fill);
    painter.drawRect(box);

    int y = inner.top();
    const auto line = [&](const QFont& font, const QColor& colour, const QString& text,
                          int height) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(inner.left(), y, inner.width(), height), Qt::AlignCenter, text);
        y += height;
    };
    const QColor title_colour =
        result.Winner() ? colours[*result.Winner() % colours.size()] : QColor(Qt::white);
    line(title_font, title_colour, result.Title(), title_metrics.height());
    line(score_font, Qt::white, result.Score(), score_metrics.height());
    line(text_font, Qt::white, result.TimePlayed(), line_height);
    y += margin / 2;

    painter.setFont(text_font);
    const int table_left = inner.left() + (inner.width() - table_width) / 2;
    for (std::size_t row = 0; row != table.size(); ++row) {
        int x = table_left;
        for (qsizetype i = 0; i < table[row].size() && std::size_t(i) < column_widths.size(); ++i) {
            const int width = column_widths[std::size_t(i)];
            // The sides' names in their colours, the figures right-aligned under the headings.
            const bool name = row != 0 && i == 0;
            painter.setPen(name ? colours[(row - 1) % colours.size()] : QColor(Qt::white));
            painter.drawText(QRect(x, y, width, line_height),
                             (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             table[row][i]);
            x += width + column_gap;
        }
        y += line_height;
    }
    for (const QString& text : result.Lines()) {
        line(text_font, Qt::white, text, line_height);
    }
    y += margin;

    m_buttons.clear();
    painter.setFont(button_font);
    int x = inner.left() + (inner.width() - buttons_width) / 2;
    for (const ResultButton& button : result.Buttons()) {
        const QRect rect(x, y, button_metrics.horizontalAdvance(button.text) + 2 * button_padding,
                         button_height);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(button_fill);
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, button.text);
        m_buttons.emplace_back(button.choice, rect);
        x = rect.right() + 1 + button_gap;
    }
    painter.restore();
}

std::optional<ResultChoice> ResultPainter::ButtonAt(const QPoint& point) const
{
    for (const auto& [choice, rect] : m_buttons) {
        if (rect.contains(point)) {
            return choice;
        }
    }
    return std::nullopt;
}

} // namespace tamo::qbbl
