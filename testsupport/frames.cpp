// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/frames.h"

#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace testsupport {

// Classifies pixels by colour and derives from them where things are in a painted window and what
// its middle shows. The thresholds leave gaps, so dark or mixed pixels belong to no hue. BoxOfHue
// applies this test to a whole image, and ShowsCountdownRing combines it with ShowsPauseNote on
// the middle of the window.
bool IsOfHue(QRgb pixel, Hue hue)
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
    case Hue::white:
        return r > 200 && g > 200 && b > 200;
    }
    return false;
}

QRect BoxOfHue(const QImage& frame, Hue hue)
{
    // The scan lines are read as 32-bit words, which only this format is made of. A no-op for
    // Frame's images.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    // The edges start inside out, so the first match sets all four, and a right edge still at -1
    // means there was none.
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

bool ShowsCountdownRing(const QImage& window)
{
    QRect middle(0, 0, 200, 100);
    middle.moveCenter(window.rect().center());
    // The note's light text could pass for the ring's white, so the note is ruled out first.
    return !ShowsPauseNote(window) && !BoxOfHue(window.copy(middle), Hue::white).isEmpty();
}

bool ShowsPauseNote(const QImage& window)
{
    QRect middle(0, 0, 200, 100);
    middle.moveCenter(window.rect().center());
    const QImage image = window.copy(middle).convertToFormat(QImage::Format_ARGB32);
    int light = 0;
    int box = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey > 200) {
                ++light;
            } else if (grey > 24) {
                ++box;
            }
        }
    }
    // For the full 200 x 100 area, more than 6666 pixels must have a grey of 25 to 200, besides
    // more than 50 lighter ones.
    return light > 50 && box > image.width() * image.height() / 3;
}

QImage Frame(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace testsupport
