// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmaindialog.h"

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStaticText>
#include <QTimer>
#include <cstdlib>

namespace tamo::qbbl {

namespace {

constexpr QRgb background_colour = 0xff010101;

constexpr int countdown_ms = 1000;
constexpr int frame_ms = 20;

// Draws the number as drawText(rect, 0, ...) would, pixel for pixel, but keeps the text's
// layout between frames: laying out the two counters afresh on every frame cost as much as
// drawing all the sprites. The clip stands in for the one drawText sets when the text's box
// does not fit the rectangle; the counters are painted last, so it need not be undone.
void DrawCounter(QPainter& painter, const QRect& rect, int value, QStaticText& text)
{
    const QString digits = QString::number(value);
    if (text.text() != digits) {
        text.setTextFormat(Qt::PlainText);
        text.setText(digits);
    }
    painter.setClipRect(rect);
    painter.drawStaticText(rect.topLeft(), text);
}

// The arena's background, WIDTH x HEIGHT in the window's own coordinates. It is made at the
// screen's device pixel ratio, so that every frame copies it instead of scaling it up (at
// scale 2 the scaling was almost all of a frame's cost); at ratio 1 it is the plain
// WIDTH x HEIGHT pixmap. The pixmap keeps the screen's own pixel format (two bytes a pixel on
// a 16-bit X screen, RGB30 on a 30-bit one), so it is filled through the colour, never by
// writing 32-bit words into its memory: exactly 0xff010101 where the screen has that colour,
// the nearest it has elsewhere.
QPixmap Background(int width, int height, qreal ratio)
{
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor::fromRgba(background_colour));
    return pixmap;
}

} // namespace

QtMainDialog::QtMainDialog(const Game& game, QWidget* parent)
    : QtHideAndShowDialog(parent),
      m_background(Background(game.GetWidth(), game.GetHeight(), devicePixelRatioF())), m_game(game)
{
    // Every frame covers the whole window, so the style sheet's gradient need not be drawn
    // underneath fifty times a second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ui.setupUi(this);
    setGeometry(0, 0, m_game.GetWidth(), m_game.GetHeight());

    // Centred by the arena's size: the form's minimum size still holds until the next line.
    move(screen()->availableGeometry().center() -
         QRect(0, 0, m_game.GetWidth(), m_game.GetHeight()).center());
    setFixedSize(m_game.GetWidth(), m_game.GetHeight());

    connect(&m_timer, &QTimer::timeout, this, &QtMainDialog::onTimer);
    connect(&m_countdown_timer, &QTimer::timeout, this, &QtMainDialog::onCountdownTimer);
    m_countdown_timer.start(countdown_ms);
}

void QtMainDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape belongs to the window, never to the match, whatever the players bound.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    m_game.PressKey(event->key());
    if (event->key() == Qt::Key_F2) {
        // Whatever F2 is bound to happens first; then the program ends on the spot, no window
        // closed first.
        std::exit(1);
    }
}

void QtMainDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);

    // The players' heading lines and the counters share this pen.
    QPen pen = painter.pen();
    pen.setWidth(3);
    pen.setColor(QColor(255, 255, 255, 255));
    painter.setPen(pen);
    m_match_painter.Paint(painter, m_game);

    QFont font = painter.font();
    font.setFamily(QStringLiteral("Courier"));
    painter.setFont(font);
    const auto [red_goals, blue_goals] = m_game.GetScore();
    DrawCounter(painter, QRect(120, 0, 80, 20), red_goals, m_red_goals_text);
    DrawCounter(painter, QRect(440, 0, 80, 20), blue_goals, m_blue_goals_text);
}

void QtMainDialog::onTimer()
{
    m_game.Tick();
    // At once, not queued: each tick shows.
    repaint();
}

void QtMainDialog::onCountdownTimer()
{
    m_countdown_timer.stop();
    m_timer.start(frame_ms);
}

} // namespace tamo::qbbl
