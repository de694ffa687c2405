// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"
#include "exactcompare.h"
#include "sprite.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>
#include <cmath>

using namespace tamo::qbbl;

namespace {

constexpr QRgb background = 0xff203040;

QImage MakeCanvas()
{
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(background);
    return canvas;
}

QImage DrawPlayer(const SpritePlayer& player)
{
    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    painter.setPen(QPen(Qt::white, 1));
    player.Draw(painter);
    return canvas;
}

void SetArena(int width, int height, double friction, double goal_top, double goal_bottom)
{
    SpriteMoving::SetArenaSize(width, height);
    SpriteMoving::SetFriction(friction);
    SpriteBall::SetGoalPoles(goal_top, goal_bottom);
    SpriteBall::ResetScore();
}

} // namespace

class TstSprites : public QObject
{
    Q_OBJECT

private slots:
    void discPixels_data();
    void discPixels();
    void drawAtTruncatedPosition_data();
    void drawAtTruncatedPosition();
    void drawnAtDevicePixelRatio_data();
    void drawnAtDevicePixelRatio();
    void sharpImageMadeOncePerRatio();
    void playerDirectionLine_data();
    void playerDirectionLine();
    void fullTurnKeepsLineButNotBearing();
    void ballMove_data();
    void ballMove();
    void playerMove_data();
    void playerMove();
    void frictionOverFrames_data();
    void frictionOverFrames();
    void accelerate_data();
    void accelerate();
    void turnIsClockwise_data();
    void turnIsClockwise();
};

void TstSprites::discPixels_data()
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
    QTest::newRow("black centre") << 32 << 32 << 255 << 0 << 0 << QPoint(16, 16) << true << 0u;
    QTest::newRow("top rim") << 32 << 32 << 255 << 0 << 0 << QPoint(16, 0) << false << 0xffff0000u;
    QTest::newRow("left rim") << 32 << 32 << 255 << 0 << 0 << QPoint(0, 16) << false << 0xffff0000u;
    QTest::newRow("next to the centre")
        << 32 << 32 << 255 << 0 << 0 << QPoint(17, 16) << false << 0xff0f0000u;
    QTest::newRow("half way") << 32 << 32 << 255 << 0 << 0 << QPoint(24, 16) << false
                              << 0xff7f0000u;
    QTest::newRow("diagonal inside")
        << 32 << 32 << 255 << 0 << 0 << QPoint(27, 27) << false << 0xfff70000u;
    QTest::newRow("blue rim") << 32 << 32 << 0 << 0 << 255 << QPoint(16, 0) << false << 0xff0000ffu;
    QTest::newRow("green half way")
        << 32 << 32 << 0 << 255 << 0 << QPoint(24, 16) << false << 0xff007f00u;
    QTest::newRow("mixed colour half way")
        << 32 << 32 << 200 << 100 << 50 << QPoint(24, 16) << false << 0xff643219u;
    QTest::newRow("wide: radius from the height")
        << 40 << 20 << 255 << 0 << 0 << QPoint(20, 0) << false << 0xffff0000u;
    QTest::newRow("wide: beyond the radius")
        << 40 << 20 << 255 << 0 << 0 << QPoint(5, 10) << true << 0u;
    QTest::newRow("wide: inside") << 40 << 20 << 255 << 0 << 0 << QPoint(29, 10) << false
                                  << 0xffe50000u;
    QTest::newRow("dim colour: exact rim")
        << 32 << 32 << 1 << 1 << 1 << QPoint(16, 0) << false << 0xff010101u;
    QTest::newRow("dim colour: inner pixel truncates to black")
        << 32 << 32 << 1 << 1 << 1 << QPoint(24, 16) << true << 0u;
}

void TstSprites::discPixels()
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
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb actual = image.pixel(pixel);
    if (transparent) {
        QCOMPARE(qAlpha(actual), 0);
    } else {
        QCOMPARE(QString::number(actual, 16), QString::number(colour, 16));
    }
}

void TstSprites::drawAtTruncatedPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("top_left");

    QTest::newRow("whole numbers") << 10.0 << 20.0 << QPoint(10, 20);
    QTest::newRow("fractions are cut, not rounded") << 10.9 << 20.7 << QPoint(10, 20);
    QTest::newRow("negative fractions go toward zero") << -0.5 << -0.7 << QPoint(0, 0);
}

void TstSprites::drawAtTruncatedPosition()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, top_left);

    const SpriteNonMoving obstacle(x, y, 32, 255, 0, 0);
    const SpriteBall ball(x, y, 32, 255, 0, 0);
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        static_cast<const Sprite&>(obstacle).Draw(painter);
    }

    const int left = top_left.x();
    const int top = top_left.y();
    QCOMPARE(canvas.pixel(left, top + 16), 0xffff0000u);
    QCOMPARE(canvas.pixel(left + 16, top), 0xffff0000u);
    QCOMPARE(canvas.pixel(left + 16, top + 16), background); // masked centre
    QCOMPARE(canvas.pixel(left + 31, top + 31), background); // outside the disc

    QImage ball_canvas = MakeCanvas();
    {
        QPainter painter(&ball_canvas);
        static_cast<const Sprite&>(ball).Draw(painter);
    }
    QVERIFY(ball_canvas == canvas);
}

void TstSprites::drawnAtDevicePixelRatio_data()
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
void TstSprites::drawnAtDevicePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    const int device_size = qRound(size * ratio);

    QImage canvas(qRound(100 * ratio), qRound(100 * ratio), QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(background);
    {
        QPainter painter(&canvas);
        SpriteBall(10, 20, size, 200, 100, 50).Draw(painter);
    }

    QImage expected(device_size, device_size, QImage::Format_ARGB32);
    expected.fill(background);
    {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, CreateDiscPixmap(device_size, device_size, 200, 100, 50));
    }
    QImage drawn = canvas.copy(qRound(10 * ratio), qRound(20 * ratio), device_size, device_size);
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(drawn, expected);
}

namespace {

// Lets the test see which image a sprite paints with.
struct ProbeBall : SpriteBall
{
    using Sprite::PixmapFor;
    using SpriteBall::SpriteBall;
};

// A painter on a small canvas of the given device pixel ratio.
struct CanvasAt
{
    explicit CanvasAt(qreal ratio)
        : image(qRound(40 * ratio), qRound(40 * ratio), QImage::Format_ARGB32)
    {
        image.setDevicePixelRatio(ratio);
        painter.begin(&image);
    }

    QImage image;
    QPainter painter;
};

} // namespace

// Frames come fifty times a second: the sharper image is made on the first frame at a ratio
// and then reused, by the sprite and by its copies, never made again for each frame.
void TstSprites::sharpImageMadeOncePerRatio()
{
    const ProbeBall ball(0, 0, 32, 0, 255, 0);

    CanvasAt single(1.0);
    QCOMPARE(ball.PixmapFor(single.painter).cacheKey(), ball.m_pixmap.cacheKey());

    CanvasAt twice(2.0);
    const QPixmap first = ball.PixmapFor(twice.painter);
    QCOMPARE(first.devicePixelRatio(), 2.0);
    QCOMPARE(first.size(), QSize(64, 64));
    QCOMPARE(ball.PixmapFor(twice.painter).cacheKey(), first.cacheKey());
    const ProbeBall copy = ball;
    QCOMPARE(copy.PixmapFor(twice.painter).cacheKey(), first.cacheKey());

    // Another ratio gets its own image; the sprite's own one never changes.
    CanvasAt half_again(1.5);
    QCOMPARE(ball.PixmapFor(half_again.painter).size(), QSize(48, 48));
    QCOMPARE(ball.m_pixmap.size(), QSize(32, 32));
    QCOMPARE(ball.m_pixmap.devicePixelRatio(), 1.0);
}

void TstSprites::playerDirectionLine_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("on_line");
    QTest::addColumn<QPoint>("off_line");

    // Player at (10, 10), centre (26, 26), line 16 pixels long.
    QTest::newRow("up") << 0.0 << QPoint(26, 13) << QPoint(13, 26);
    QTest::newRow("right") << half_pi << QPoint(39, 26) << QPoint(26, 13);
    QTest::newRow("down") << pi << QPoint(26, 39) << QPoint(39, 26);
    QTest::newRow("left") << three_half_pi << QPoint(13, 26) << QPoint(26, 39);
}

void TstSprites::playerDirectionLine()
{
    QFETCH(double, angle);
    QFETCH(QPoint, on_line);
    QFETCH(QPoint, off_line);

    const QImage canvas = DrawPlayer(SpritePlayer(10, 10, angle, 32, 255, 0, 0));
    QCOMPARE(canvas.pixel(on_line), 0xffffffffu);
    QCOMPARE(canvas.pixel(26, 26), 0xffffffffu); // the line starts at the centre
    QCOMPARE(qGreen(canvas.pixel(off_line)), 0); // the disc, red shade only
    QVERIFY(qRed(canvas.pixel(off_line)) > 0);
}

void TstSprites::fullTurnKeepsLineButNotBearing()
{
    SpritePlayer player(10, 10, 1.0, 32, 0, 0, 255);
    const QImage before = DrawPlayer(player);
    for (int i = 0; i != 20; ++i) {
        player.Turn();
    }
    QCOMPARE_NEAR(player.m_angle, 1.0 + two_pi, 1e-12);
    QVERIFY(DrawPlayer(player) == before);
}

void TstSprites::ballMove_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<double>("goal_top");
    QTest::addColumn<double>("goal_bottom");
    QTest::addColumn<double>("friction");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");
    QTest::addColumn<int>("goals_right");
    QTest::addColumn<int>("goals_left");

    // Arena 640 (or narrower) by 400, ball size 32: the right edge is at 608, the bottom at 368.
    QTest::newRow("open field") << 640 << QPointF(100, 100) << QPointF(2, -3) << 100.0 << 300.0
                                << 0.5 << QPointF(102, 97) << QPointF(1, -1.5) << 0 << 0;
    QTest::newRow("no friction") << 640 << QPointF(100, 100) << QPointF(2, -3) << 100.0 << 300.0
                                 << 1.0 << QPointF(102, 97) << QPointF(2, -3) << 0 << 0;
    QTest::newRow("left goal from x -3")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 200)
        << QPointF(1, 0) << 0 << 1;
    QTest::newRow("left wall just inside the band")
        << 640 << QPointF(-1, 100.5) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 100.5)
        << QPointF(1, 0) << 0 << 1;
    QTest::newRow("left wall above the band")
        << 640 << QPointF(-1, 50) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("left wall on the top post")
        << 640 << QPointF(-1, 100) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 100)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("left wall on the bottom post")
        << 640 << QPointF(-1, 300) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 300)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("right goal") << 640 << QPointF(607, 200) << QPointF(3, 0) << 100.0 << 300.0
                                << 0.5 << QPointF(608, 200) << QPointF(-1.5, 0) << 1 << 0;
    QTest::newRow("right wall on the top post")
        << 640 << QPointF(607, 100) << QPointF(3, 0) << 100.0 << 300.0 << 0.5 << QPointF(608, 100)
        << QPointF(-1.5, 0) << 0 << 0;
    QTest::newRow("exactly at the right edge")
        << 640 << QPointF(606, 200) << QPointF(2, 0) << 100.0 << 300.0 << 0.5 << QPointF(608, 200)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("exactly at the bottom edge")
        << 640 << QPointF(100, 366) << QPointF(0, 2) << 100.0 << 300.0 << 0.5 << QPointF(100, 368)
        << QPointF(0, 1) << 0 << 0;
    QTest::newRow("top wall") << 640 << QPointF(100, 1) << QPointF(0, -3) << 100.0 << 300.0 << 0.5
                              << QPointF(100, 0) << QPointF(0, 1.5) << 0 << 0;
    QTest::newRow("bottom wall") << 640 << QPointF(100, 367) << QPointF(0, 3) << 100.0 << 300.0
                                 << 0.5 << QPointF(100, 368) << QPointF(0, -1.5) << 0 << 0;
    QTest::newRow("beyond the left wall, moving away")
        << 640 << QPointF(-5, 50) << QPointF(1, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(0.5, 0) << 0 << 0;
    QTest::newRow("beyond the bottom wall, moving away")
        << 640 << QPointF(100, 380) << QPointF(0, -2) << 100.0 << 300.0 << 0.5 << QPointF(100, 368)
        << QPointF(0, -1) << 0 << 0;
    QTest::newRow("through the top-left corner")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << 100.0 << 300.0 << 0.5 << QPointF(0, 0)
        << QPointF(1.5, 1.5) << 0 << 0;
    QTest::newRow("goal test sees the top edge before it is clamped")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << -5.0 << 0.0 << 0.5 << QPointF(0, 0)
        << QPointF(1.5, 1.5) << 0 << 1;
    QTest::newRow("inverted band never scores")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << 300.0 << 100.0 << 0.5 << QPointF(0, 200)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("arena narrower than the ball: left wall wins")
        << 20 << QPointF(5, 50) << QPointF(-10, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(5, 0) << 0 << 0;
}

void TstSprites::ballMove()
{
    QFETCH(int, width);
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(double, goal_top);
    QFETCH(double, goal_bottom);
    QFETCH(double, friction);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);
    QFETCH(int, goals_right);
    QFETCH(int, goals_left);

    SetArena(width, 400, friction, goal_top, goal_bottom);
    SpriteBall ball(position.x(), position.y(), 32, 0, 255, 0);
    ball.SetSpeed(speed.x(), speed.y());
    ball.Move();

    QCOMPARE_EXACT(ball.m_x, expected_position.x());
    QCOMPARE_EXACT(ball.m_y, expected_position.y());
    QCOMPARE_EXACT(ball.m_dx, expected_speed.x());
    QCOMPARE_EXACT(ball.m_dy, expected_speed.y());
    QCOMPARE(SpriteBall::GetScore(), std::make_pair(goals_right, goals_left));
}

void TstSprites::playerMove_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");

    // Friction 0.5, goal band 100 to 300, height 400.
    QTest::newRow("open field") << 640 << QPointF(100, 100) << QPointF(2, -3) << QPointF(102, 97)
                                << QPointF(1, -1.5);
    QTest::newRow("left goal mouth is a wall")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << QPointF(0, 200) << QPointF(1, 0);
    QTest::newRow("right goal mouth is a wall")
        << 640 << QPointF(607, 200) << QPointF(3, 0) << QPointF(608, 200) << QPointF(-1.5, 0);
    QTest::newRow("top-left corner")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << QPointF(0, 0) << QPointF(1.5, 1.5);
    QTest::newRow("bottom-right corner")
        << 640 << QPointF(607, 367) << QPointF(3, 3) << QPointF(608, 368) << QPointF(-1.5, -1.5);
    QTest::newRow("reaching x 0 exactly")
        << 640 << QPointF(1, 100) << QPointF(-1, 0) << QPointF(0, 100) << QPointF(-0.5, 0);
    QTest::newRow("beyond the left wall, moving away")
        << 640 << QPointF(-5, 100) << QPointF(1, 0) << QPointF(0, 100) << QPointF(0.5, 0);
    QTest::newRow("beyond the right wall, moving away")
        << 640 << QPointF(620, 100) << QPointF(-1, 0) << QPointF(608, 100) << QPointF(-0.5, 0);
    QTest::newRow("arena narrower than the player: right wall tested last")
        << 20 << QPointF(5, 100) << QPointF(-10, 0) << QPointF(-12, 100) << QPointF(-5, 0);
}

void TstSprites::playerMove()
{
    QFETCH(int, width);
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);

    SetArena(width, 400, 0.5, 100.0, 300.0);
    SpritePlayer player(position.x(), position.y(), 0.0, 32, 255, 0, 0);
    player.SetSpeed(speed.x(), speed.y());
    player.Move();

    QCOMPARE_EXACT(player.m_x, expected_position.x());
    QCOMPARE_EXACT(player.m_y, expected_position.y());
    QCOMPARE_EXACT(player.m_dx, expected_speed.x());
    QCOMPARE_EXACT(player.m_dy, expected_speed.y());
    QCOMPARE(SpriteBall::GetScore(), std::make_pair(0, 0)); // players never score
}

void TstSprites::frictionOverFrames_data()
{
    QTest::addColumn<double>("friction");
    QTest::addColumn<int>("frames");

    QTest::newRow("none") << 1.0 << 100;
    QTest::newRow("medium") << 0.99 << 50;
    QTest::newRow("low") << 0.999 << 200;
}

void TstSprites::frictionOverFrames()
{
    QFETCH(double, friction);
    QFETCH(int, frames);

    SetArena(100000, 100000, friction, 100.0, 300.0);
    SpriteBall ball(1000, 1000, 32, 0, 255, 0);
    SpritePlayer player(1000, 2000, 0.0, 32, 255, 0, 0);
    ball.SetSpeed(1, 0);
    player.SetSpeed(0, 1);
    for (int i = 0; i != frames; ++i) {
        ball.Move();
        player.Move();
    }
    const double expected = std::pow(friction, frames);
    QCOMPARE_NEAR(ball.m_dx, expected, 1e-13);
    QCOMPARE_NEAR(player.m_dy, expected, 1e-13);
    if (friction == 1.0) {
        QCOMPARE_EXACT(ball.m_dx, 1.0);
        QCOMPARE_EXACT(ball.m_x, 1000.0 + frames);
    }
}

void TstSprites::accelerate_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QPointF>("start_speed");
    QTest::addColumn<QPointF>("expected_speed");

    QTest::newRow("up") << 0.0 << 1 << QPointF(0, 0) << QPointF(0, -1);
    QTest::newRow("right, three times") << half_pi << 3 << QPointF(0, 0) << QPointF(3, 0);
    QTest::newRow("down") << pi << 2 << QPointF(0, 0) << QPointF(0, 2);
    QTest::newRow("left") << three_half_pi << 1 << QPointF(0, 0) << QPointF(-1, 0);
    QTest::newRow("on top of a speed") << half_pi << 1 << QPointF(0.5, 0.25) << QPointF(1.5, 0.25);
    QTest::newRow("no limit") << half_pi << 100 << QPointF(0, 0) << QPointF(100, 0);
}

void TstSprites::accelerate()
{
    QFETCH(double, angle);
    QFETCH(int, presses);
    QFETCH(QPointF, start_speed);
    QFETCH(QPointF, expected_speed);

    SpritePlayer player(100, 100, angle, 32, 255, 0, 0);
    player.SetSpeed(start_speed.x(), start_speed.y());
    for (int i = 0; i != presses; ++i) {
        player.Accelerate();
    }
    QCOMPARE_NEAR(player.m_dx, expected_speed.x(), 1e-13);
    QCOMPARE_NEAR(player.m_dy, expected_speed.y(), 1e-13);
    QCOMPARE_EXACT(player.m_angle, angle);
    QCOMPARE_EXACT(player.m_x, 100.0); // the move comes with the next frame
}

void TstSprites::turnIsClockwise_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<QPointF>("facing");

    QTest::newRow("none") << 0 << QPointF(0, -1);
    QTest::newRow("one step of 18 degrees")
        << 1 << QPointF(0.30901699437494745, -0.95105651629515353);
    QTest::newRow("a quarter: right") << 5 << QPointF(1, 0);
    QTest::newRow("a half: down") << 10 << QPointF(0, 1);
    QTest::newRow("three quarters: left") << 15 << QPointF(-1, 0);
    QTest::newRow("full turn: up again") << 20 << QPointF(0, -1);
}

void TstSprites::turnIsClockwise()
{
    QFETCH(int, turns);
    QFETCH(QPointF, facing);

    SpritePlayer player(100, 100, 0.0, 32, 255, 0, 0);
    for (int i = 0; i != turns; ++i) {
        player.Turn();
    }
    QCOMPARE_NEAR(player.m_angle, turns * (pi / 10), 1e-13); // never wrapped
    player.Accelerate();
    QCOMPARE_NEAR(player.m_dx, facing.x(), 1e-13);
    QCOMPARE_NEAR(player.m_dy, facing.y(), 1e-13);
}

QTEST_MAIN(TstSprites)
#include "tst_sprites.moc"
