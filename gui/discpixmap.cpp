// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discpixmap.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace tamo::qbbl {

QPixmap CreateDiscPixmap(int width, int height, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue)
{
    // The pixmap has the screen's pixel format (two bytes a pixel on a 16-bit screen); the
    // loop below writes 32-bit words, so it works on a 32-bit copy.
    QPixmap pixmap(width, height);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double radius = std::min(cy, cx);
    for (int i = 0; i != height; ++i) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        for (int j = 0; j != width; ++j) {
            // Whole-number coordinates, not pixel centres: the shade is off by half a pixel.
            const double d = std::sqrt((i - cy) * (i - cy) + (j - cx) * (j - cx));
            if (d <= radius) {
                const int r = static_cast<int>(d / radius * red);
                const int g = static_cast<int>(d / radius * green);
                const int b = static_cast<int>(d / radius * blue);
                line[j] = qRgba(r, g, b, 255);
            } else {
                line[j] = 0;
            }
        }
    }

    pixmap = QPixmap::fromImage(image);
    // Pure black pixels (outside the disc, and its very centre) become see-through.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0, 0, 0, 0).rgb(), Qt::MaskInColor));
    return pixmap;
}

QPixmap CreateDiscPixmapAtRatio(int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                qreal ratio)
{
    const int device_size = qRound(size * ratio);
    QPixmap pixmap = CreateDiscPixmap(device_size, device_size, red, green, blue);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace tamo::qbbl
