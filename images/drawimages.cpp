// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's pictures and desktop icons, so that they can be redrawn from source rather
// than edited by hand. Usage: quabble_drawimages [output directory]
//
// Each picture is drawn twice: at its own size, and at twice that ("name@2x.png") for screens
// with two or more device pixels per pixel, where the dialogs show it at the same size.
//
// Everything is painted with QPainter on a QImage (no fonts, no randomness), so the same
// program writes the same bytes every time and a redraw leaves the committed files unchanged.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <array>

namespace {

// The letter mark, one character per pixel: '#' black, '.' white.
constexpr std::array<const char*, 32> letter_mark{
    "................................", //
    "................................", //
    "................................", //
    "................................", //
    "....########################....", //
    "....########################....", //
    "....########################....", //
    "....########################....", //
    "....########################....", //
    "....###......######......###....", //
    "....###......######......###....", //
    "....##.......######.......##....", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    ".............######.............", //
    "............########............", //
    "..........############..........", //
    ".........##############.........", //
    ".........##############.........", //
    "................................", //
    "................................", //
    "................................", //
    "................................", //
};

// A picture of width x height pixels at `scale` device pixels each: the painter draws in the
// picture's own pixels, so the same drawing code makes both sizes.
QImage transparentImage(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Opaque and strictly black and white: the window icon must stay crisp at its own size. At a
// larger scale each cell of the mark is a square block, still of the two colours only.
QImage drawLetterMark(int scale)
{
    QImage image(32 * scale, 32 * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = letter_mark[static_cast<std::size_t>(y / scale)][x / scale] == '#';
            // setPixel, not a write into the scan line: it takes care of the image's format.
            image.setPixel(x, y, ink ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

// A ball lit from the upper left: bright spot, body colour, darker rim, thin outline.
void drawShadedDisc(QPainter& painter, const QRectF& rect, const QColor& light, const QColor& body,
                    const QColor& rim, const QColor& outline)
{
    const QPointF centre = rect.center();
    const qreal radius = rect.width() / 2;
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.35, radius * 0.45));
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(0.55, body);
    gradient.setColorAt(1.0, rim);
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(gradient);
    painter.drawEllipse(rect);
}

QImage drawHuman(int scale)
{
    QImage image = transparentImage(34, 34, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadedDisc(painter, QRectF(0.5, 0.5, 33, 33), QColor(196, 255, 170), QColor(60, 178, 60),
                   QColor(20, 100, 28), QColor(12, 64, 18));

    // Big round eyes glancing to the upper right, each with a glint.
    const QColor ink(16, 24, 16);
    for (const qreal cx : {11.5, 22.5}) {
        painter.setPen(QPen(ink, 1.0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(cx, 14.5), 5.0, 6.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(cx + 1.6, 13.6), 2.6, 3.0);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(cx + 2.4, 12.6), 0.9, 0.9);
    }

    // A small smile keeps it friendly next to the computer's flat mouth.
    painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(12.0, 19.5, 10.0, 6.0), 200 * 16, 140 * 16);
    return image;
}

QImage drawComputer(int scale)
{
    QImage image = transparentImage(34, 34, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadedDisc(painter, QRectF(0.5, 0.5, 33, 33), QColor(255, 255, 255), QColor(212, 212, 212),
                   QColor(130, 130, 134), QColor(80, 80, 86));

    // Pixel-aligned features: square eyes and a flat mouth read as a machine.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QColor ink(28, 32, 40);
    const QColor lens(90, 200, 255);
    for (const int x : {8, 20}) {
        painter.fillRect(QRect(x, 10, 7, 7), ink);
        painter.fillRect(QRect(x + 3, 11, 3, 3), lens);
    }
    painter.fillRect(QRect(10, 23, 15, 2), ink);
    return image;
}

// The look of a player sprite: black at the centre, full colour at the rim, and the white
// heading bar running out past the rim.
QImage drawPlayer(int width, const QColor& colour, bool bar_to_right, int scale)
{
    QImage image = transparentImage(width, 34, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The same disc in both pictures, so they line up in a column; the bar then ends at
    // whichever edge the picture's width leaves it.
    const QPointF centre(17.5, 17.5);
    const qreal radius = 16.5;
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, Qt::black);
    gradient.setColorAt(1.0, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);

    painter.setRenderHint(QPainter::Antialiasing, false);
    const int left = bar_to_right ? 17 : 0;
    const int right = bar_to_right ? width : 18;
    painter.fillRect(QRect(left, 16, right - left, 3), Qt::white);
    return image;
}

// The desktop icon: a bold white T over the two teams' colours, red left and blue right, on a
// rounded square. Edges of the T are snapped to whole pixels so it stays sharp at 16 px.
QImage drawAppIcon(int size)
{
    QImage image = transparentImage(size, size, 1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    const qreal inset = size >= 32 ? s / 32 : 0.0;
    const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    const qreal corner = tile.width() * 0.2;

    QPainterPath tile_path;
    tile_path.addRoundedRect(tile, corner, corner);
    painter.setClipPath(tile_path);

    const auto half = [&](const QRectF& rect, const QColor& bright, const QColor& dark,
                          const QPointF& glow) {
        QRadialGradient gradient(glow, s * 0.75);
        gradient.setColorAt(0.0, bright);
        gradient.setColorAt(1.0, dark);
        painter.fillRect(rect, gradient);
    };
    const qreal mid = s / 2;
    half(QRectF(0, 0, mid, s), QColor(255, 84, 72), QColor(128, 12, 16),
         QPointF(s * 0.2, s * 0.15));
    half(QRectF(mid, 0, s - mid, s), QColor(72, 140, 255), QColor(10, 30, 120),
         QPointF(s * 0.8, s * 0.15));
    painter.setClipping(false);

    if (size >= 32) {
        painter.setPen(QPen(QColor(0, 0, 0, 90), s / 64));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tile_path);
    }

    // The same proportions as the letter mark (a 32 by 32 grid), slab serifs from 32 px up;
    // below that they would only blur the letter.
    const qreal u = s / 32 * 0.8;
    const auto px = [&](qreal cells) { return qRound(s / 2 + (cells - 16) * u); };
    const auto cell_rect = [&](qreal left, qreal top, qreal right, qreal bottom) {
        return QRectF(QPointF(px(left), px(top)), QPointF(px(right), px(bottom)));
    };
    QPainterPath letter;
    letter.setFillRule(Qt::WindingFill);
    if (size >= 32) {
        letter.addRect(cell_rect(4, 4, 28, 9));
        letter.addRect(cell_rect(13, 9, 19, 26));
        letter.addRoundedRect(cell_rect(4, 7, 7, 12), u, u);
        letter.addRoundedRect(cell_rect(25, 7, 28, 12), u, u);
        letter.addRect(cell_rect(12, 22, 20, 26));
        letter.addRoundedRect(cell_rect(9, 24.5, 23, 28), u, u);
    } else {
        letter.addRect(cell_rect(3, 3, 29, 11));
        letter.addRect(cell_rect(11, 11, 21, 29));
    }
    letter = letter.simplified();

    painter.setPen(Qt::NoPen);
    if (size >= 32) {
        painter.setBrush(QColor(0, 0, 0, 80));
        painter.drawPath(letter.translated(s / 64, s / 40));
    }
    painter.setBrush(Qt::white);
    painter.drawPath(letter);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << out.path() << '\n';
        return 1;
    }

    bool ok = true;
    for (const int scale : {1, 2}) {
        const QString suffix =
            scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        const auto path = [&](const char* name) {
            return out.filePath(QString::fromLatin1(name) + suffix);
        };
        ok = save(drawLetterMark(scale), path("T")) && ok;
        ok = save(drawHuman(scale), path("Human")) && ok;
        ok = save(drawComputer(scale), path("Computer")) && ok;
        ok = save(drawPlayer(36, QColor(255, 0, 0), true, scale), path("PlayerRed")) && ok;
        ok = save(drawPlayer(35, QColor(0, 0, 255), false, scale), path("PlayerBlue")) && ok;
    }

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir)) {
            QTextStream(stderr) << "cannot create " << out.filePath(dir) << '\n';
            return 1;
        }
        ok = save(drawAppIcon(size),
                  out.filePath(dir + QStringLiteral("/io.github.tamo.Quabble.png"))) &&
             ok;
    }
    return ok ? 0 : 1;
}
