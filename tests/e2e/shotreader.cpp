// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the screenshots of the end-to-end walks with the colour rules of the unit tests
// (testsupport/frames.h) and the focus mark's own colours, so that a disc or a mark is the same
// thing on a real screen as in an offscreen frame. Positions are in the screenshot's pixels
// unless said otherwise; BITS are the screen's bits a channel, as "5,6,5".
//
//   shotreader bits SHOT                        "R G B": the bits a channel the file holds
//   shotreader levels SHOT BITS X,Y...           "R G B" at the screen's levels, a line a point
//   shotreader nearest BITS R G B                "R G B": the screen's levels nearest to 8-bit
//                                                R G B
//   shotreader sprite SHOT X Y W H SCALE HUE     "LEFT TOP": the disc of HUE (red, green, blue)
//                                                in the window at X Y W H, in the window's own
//                                                pixels
//   shotreader sharp SHOT X Y SIZE SCALE         "DIFFERING TOTAL": screen pixels of the square
//                                                unlike their SCALE x SCALE block; fails when too
//                                                few differ for a disc drawn at full resolution
//   shotreader heading SHOT X Y W H SCALE HUE    "DEGREES": where the player of HUE (red, blue)
//                                                in the window at X Y W H faces, clockwise
//                                                from straight up, read off its white line
//   shotreader note SHOT X Y W H SCALE           succeeds when the window at X Y W H shows the
//                                                pause note
//   shotreader result SHOT X Y W H SCALE         "red" or "blue": the window at X Y W H shows a
//                                                match's result (a box over the middle with
//                                                both names in their colours) and that side's
//                                                colour is the most written in it, the winner's
//   shotreader counters SHOT X Y W H SCALE       "RED_X BLUE_X": the middles of the leftmost and
//                                                the rightmost white marks in the counters' band
//                                                at the top of the window, in its own pixels
//   shotreader same SHOT1 SHOT2                  succeeds when both show the same pixels
//   shotreader focusmark BEFORE AFTER BITS SCALE "W H X Y": the frame that turned black between
//                                                the shots, checked to be a focus mark
//   shotreader start HUE [FORMATION]             "LEFT TOP": where a match in the untouched
//                                                arena dialog's arena (in that start formation,
//                                                "line", "inward" or "outward", if given) puts
//                                                the disc of HUE, in the window's own pixels,
//                                                as drawn; from the game's own model, so the
//                                                walks copy no numbers
//
// Exit status 0 when the answer is there, 1 when it is not (nothing found, not sharp, not the
// same, no mark), 2 on wrong arguments or an unreadable file.

#include "arena.h"
#include "arenachoices.h"
#include "focusmark.h"
#include "sprite.h"
#include "testsupport/frames.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

using testsupport::Hue;

namespace {

// The counters and the names beside them stay within these top rows of the window.
constexpr int counter_band = 48;

using Bits = std::array<int, 3>;
using Levels = std::array<int, 3>;

int Usage()
{
    std::fputs("usage: shotreader "
               "bits|levels|nearest|sprite|heading|note|result|counters|sharp|same|focusmark|"
               "start ... "
               "(see shotreader.cpp)\n",
               stderr);
    return 2;
}

std::optional<QImage> Load(const QString& path)
{
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "shotreader: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    return image;
}

std::optional<Bits> ParseBits(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        return std::nullopt;
    }
    Bits bits{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        bits[i] = parts[i].toInt(&ok);
        if (!ok || bits[i] < 1 || bits[i] > 16) {
            return std::nullopt;
        }
    }
    return bits;
}

int Level(int value16, int bits)
{
    const int top = (1 << bits) - 1;
    return (value16 * top + 65535 / 2) / 65535;
}

// Read at 16 bits a channel and rounded to the screen's: an 8-bit reading would truncate a
// 10-bit channel's level 4, the nearest to 1/255, to 0.
Levels LevelsAt(const QImage& image, QPoint point, const Bits& bits)
{
    const QRgba64 colour = image.pixelColor(point).rgba64();
    return {Level(colour.red(), bits[0]), Level(colour.green(), bits[1]),
            Level(colour.blue(), bits[2])};
}

void PrintLevels(const Levels& levels)
{
    std::printf("%d %d %d\n", levels[0], levels[1], levels[2]);
}

int Bits16(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
        return 16;
    default:
        return 8;
    }
}

std::optional<Hue> ParseHue(const QString& name)
{
    if (name == QLatin1String("red")) {
        return Hue::red;
    }
    if (name == QLatin1String("green")) {
        return Hue::green;
    }
    if (name == QLatin1String("blue")) {
        return Hue::blue;
    }
    return std::nullopt;
}

bool ParseInts(const QStringList& texts, std::initializer_list<int*> values)
{
    auto text = texts.begin();
    for (int* value : values) {
        bool ok = false;
        *value = (text++)->toInt(&ok);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The disc's box is symmetric about its centre, whatever part of the shading counts as the
// hue, so the box's middle is the disc's.
int Sprite(const QImage& shot, QRect window, int scale, Hue hue)
{
    const QRect box = testsupport::BoxOfHue(shot.copy(window), hue);
    if (box.isEmpty()) {
        return 1;
    }
    const int disc = 32 * scale;
    const int left = (box.left() + box.right() + 1 - disc) / 2;
    const int top = (box.top() + box.bottom() + 1 - disc) / 2;
    std::printf("%d %d\n", left / scale, top / scale);
    return 0;
}

// The heading line runs from the disc's centre to its rim, in white; the mean of its pixels
// lies on it, half way out.
int Heading(const QImage& shot, QRect window, int scale, Hue hue)
{
    const QImage image = shot.copy(window).convertToFormat(QImage::Format_ARGB32);
    const QRect box = testsupport::BoxOfHue(image, hue);
    if (box.isEmpty()) {
        return 1;
    }
    const QPointF centre = QRectF(box).center();
    const int reach = (16 + 3) * scale;
    double sum_x = 0.0;
    double sum_y = 0.0;
    int count = 0;
    for (int y = int(centre.y()) - reach; y <= int(centre.y()) + reach; ++y) {
        for (int x = int(centre.x()) - reach; x <= int(centre.x()) + reach; ++x) {
            if (image.rect().contains(x, y) &&
                testsupport::IsOfHue(image.pixel(x, y), Hue::white)) {
                sum_x += x - centre.x();
                sum_y += y - centre.y();
                ++count;
            }
        }
    }
    if (count == 0) {
        return 1;
    }
    const double degrees = std::atan2(sum_x, -sum_y) * 180.0 / std::numbers::pi;
    std::printf("%d\n", int(std::lround(degrees + 360.0)) % 360);
    return 0;
}

int Note(const QImage& shot, QRect window, int scale)
{
    const QImage image = shot.copy(window).scaled(window.size() / scale, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation);
    return testsupport::ShowsPauseNote(image) ? 0 : 1;
}

// The players' names over the dark arena are their colours lightened (gui/sidecolours.cpp):
// red's reads about 255 140 140, blue's 140 140 255. Near enough on any screen depth.
bool IsNameOf(QRgb pixel, Hue hue)
{
    const auto near = [](int value, int expected) { return std::abs(value - expected) <= 36; };
    const bool red = hue == Hue::red;
    return near(qRed(pixel), red ? 255 : 140) && near(qGreen(pixel), 140) &&
           near(qBlue(pixel), red ? 140 : 255);
}

int Result(const QImage& shot, QRect window, int scale)
{
    const QImage image =
        shot.copy(window)
            .scaled(window.size() / scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    if (!testsupport::ShowsPauseNote(image)) {
        return 1;
    }
    // Below the counters' band, where the names beside the counters are not.
    int red = 0;
    int blue = 0;
    for (int y = counter_band; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            red += IsNameOf(image.pixel(x, y), Hue::red) ? 1 : 0;
            blue += IsNameOf(image.pixel(x, y), Hue::blue) ? 1 : 0;
        }
    }
    if (red == 0 || blue == 0) {
        return 1;
    }
    std::printf("%s\n", red > blue ? "red" : "blue");
    return 0;
}

int Counters(const QImage& shot, QRect window, int scale)
{
    const QImage image =
        shot.copy(window)
            .scaled(window.size() / scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    // Runs of columns with white in the band; the digits of one counter lie closer together
    // than this.
    constexpr int widest_gap = 6;
    std::vector<std::pair<int, int>> marks;
    for (int x = 0; x < image.width(); ++x) {
        bool white = false;
        for (int y = 0; y < counter_band && y < image.height() && !white; ++y) {
            white = testsupport::IsOfHue(image.pixel(x, y), Hue::white);
        }
        if (!white) {
            continue;
        }
        if (!marks.empty() && x - marks.back().second <= widest_gap) {
            marks.back().second = x;
        } else {
            marks.emplace_back(x, x);
        }
    }
    if (marks.size() < 2) {
        return 1;
    }
    std::printf("%d %d\n", (marks.front().first + marks.front().second) / 2,
                (marks.back().first + marks.back().second) / 2);
    return 0;
}

// A disc blown up from its 32-pixel image shows in blocks of SCALE x SCALE equal screen pixels;
// one drawn at the screen's resolution changes its shading from one screen pixel to the next.
int Sharp(const QImage& shot, QRect square, int scale)
{
    const QImage image = shot.copy(square).convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(x - x % scale, y - y % scale)) {
                ++differing;
            }
        }
    }
    const int total = image.width() * image.height();
    std::printf("%d %d\n", differing, total);
    return differing >= total / 8 ? 0 : 1;
}

bool Same(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The box around the pixels that changed between the shots and are now the mark's outer
// colour (Windows' style also moves a dotted focus frame of its own, which leaves no new black
// behind); its corner must show the outer band, then the inner line, at the screen's levels:
// both colours are exact at every depth.
int FindFocusMark(const QImage& before, const QImage& after, const Bits& bits, int scale)
{
    using tamo::qbbl::FocusMark;
    if (before.size() != after.size()) {
        return 1;
    }
    const QColor outer = QColor::fromRgb(FocusMark::outer_colour);
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixelColor(x, y) == outer && before.pixelColor(x, y) != outer) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (box.isEmpty()) {
        return 1;
    }
    std::printf("%d %d %d %d\n", box.width(), box.height(), box.x(), box.y());
    const QColor inner = QColor::fromRgb(FocusMark::inner_colour);
    const Levels inner_levels{Level(inner.rgba64().red(), bits[0]),
                              Level(inner.rgba64().green(), bits[1]),
                              Level(inner.rgba64().blue(), bits[2])};
    const int band = FocusMark::outer_width * scale;
    const QPoint inside = box.topLeft() + QPoint(band, band);
    const bool framed = box.width() >= 40 * scale && box.height() >= 16 * scale &&
                        LevelsAt(after, box.topLeft(), bits) == Levels{0, 0, 0} &&
                        LevelsAt(after, inside, bits) == inner_levels;
    return framed ? 0 : 1;
}

// The first moving disc of the hue, told by its colour as the screenshots tell it.
template <typename Disc> const Disc* DiscOfHue(const std::vector<Disc>& discs, Hue hue)
{
    for (const Disc& disc : discs) {
        if (testsupport::IsOfHue(qRgb(disc.m_red, disc.m_green, disc.m_blue), hue)) {
            return &disc;
        }
    }
    return nullptr;
}

// The window draws a disc at its position's whole pixels, dropping the fraction.
int Start(Hue hue, tamo::qbbl::Formation formation)
{
    tamo::qbbl::ArenaSettings arena = tamo::qbbl::DefaultArena();
    arena.formation = formation;
    const auto players = tamo::qbbl::CreatePlayers(arena);
    const auto balls = tamo::qbbl::CreateBalls(arena);
    const tamo::qbbl::Sprite* disc = DiscOfHue(players, hue);
    if (disc == nullptr) {
        disc = DiscOfHue(balls, hue);
    }
    if (disc == nullptr) {
        return 1;
    }
    std::printf("%d %d\n", static_cast<int>(disc->m_x), static_cast<int>(disc->m_y));
    return 0;
}

int Run(const QStringList& args)
{
    if (args.isEmpty()) {
        return Usage();
    }
    const QString& command = args[0];
    if (command == QLatin1String("bits") && args.size() == 2) {
        const auto shot = Load(args[1]);
        if (!shot) {
            return 2;
        }
        const int bits = Bits16(shot->format());
        std::printf("%d %d %d\n", bits, bits, bits);
        return 0;
    }
    if (command == QLatin1String("levels") && args.size() >= 4) {
        const auto shot = Load(args[1]);
        const auto bits = ParseBits(args[2]);
        if (!shot || !bits) {
            return 2;
        }
        for (const QString& point : args.mid(3)) {
            int x = 0;
            int y = 0;
            if (!ParseInts(point.split(QLatin1Char(',')), {&x, &y}) ||
                !shot->rect().contains(x, y)) {
                return 2;
            }
            PrintLevels(LevelsAt(*shot, {x, y}, *bits));
        }
        return 0;
    }
    if (command == QLatin1String("nearest") && args.size() == 5) {
        const auto bits = ParseBits(args[1]);
        int r = 0;
        int g = 0;
        int b = 0;
        if (!bits || !ParseInts(args.mid(2), {&r, &g, &b})) {
            return 2;
        }
        PrintLevels(
            {Level(r * 257, (*bits)[0]), Level(g * 257, (*bits)[1]), Level(b * 257, (*bits)[2])});
        return 0;
    }
    if (command == QLatin1String("sprite") && args.size() == 8) {
        const auto shot = Load(args[1]);
        const auto hue = ParseHue(args[7]);
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        int scale = 0;
        if (!shot || !hue || !ParseInts(args.mid(2, 5), {&x, &y, &w, &h, &scale}) || scale < 1) {
            return 2;
        }
        return Sprite(*shot, QRect(x, y, w, h), scale, *hue);
    }
    if ((command == QLatin1String("heading") && args.size() == 8) ||
        (command == QLatin1String("note") && args.size() == 7) ||
        (command == QLatin1String("result") && args.size() == 7) ||
        (command == QLatin1String("counters") && args.size() == 7)) {
        const auto shot = Load(args[1]);
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        int scale = 0;
        if (!shot || !ParseInts(args.mid(2, 5), {&x, &y, &w, &h, &scale}) || scale < 1) {
            return 2;
        }
        if (command == QLatin1String("note")) {
            return Note(*shot, QRect(x, y, w, h), scale);
        }
        if (command == QLatin1String("result")) {
            return Result(*shot, QRect(x, y, w, h), scale);
        }
        if (command == QLatin1String("counters")) {
            return Counters(*shot, QRect(x, y, w, h), scale);
        }
        const auto hue = ParseHue(args[7]);
        if (!hue) {
            return 2;
        }
        return Heading(*shot, QRect(x, y, w, h), scale, *hue);
    }
    if (command == QLatin1String("sharp") && args.size() == 6) {
        const auto shot = Load(args[1]);
        int x = 0;
        int y = 0;
        int size = 0;
        int scale = 0;
        if (!shot || !ParseInts(args.mid(2), {&x, &y, &size, &scale}) || scale < 1) {
            return 2;
        }
        return Sharp(*shot, QRect(x, y, size, size), scale);
    }
    if (command == QLatin1String("same") && args.size() == 3) {
        const auto a = Load(args[1]);
        const auto b = Load(args[2]);
        if (!a || !b) {
            return 2;
        }
        return Same(*a, *b) ? 0 : 1;
    }
    if (command == QLatin1String("focusmark") && args.size() == 5) {
        const auto before = Load(args[1]);
        const auto after = Load(args[2]);
        const auto bits = ParseBits(args[3]);
        int scale = 0;
        if (!before || !after || !bits || !ParseInts(args.mid(4), {&scale}) || scale < 1) {
            return 2;
        }
        return FindFocusMark(*before, *after, *bits, scale);
    }
    if (command == QLatin1String("start") && (args.size() == 2 || args.size() == 3)) {
        const auto hue = ParseHue(args[1]);
        const auto formation =
            args.size() == 2
                ? std::optional(tamo::qbbl::DefaultArena().formation)
                : tamo::qbbl::ValueOfKey(tamo::qbbl::formation_choices, args[2].toStdString());
        if (!hue || !formation) {
            return 2;
        }
        return Start(*hue, *formation);
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv)
{
    // Image files only: no application object, no display.
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return Run(args);
}
