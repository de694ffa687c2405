// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtreplaydialog.h"

#include "frame.h"
#include "matchresult.h"
#include "padbuttonevent.h"
#include "pads.h"
#include "replayfile.h"
#include "sidecolours.h"
#include "windowframe.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <iterator>

namespace tamo::qbbl {

namespace {

// Plays a recorded match in a window of fixed size. The constructor loads the file and, if the
// replay reaches its recorded end, starts a timer; each tick has OnTick step m_player and repaint.
// Keys and pad buttons lead to the same methods, which change the pause, the speed or the player's
// place. The goal cue must follow each move of the player: AfterFrame after a step, Skip after a
// jump, Reset before playing again. When the file does not play, m_player is null, the cue and the
// score painter stay empty and only m_error is drawn, so the event handlers test m_player first.
constexpr QRgb background_colour = 0xff010101;
// The size of the window that only says why a file does not play.
constexpr int message_width = 640;
constexpr int message_height = 400;
constexpr int text_margin = 24;
constexpr int line_height = 20;
// The unit that lets ×0.5 be counted in whole numbers.
constexpr int half_frames_a_frame = 2;
constexpr int status_alpha = 160;
// A name in the status line is cut short to this many pixels.
constexpr int longest_name = 120;

} // namespace

QtReplayDialog::QtReplayDialog(const QString& path, QWidget* parent) : QtHideAndShowDialog(parent)
{
    setWindowTitle(tr("Replay"));
    // Qt no longer clears the window before a paint, so paintEvent has to fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LoadedReplay loaded = ReplayFile::Load(path);
    if (loaded.replay) {
        m_player = std::make_unique<ReplayPlayer>(std::move(*loaded.replay));
        if (!m_player->ReachesRecordedEnd()) {
            m_player.reset();
            m_error = tr("This replay is damaged: it does not play to its recorded end.");
        }
    } else {
        m_error = loaded.error;
    }
    QSize size(message_width, message_height);
    if (m_player) {
        const Game& game = m_player->GetMatch().GetGame();
        size = QSize(game.GetWidth(), game.GetHeight());
        // An arena recorded on a larger screen is shown smaller, whole.
        const QSize room = screen()->availableGeometry().size() - window_frame_room;
        // The tighter side decides, and 1.0 keeps a small arena from being enlarged. An arena of
        // 2000 by 1000 with room for 1000 by 700 gives min(1, 0.5, 0.7) = 0.5, a window of 1000 by
        // 500.
        m_scale = std::min(
            {1.0, qreal(room.width()) / size.width(), qreal(room.height()) / size.height()});
        // Rounding down keeps the window within the room; a side that would come to 0 becomes 1.
        size = QSize(qFloor(size.width() * m_scale), qFloor(size.height() * m_scale))
                   .expandedTo(QSize(1, 1));
    }
    setFixedSize(size);
    move(screen()->availableGeometry().center() - QRect(QPoint(), size).center());
    if (m_player) {
        std::vector<QString> names;
        for (const std::string& name : m_player->GetReplay().setup.names) {
            names.push_back(QString::fromStdString(name));
        }
        // The cue takes the names first, since the next line moves them away.
        m_goal_cue.emplace(names);
        m_score_painter.emplace(std::move(names), TextColoursOf(m_player->GetMatch().GetGame()));
        connect(&m_timer, &QTimer::timeout, this, &QtReplayDialog::OnTick);
        // The timer runs only when there is a player, so OnTick uses m_player without a test.
        m_timer.start(frame_ms);
    }
}

QtReplayDialog::~QtReplayDialog() = default;

void QtReplayDialog::OnTick()
{
    if (m_paused) {
        return;
    }
    // At ×0.5 a tick adds 1, so every second tick reaches 2 and plays a frame; at ×4 it adds 8 and
    // the loop plays four frames before one repaint.
    m_half_frames += speeds[m_speed];
    while (m_half_frames >= half_frames_a_frame) {
        m_half_frames -= half_frames_a_frame;
        if (!m_player->Step()) {
            // The end stays on screen; Space or A plays it again from the start.
            SetPaused(true);
            break;
        }
        m_goal_cue->AfterFrame(m_player->GetMatch());
    }
    repaint();
}

void QtReplayDialog::SetPaused(bool paused)
{
    m_paused = paused;
    // A half frame still owed is dropped, so playing goes on from a whole frame.
    m_half_frames = 0;
    update();
}

void QtReplayDialog::TogglePause()
{
    // At the end, going on plays it again from the start.
    if (m_paused && m_player->AtEnd()) {
        m_player->Seek(0);
        m_goal_cue->Reset();
    }
    SetPaused(!m_paused);
}

void QtReplayDialog::SetSpeed(int speed)
{
    // Speeding up at ×4 or slowing down at ×0.5 changes nothing. The index also has to stay in
    // range for speeds and for the names in StatusLine.
    m_speed = std::clamp(speed, 0, static_cast<int>(std::size(speeds)) - 1);
    update();
}

void QtReplayDialog::StepFrame()
{
    // This only asks for a later paint, so the frame stepped to below is the one drawn.
    SetPaused(true);
    if (m_player->Step()) {
        m_goal_cue->AfterFrame(m_player->GetMatch());
    }
}

void QtReplayDialog::Jump(std::optional<std::int64_t> frame)
{
    // Without a goal in that direction there is no frame, and nothing changes. Otherwise a paused
    // replay stays paused and a running one plays on from there.
    if (frame) {
        m_player->Seek(*frame);
        // A jump shows no cue of the goals it passed over.
        m_goal_cue->Skip(m_player->GetMatch());
        m_half_frames = 0;
        update();
    }
}

void QtReplayDialog::keyPressEvent(QKeyEvent* event)
{
    // Without a player every key goes to the base class, as Escape does at any time.
    if (!m_player || event->key() == Qt::Key_Escape) {
        QtHideAndShowDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        TogglePause();
        break;
    case Qt::Key_Right:
        StepFrame();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        // The digit keys have consecutive codes: 1 gives index 0 (×0.5) and 4 gives index 3 (×4).
        SetSpeed(event->key() - Qt::Key_1);
        break;
    case Qt::Key_PageDown:
        Jump(m_player->NextGoal());
        break;
    case Qt::Key_PageUp:
        Jump(m_player->PreviousGoal());
        break;
    case Qt::Key_Home:
        Jump(0);
        break;
    default:
        QtHideAndShowDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QtReplayDialog::padButtonEvent(PadButtonEvent* event)
{
    if (!m_player || event->Button() == PadButton::back) {
        QtHideAndShowDialog::padButtonEvent(event);
        return;
    }
    switch (event->Button()) {
    case PadButton::south:
        TogglePause();
        break;
    case PadButton::right:
        StepFrame();
        break;
    case PadButton::up:
        SetSpeed(m_speed + 1);
        break;
    case PadButton::down:
        SetSpeed(m_speed - 1);
        break;
    case PadButton::right_shoulder:
        Jump(m_player->NextGoal());
        break;
    case PadButton::left_shoulder:
        Jump(m_player->PreviousGoal());
        break;
    default:
        QtHideAndShowDialog::padButtonEvent(event);
        return;
    }
    event->accept();
}

void QtReplayDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A fill, not a picture of the arena's size: an arena may be as large as a big screen.
    painter.fillRect(rect(), QColor::fromRgba(background_colour));
    painter.setPen(Qt::white);
    if (!m_player) {
        painter.drawText(rect().adjusted(text_margin, text_margin, -text_margin, -text_margin),
                         Qt::AlignCenter | Qt::TextWordWrap, m_error);
        return;
    }
    // The scale holds for the arena only; restoring it lets the status line be drawn in window
    // pixels.
    painter.save();
    painter.scale(m_scale, m_scale);
    QPen pen = painter.pen();
    pen.setWidth(3);
    painter.setPen(pen);
    const Game& game = m_player->GetMatch().GetGame();
    // The order makes the layers: the flash lies under the arena's picture and the score over it.
    m_score_painter->PaintFlash(painter, game, *m_goal_cue);
    m_painter.Paint(painter, game);
    m_score_painter->PaintScore(painter, game, *m_goal_cue);
    painter.restore();
    DrawStatus(painter);
}

QString QtReplayDialog::StatusLine(const QFont& base, const ReplaySetup& setup, std::int64_t frame,
                                   std::int64_t length, bool paused, int speed)
{
    const QFontMetrics metrics(base);
    // In the order of speeds, since the same index picks from both.
    static const char* const speed_names[] = {"×0.5", "×1", "×2", "×4"};
    const QString state = paused ? tr("Paused") : QString::fromUtf8(speed_names[speed]);
    // A side without a recorded name gives an empty text.
    const auto name = [&setup, &metrics](std::size_t side) {
        return side < setup.names.size()
                   ? metrics.elidedText(QString::fromStdString(setup.names[side]), Qt::ElideRight,
                                        longest_name)
                   : QString();
    };
    // One call fills all five places at once, so a name that holds "%1" is shown as it is and not
    // filled in again.
    return tr("Replay: %1 against %2   %3 / %4   %5")
        .arg(name(0), name(1), MatchResult::Clock(frame), MatchResult::Clock(length), state);
}

TextFit QtReplayDialog::StatusFit(const QFont& base, const QSize& arena, const QString& line)
{
    const QFontMetrics metrics(base);
    // The room needed comes first, then the room there is.
    return {{metrics.horizontalAdvance(line), metrics.height()}, {arena.width(), line_height}};
}

void QtReplayDialog::DrawStatus(QPainter& painter)
{
    const QString text = StatusLine(painter.font(), m_player->GetReplay().setup,
                                    m_player->GetFrame(), m_player->GetLength(), m_paused, m_speed);
    // The bar covers the lowest 20 pixels of the arena rather than adding to the window's height.
    const QRect line(0, height() - line_height, width(), line_height);
    painter.fillRect(line, QColor(0, 0, 0, status_alpha));
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignCenter, text);
}

} // namespace tamo::qbbl
