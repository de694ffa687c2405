#pragma once

// Reading painted frames of the game window: where the red player, the blue player and the
// balls are, told apart by colour.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace frames {

enum class Hue
{
    red,
    green,
    blue
};

// The discs shade from black at the centre to the full colour at the rim; their outer part is
// clearly of one hue.
inline bool IsOfHue(QRgb pixel, Hue hue)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    switch (hue) {
    case Hue::red:
        return r > 120 && g < 60 && b < 60;
    case Hue::green:
        return g > 120 && r < 60 && b < 60;
    case Hue::blue:
        return b > 120 && r < 60 && g < 60;
    }
    return false;
}

// The smallest rectangle holding every pixel of the hue; empty when there is none. The image
// must be 32-bit ARGB, as Frame makes it.
inline QRect BoxOfHue(const QImage& image, Hue hue)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (IsOfHue(line[x], hue)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QImage Frame(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace frames
