// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game window paints a match: the disc images, where each sprite lands, the players'
// heading lines, and which sprite is painted over which.

#include "discpixmap.h"
#include "game.h"
#include "matchpainter.h"
#include "settings.h"
#include "sprite.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTest>
#include <vector>

using namespace tamo::qbbl;

namespace {

// Opaque and different from the colours the tests look for, so a pixel nobody painted, or one seen
// through a masked part of a disc, can be told from a painted one. Its green of 0x30 matters to
// playerDirectionLine, whose zero-green check would otherwise accept bare canvas.
constexpr QRgb background = 0xff203040;

QImage MakeCanvas()
{
    QImage canvas(100, 100, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised, so the fill must come before painting or comparing.
    canvas.fill(background);
    return canvas;
}

QImage DrawPlayer(const SpritePlayer& player)
{
    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    // The heading tests look for pure white pixels, so the pen is set to one-pixel white before
    // the player is painted.
    painter.setPen(QPen(Qt::white, 1));
    MatchPainter().PaintPlayer(painter, player);
    return canvas;
}

} // namespace

// Each slot with a matching _data function runs once per row of that table. Painting goes to
// off-screen images, and the checks read single pixels or compare whole images, so no game window
// is needed. Most tests use discs of 32 pixels, whose centre lies 16 pixels right of and below the
// sprite's position.
class TstMatchPainter : public QObject
{
    Q_OBJECT

private slots:
    void discPixels_data();
    void discPixels();
    void drawAtTruncatedPosition_data();
    void drawAtTruncatedPosition();
    void drawnAtDevicePixelRatio_data();
    void drawnAtDevicePixelRatio();
    void discImageMadeOncePerRatio();
    void playerDirectionLine_data();
    void playerDirectionLine();
    void fullTurnKeepsLine();
    void drawOrder_data();
    void drawOrder();
};

// A pixel's shade is the full colour times its distance from the centre divided by the radius, cut
// to a whole number. Pixels beyond the radius are transparent, and so are pixels whose shade comes
// out black.
void TstMatchPainter::discPixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<uint>("colour"); // only when opaque

    QTest::newRow("corner") << 32 << 32 << 255 << 0 << 0 << QPoint(0, 0) << true << 0u;
    QTest::newRow("just outside the rim")
        << 32 << 32 << 255 << 0 << 0 << QPoint(28, 28) << true << 0u;
    // The shade at distance 0 is black, which is masked, so the centre is a hole rather than a
    // black dot.
    QTest::newRow("black centre") << 32 << 32 << 255 << 0 << 0 << QPoint(16, 16) << true << 0u;
    QTest::newRow("top rim") << 32 << 32 << 255 << 0 << 0 << QPoint(16, 0) << false << 0xffff0000u;
    QTest::newRow("left rim") << 32 << 32 << 255 << 0 << 0 << QPoint(0, 16) << false << 0xffff0000u;
    // Distance 1 of 16 gives 255 / 16 = 15.9, cut to 15, which is 0x0f.
    QTest::newRow("next to the centre")
        << 32 << 32 << 255 << 0 << 0 << QPoint(17, 16) << false << 0xff0f0000u;
    QTest::newRow("half way") << 32 << 32 << 255 << 0 << 0 << QPoint(24, 16) << false
                              << 0xff7f0000u;
    // The pixel is 11 right and 11 down, at distance 15.56, so 255 * 15.56 / 16 = 247.9 is cut to
    // 247, or 0xf7. One step further, (28, 28) is at 16.97 and already outside.
    QTest::newRow("diagonal inside")
        << 32 << 32 << 255 << 0 << 0 << QPoint(27, 27) << false << 0xfff70000u;
    QTest::newRow("blue rim") << 32 << 32 << 0 << 0 << 255 << QPoint(16, 0) << false << 0xff0000ffu;
    QTest::newRow("green half way")
        << 32 << 32 << 0 << 255 << 0 << QPoint(24, 16) << false << 0xff007f00u;
    // Each channel is scaled on its own: half of 200, 100 and 50 is 100, 50 and 25, or 0x64, 0x32
    // and 0x19.
    QTest::newRow("mixed colour half way")
        << 32 << 32 << 200 << 100 << 50 << QPoint(24, 16) << false << 0xff643219u;
    // The radius is half the height, 10, and the centre is (20, 10), so the disc spans x from 10
    // to 30 and leaves the sides of the image empty.
    QTest::newRow("wide: radius from the height")
        << 40 << 20 << 255 << 0 << 0 << QPoint(20, 0) << false << 0xffff0000u;
    QTest::newRow("wide: beyond the radius")
        << 40 << 20 << 255 << 0 << 0 << QPoint(5, 10) << true << 0u;
    QTest::newRow("wide: inside") << 40 << 20 << 255 << 0 << 0 << QPoint(29, 10) << false
                                  << 0xffe50000u;
    QTest::newRow("dim colour: exact rim")
        << 32 << 32 << 1 << 1 << 1 << QPoint(16, 0) << false << 0xff010101u;
    // Half of 1 is cut to 0 in each channel, so the pixel turns black and is masked although it
    // lies well inside the disc.
    QTest::newRow("dim colour: inner pixel truncates to black")
        << 32 << 32 << 1 << 1 << 1 << QPoint(24, 16) << true << 0u;
}

void TstMatchPainter::discPixels()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QPoint, pixel);
    QFETCH(bool, transparent);
    QFETCH(uint, colour);

    const QPixmap pixmap = CreateDiscPixmap(width, height, red, green, blue);
    QCOMPARE(pixmap.size(), QSize(width, height));
    // A fixed format without premultiplied alpha makes the channel values comparable whatever
    // format the pixmap uses.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb actual = image.pixel(pixel);
    if (transparent) {
        QCOMPARE(qAlpha(actual), 0);
    } else {
        // Compared as hexadecimal text so that a failure shows readable colours.
        QCOMPARE(QString::number(actual, 16), QString::number(colour, 16));
    }
}

void TstMatchPainter::drawAtTruncatedPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("top_left");

    QTest::newRow("whole numbers") << 10.0 << 20.0 << QPoint(10, 20);
    QTest::newRow("fractions are cut, not rounded") << 10.9 << 20.7 << QPoint(10, 20);
    // Rounding down would give -1 for both coordinates and push the disc's top and left rim off
    // the canvas.
    QTest::newRow("negative fractions go toward zero") << -0.5 << -0.7 << QPoint(0, 0);
}

void TstMatchPainter::drawAtTruncatedPosition()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, top_left);

    // An obstacle and a ball of equal position, size and colour must give identical images, which
    // the last check compares whole.
    const SpriteNonMoving obstacle(x, y, 32, 255, 0, 0);
    const SpriteBall ball(x, y, 32, 255, 0, 0);
    MatchPainter match_painter;
    QImage canvas = MakeCanvas();
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        match_painter.PaintDisc(painter, obstacle);
    }

    const int left = top_left.x();
    const int top = top_left.y();
    // The left and top rim pixels carry the full colour only if the disc starts exactly here. With
    // x = 10.9 rounded to 11, the pixel at x = 10 would still be background.
    QCOMPARE(canvas.pixel(left, top + 16), 0xffff0000u);
    QCOMPARE(canvas.pixel(left + 16, top), 0xffff0000u);
    QCOMPARE(canvas.pixel(left + 16, top + 16), background); // masked centre
    QCOMPARE(canvas.pixel(left + 31, top + 31), background); // outside the disc

    QImage ball_canvas = MakeCanvas();
    {
        QPainter painter(&ball_canvas);
        match_painter.PaintDisc(painter, ball);
    }
    QVERIFY(ball_canvas == canvas);
}

void TstMatchPainter::drawnAtDevicePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");

    QTest::newRow("1: the sprite's own image") << 1.0 << 32;
    QTest::newRow("2: a 64-pixel image") << 2.0 << 32;
    QTest::newRow("1.5: a 48-pixel image") << 1.5 << 32;
    QTest::newRow("3: a 96-pixel image") << 3.0 << 32;
    QTest::newRow("2, odd size: a 34-pixel image") << 2.0 << 17;
}

// On a device of more pixels the disc is drawn from an image made at that many pixels by the
// same shading rule, not blown up from the smaller one (whose pixels would show as blocks).
void TstMatchPainter::drawnAtDevicePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    // The disc's side in device pixels, for example 32 * 1.5 = 48.
    const int device_size = qRound(size * ratio);

    QImage canvas(qRound(100 * ratio), qRound(100 * ratio), QImage::Format_ARGB32);
    // Set before the painter begins, so that the sprite's position and size count as logical units
    // and the painter scales them to device pixels.
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(background);
    {
        QPainter painter(&canvas);
        MatchPainter().PaintDisc(painter, SpriteBall(10, 20, size, 200, 100, 50));
    }

    QImage expected(device_size, device_size, QImage::Format_ARGB32);
    expected.fill(background);
    {
        QPainter painter(&expected);
        // The reference is a disc made directly at the device size and painted on the same
        // background, so masked pixels compare equal too.
        painter.drawPixmap(0, 0, CreateDiscPixmap(device_size, device_size, 200, 100, 50));
    }
    // The copy takes its rectangle in device pixels: at ratio 1.5 the logical position (10, 20) is
    // (15, 30).
    QImage drawn = canvas.copy(qRound(10 * ratio), qRound(20 * ratio), device_size, device_size);
    // The copy keeps the canvas's ratio while the expected image has 1.0, so the two are brought
    // into line before they are compared.
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(drawn, expected);
}

namespace {

// A painter on a small canvas of the given device pixel ratio.
struct CanvasAt
{
    explicit CanvasAt(qreal ratio)
        : image(qRound(40 * ratio), qRound(40 * ratio), QImage::Format_ARGB32)
    {
        image.setDevicePixelRatio(ratio);
        // Begins only after the ratio is set, because the painter takes its scaling from the
        // image.
        painter.begin(&image);
    }

    // Declared before the painter so that it is destroyed after it; a paint device must outlive
    // the painter working on it.
    QImage image;
    QPainter painter;
};

} // namespace

// Frames come fifty times a second: a disc image is made on the first frame at a ratio and
// then reused for every sprite of that size and colour, never made again for each frame.
void TstMatchPainter::discImageMadeOncePerRatio()
{
    MatchPainter match_painter;
    const SpriteBall ball(0, 0, 32, 0, 255, 0);
    const SpriteBall other_ball(100, 50, 32, 0, 255, 0);
    const SpriteNonMoving post(0, 0, 32, 255, 255, 255);

    // Copies of a QPixmap share one cacheKey, while a newly made pixmap gets another, so equal
    // keys below mean that the image was reused and not merely drawn alike.
    const QPixmap single = match_painter.Disc(ball, 1.0);
    QCOMPARE(single.size(), QSize(32, 32));
    QCOMPARE(single.devicePixelRatio(), 1.0);
    // The two balls differ only in position, which must not count when an image is looked up.
    QCOMPARE(match_painter.Disc(other_ball, 1.0).cacheKey(), single.cacheKey());

    const QPixmap first = match_painter.Disc(ball, 2.0);
    QCOMPARE(first.devicePixelRatio(), 2.0);
    QCOMPARE(first.size(), QSize(64, 64));
    QVERIFY(first.cacheKey() != single.cacheKey());
    // What a frame paints with is that very image.
    CanvasAt twice(2.0);
    match_painter.PaintDisc(twice.painter, other_ball);
    QCOMPARE(match_painter.Disc(other_ball, 2.0).cacheKey(), first.cacheKey());

    // Another colour or ratio gets its own image; the earlier ones stay.
    QVERIFY(match_painter.Disc(post, 2.0).cacheKey() != first.cacheKey());
    QCOMPARE(match_painter.Disc(ball, 1.5).size(), QSize(48, 48));
    // Asked for again after other ratios and another colour, so keeping just the latest image
    // would fail here.
    QCOMPARE(match_painter.Disc(ball, 2.0).cacheKey(), first.cacheKey());
    QCOMPARE(match_painter.Disc(ball, 1.0).cacheKey(), single.cacheKey());
}

void TstMatchPainter::playerDirectionLine_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("on_line");
    QTest::addColumn<QPoint>("off_line");

    // Player at (10, 10), centre (26, 26), line 16 pixels long; headings in steps of 18
    // degrees clockwise from straight up.
    QTest::newRow("up") << 0 << QPoint(26, 13) << QPoint(13, 26);
    QTest::newRow("right") << 5 << QPoint(39, 26) << QPoint(26, 13);
    QTest::newRow("down") << 10 << QPoint(26, 39) << QPoint(39, 26);
    QTest::newRow("left") << 15 << QPoint(13, 26) << QPoint(26, 39);
}

// Both sample points lie 13 pixels from the centre: one on the line, the other on bare disc a
// quarter turn away, where the red shade is 255 * 13 / 16, cut to 207.
void TstMatchPainter::playerDirectionLine()
{
    QFETCH(int, heading);
    QFETCH(QPoint, on_line);
    QFETCH(QPoint, off_line);

    const QImage canvas = DrawPlayer(SpritePlayer(10, 10, heading, 32, 255, 0, 0));
    QCOMPARE(canvas.pixel(on_line), 0xffffffffu);
    // The disc itself is transparent here, so white can only come from the line.
    QCOMPARE(canvas.pixel(26, 26), 0xffffffffu); // the line starts at the centre
    QCOMPARE(qGreen(canvas.pixel(off_line)), 0); // the disc, red shade only
    QVERIFY(qRed(canvas.pixel(off_line)) > 0);
}

void TstMatchPainter::fullTurnKeepsLine()
{
    SpritePlayer player(10, 10, 3, 32, 0, 0, 255);
    const QImage before = DrawPlayer(player);
    player.Turn();
    QVERIFY(DrawPlayer(player) != before);
    // Nineteen more turns after the first make twenty, and 20 * 18 degrees is a full circle. The
    // heading must wrap back to 3 for the check below to hold.
    for (int i = 1; i != 20; ++i) {
        player.Turn();
    }
    QCOMPARE(player.GetHeading(), 3);
    QVERIFY(DrawPlayer(player) == before);
}

// Paint order is players in list order, then balls, then obstacles, each covering those before it.
void TstMatchPainter::drawOrder_data()
{
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QPointF>("ball");
    QTest::addColumn<QPointF>("obstacle");
    QTest::addColumn<uint>("expected");

    // Whatever stands at (50, 50) shows its rim colour at (50, 66); the rest stays aside.
    const QPointF spot(50, 50);
    const QPointF aside1(150, 0);
    const QPointF aside2(150, 50);
    const QPointF aside3(150, 100);
    const QPointF aside4(150, 150);
    QTest::newRow("red alone") << spot << aside1 << aside2 << aside3 << 0xffff0000u;
    QTest::newRow("blue over red") << spot << spot << aside2 << aside3 << 0xff0000ffu;
    QTest::newRow("ball over players") << spot << spot << spot << aside3 << 0xff00ff00u;
    QTest::newRow("obstacle over ball") << aside1 << aside4 << spot << spot << 0xffffffffu;
    QTest::newRow("obstacle over player") << spot << aside1 << aside2 << spot << 0xffffffffu;
}

void TstMatchPainter::drawOrder()
{
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    QFETCH(QPointF, ball);
    QFETCH(QPointF, obstacle);
    QFETCH(uint, expected);

    const std::vector<SpritePlayer> players{SpritePlayer(red.x(), red.y(), 0, 32, 255, 0, 0),
                                            SpritePlayer(blue.x(), blue.y(), 0, 32, 0, 0, 255)};
    // The first two obstacles stay fixed in every row, and their left rims are checked at the end;
    // the third is the one the row places.
    const std::vector<SpriteNonMoving> obstacles{
        SpriteNonMoving(0, 150, 32, 255, 255, 255), SpriteNonMoving(50, 150, 32, 255, 255, 255),
        SpriteNonMoving(obstacle.x(), obstacle.y(), 32, 255, 255, 255)};
    ArenaSettings settings;
    settings.screen_width = 200;
    settings.screen_height = 200;
    const std::vector<SpriteBall> balls{SpriteBall(ball.x(), ball.y(), 32, 0, 255, 0)};
    const Game game(settings, players, balls, obstacles);

    QImage canvas(200, 200, QImage::Format_ARGB32);
    // Black is not among the expected colours, so a sprite that was not painted fails its row.
    canvas.fill(0xff000000);
    {
        QPainter painter(&canvas);
        MatchPainter().Paint(painter, game);
    }
    QCOMPARE(QString::number(canvas.pixel(50, 66), 16), QString::number(expected, 16));
    // Every sprite is drawn, the obstacles that bound the goal band too.
    QCOMPARE(canvas.pixel(0, 166), 0xffffffffu);
    QCOMPARE(canvas.pixel(50, 166), 0xffffffffu);
}

// QPixmap needs a GUI application object, which this main creates before the tests run.
QTEST_MAIN(TstMatchPainter)
#include "tst_matchpainter.moc"
