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

// Measures a result first and draws it after. Layout works out the fonts, the column widths, the
// wrapped lines' heights and the content's size from a base font and the arena's width. Fit
// reports that size with the margins, while Paint builds the same Layout and draws down the box
// with a running y. Paint also records the box and the buttons' rectangles, which ButtonAt
// searches, so a click is matched against the last painting.
constexpr int title_pixels = 30;
constexpr int smallest_title_pixels = 18;
constexpr int score_pixels = 40;
constexpr int text_pixels = 14;
constexpr int button_pixels = 16;
constexpr int margin = 12;
constexpr int column_gap = 16;
constexpr int narrowest_gap = 6;
constexpr int button_gap = 16;
constexpr int button_padding = 10;
constexpr int longest_name = 160;
constexpr int shortest_name = 60;
const QColor box_fill(48, 48, 48);
const QColor button_fill(80, 80, 80);
constexpr int line_flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

QFont SizedFont(const QFont& base, int pixels, bool bold)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The title's font, smaller for a title too wide for the arena at its own size, as a long
// winner's name makes it; never smaller than the smallest size.
QFont TitleFont(const QFont& base, const QString& title, int width)
{
    QFont font;
    // A title that fits at no size leaves the loop with the font of the last one tried, 18 pixels.
    for (int pixels = title_pixels; pixels >= smallest_title_pixels; --pixels) {
        font = SizedFont(base, pixels, true);
        if (QFontMetrics(font).horizontalAdvance(title) <= width) {
            break;
        }
    }
    return font;
}

// The fonts, the statistics' table with its long names cut short, and the content's size.
struct Layout
{
    // The result's lines wrap to ARENA_WIDTH: a replay's name can be longer than the arena.
    Layout(const QFont& base, const MatchResult& result, int arena_width)
        : title_font(TitleFont(base, result.Title(), arena_width - 2 * margin)),
          score_font(SizedFont(base, score_pixels, true)),
          text_font(SizedFont(base, text_pixels, false)),
          button_font(SizedFont(base, button_pixels, true)), title_metrics(title_font),
          score_metrics(score_font), text_metrics(text_font), button_metrics(button_font)
    {
        // The statistics' columns, each as wide as its widest cell; long names are cut short,
        // to the room the figures' columns leave them in the arena if that is less.
        table.push_back(result.StatsHeadings());
        // The headings take row 0, so the statistics' first row is row 1 of the table; the loops
        // here and in Paint count on that.
        for (const QStringList& row : result.StatsRows()) {
            table.push_back(row);
        }
        column_widths.assign(static_cast<std::size_t>(result.StatsHeadings().size()), 0);
        // Widens the columns from FIRST on to their widest cell. The headings set the number of
        // columns, and cells of a longer row past it are ignored.
        const auto measure = [this](qsizetype first) {
            for (const QStringList& row : table) {
                for (qsizetype i = first; i < row.size() && std::size_t(i) < column_widths.size();
                     ++i) {
                    column_widths[std::size_t(i)] = std::max(
                        column_widths[std::size_t(i)], text_metrics.horizontalAdvance(row[i]));
                }
            }
        };
        // The figures' columns only: the names' column gets its width once the room left for it is
        // known.
        measure(1);
        // The gaps between the columns narrow before the names get shorter than the shortest.
        int figures_width = 0;
        for (std::size_t i = 1; i < column_widths.size(); ++i) {
            figures_width += column_widths[i];
        }
        // At least 1, so that a table of a single column does not divide by zero below.
        const int gaps = std::max(int(column_widths.size()) - 1, 1);
        const int room = arena_width - 2 * margin;
        // In an arena 400 wide the room is 376. Figures 240 wide in five columns leave (376 - 60 -
        // 240) / 5 = 15 for each gap, then 376 - 240 - 75 = 61 for the names. Figures 300 wide
        // would give a gap of 3, raised to 6, and names of 46, raised to 60: the table is then 390
        // wide, more than the room.
        gap = std::clamp((room - shortest_name - figures_width) / gaps, narrowest_gap, column_gap);
        const int names_room = room - figures_width - gaps * gap;
        const int longest = std::clamp(names_room, shortest_name, longest_name);
        // From row 1: the headings are not cut, so the first column can still be wider than
        // LONGEST if its heading is.
        for (std::size_t row = 1; row < table.size(); ++row) {
            if (!table[row].isEmpty()) {
                table[row][0] = text_metrics.elidedText(table[row][0], Qt::ElideRight, longest);
            }
        }
        // Now that the names are cut, the first column is measured too; the others keep their
        // widths, as a maximum taken again does not change.
        measure(0);
        for (const int width : column_widths) {
            table_width += width + gap;
        }
        // The loop added a gap after the last column as well.
        table_width -= gap;

        for (const ResultButton& button : result.Buttons()) {
            buttons_width += button_metrics.horizontalAdvance(button.text) + 2 * button_padding;
        }
        buttons_width += button_gap * std::max<int>(int(result.Buttons().size()) - 1, 0);
        button_height = button_metrics.height() + button_padding;

        content.setWidth(std::max({title_metrics.horizontalAdvance(result.Title()),
                                   score_metrics.horizontalAdvance(result.Score()), table_width,
                                   buttons_width}));
        line_height = text_metrics.height();
        const int widest_line = std::max(arena_width - 2 * margin, 0);
        int lines_height = 0;
        // Measured with the flags Paint draws with, so that the lines break at the same places.
        // The rectangle's height does not limit the result, and an empty line still takes a full
        // line's height.
        for (const QString& line : result.Lines()) {
            const QRect wrapped =
                text_metrics.boundingRect(QRect(0, 0, widest_line, line_height), line_flags, line);
            content.setWidth(std::max(content.width(), wrapped.width()));
            line_heights.push_back(std::max(wrapped.height(), line_height));
            lines_height += line_heights.back();
        }
        // The same heights, in the same order, as Paint moves its y by. A part added to one must
        // be added to the other, or the buttons leave the box's bottom margin.
        content.setHeight(title_metrics.height() + score_metrics.height() + line_height +
                          margin / 2 + line_height * int(table.size()) + lines_height + margin +
                          button_height);
    }

    // The fonts must stay declared before the metrics: members are initialised in this order, and
    // each metrics object is made from its font.
    QFont title_font;
    QFont score_font;
    QFont text_font;
    QFont button_font;
    QFontMetrics title_metrics;
    QFontMetrics score_metrics;
    QFontMetrics text_metrics;
    QFontMetrics button_metrics;
    std::vector<QStringList> table;
    std::vector<int> column_widths;
    int gap = column_gap; // between the table's columns
    int table_width = 0;
    int buttons_width = 0;
    int button_height = 0;
    int line_height = 0;
    std::vector<int> line_heights; // each of the result's lines, wrapped
    // Without the margins, which Fit and Paint add on each side.
    QSize content;
};

} // namespace

// The size is not cut to the arena, unlike the box Paint draws, so that comparing the two shows
// whether the result fits.
TextFit ResultPainter::Fit(const QFont& base, const QSize& arena, const MatchResult& result)
{
    const Layout layout(base, result, arena.width());
    return {layout.content + QSize(2 * margin, 2 * margin), arena};
}

void ResultPainter::Paint(QPainter& painter, const QRect& arena, const MatchResult& result,
                          const SideColours& colours)
{
    // Taken before the painter's font is changed below, as the layout's sizes all derive from that
    // font.
    const Layout layout(painter.font(), result, arena.width());
    const auto& title_font = layout.title_font;
    const auto& score_font = layout.score_font;
    const auto& text_font = layout.text_font;
    const auto& button_font = layout.button_font;
    const auto& title_metrics = layout.title_metrics;
    const auto& score_metrics = layout.score_metrics;
    const auto& button_metrics = layout.button_metrics;
    const auto& table = layout.table;
    const auto& column_widths = layout.column_widths;
    const auto& table_width = layout.table_width;
    const auto& buttons_width = layout.buttons_width;
    const auto& button_height = layout.button_height;
    const auto& line_height = layout.line_height;
    const auto& line_heights = layout.line_heights;
    const int content_width = layout.content.width();
    const int content_height = layout.content.height();

    // Only the box is held to the arena: the content keeps its size, and what is too tall runs on
    // past the box's bottom.
    QRect box(0, 0, std::min(content_width + 2 * margin, arena.width()),
              std::min(content_height + 2 * margin, arena.height()));
    box.moveCenter(arena.center());
    m_box = box;
    const QRect inner = box.adjusted(margin, margin, -margin, -margin);

    painter.save();
    // The caller's clipping, font, pen and brush come back with the restore at the end.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(box_fill);
    painter.drawRect(box);

    int y = inner.top();
    // Draws one centred line and moves y below it, so the order of the calls is the order on the
    // screen.
    const auto line = [&](const QFont& font, const QColor& colour, const QString& text,
                          int height) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(inner.left(), y, inner.width(), height), Qt::AlignCenter, text);
        y += height;
    };
    // White when nobody won; the remainder keeps the index within the colours.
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
            // Row 1 is the first side, hence the 1 taken off; NAME is false for the headings, so
            // row 0 never gets that far.
            painter.setPen(name ? colours[(row - 1) % colours.size()] : QColor(Qt::white));
            painter.drawText(QRect(x, y, width, line_height),
                             (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             table[row][i]);
            x += width + layout.gap;
        }
        y += line_height;
    }
    // Each line takes its own measured height, since a wrapped one covers several text lines.
    for (qsizetype i = 0; i < result.Lines().size(); ++i) {
        painter.setFont(text_font);
        painter.setPen(Qt::white);
        const int height = line_heights[std::size_t(i)];
        painter.drawText(QRect(inner.left(), y, inner.width(), height), line_flags,
                         result.Lines()[i]);
        y += height;
    }
    y += margin;

    // Emptied first, so that buttons of an earlier painting no longer answer to the mouse.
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
        // QRect's right() is the last pixel inside, one less than left plus width: a button at
        // 100, 80 wide, ends at 179, and the next starts at 196.
        x = rect.right() + 1 + button_gap;
    }
    painter.restore();
}

std::optional<ResultChoice> ResultPainter::ButtonAt(const QPoint& point) const
{
    // Nothing is found before the first Paint, nor in the gaps between the buttons.
    for (const auto& [choice, rect] : m_buttons) {
        if (rect.contains(point)) {
            return choice;
        }
    }
    return std::nullopt;
}

} // namespace tamo::qbbl
