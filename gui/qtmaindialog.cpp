// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmaindialog.h"

#include "desktoprepeat.h"
#include "frame.h"
#include "matchsounds.h"
#include "modelversion.h"
#include "pausenote.h"
#include "playdevices.h"
#include "recentreplays.h"
#include "savedreplay.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace tamo::qbbl {

namespace {

constexpr QRgb background_colour = 0xff010101;

constexpr int countdown_ms = 1000;
// Often enough for the ring to shrink smoothly, and apart from the frames' 20 ms.
constexpr int ring_repaint_ms = 40;

// The program's exit status when F2 ends it.
constexpr int quit_status = 1;

constexpr int clock_pixels = 18;
constexpr int clock_top = 4;

// Every match's computers get new luck from the clock.
std::uint64_t Seed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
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

QtMainDialog::QtMainDialog(const Game& game, QWidget* parent, const Pilots& pilots,
                           KeyBindings keys, MatchRule rule, std::vector<QString> names)
    : QtHideAndShowDialog(parent), m_start(game), m_pilots(pilots),
      m_background(Background(game.GetWidth(), game.GetHeight(), devicePixelRatioF())),
      m_seed(Seed()), m_repeat(DesktopRepeatTiming()),
      m_match(game, pilots, m_seed, KeyRepeat(m_repeat.delay_ms, m_repeat.rate), rule),
      m_input(m_match, std::move(keys)), m_ending(names), m_side_colours(TextColoursOf(game)),
      m_goal_cue(names), m_score_painter(std::move(names), m_side_colours)
{
    // Every frame covers the whole window, so the style sheet's gradient need not be drawn
    // underneath fifty times a second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ui.setupUi(this);
    setGeometry(0, 0, game.GetWidth(), game.GetHeight());

    // Centred by the arena's size: the form's minimum size still holds until the next line.
    move(screen()->availableGeometry().center() -
         QRect(0, 0, game.GetWidth(), game.GetHeight()).center());
    setFixedSize(game.GetWidth(), game.GetHeight());

    connect(&m_timer, &QTimer::timeout, this, &QtMainDialog::onTimer);
    connect(&m_countdown_timer, &QTimer::timeout, this, &QtMainDialog::onCountdownTimer);
    connect(&m_ring_timer, &QTimer::timeout, this, &QtMainDialog::onRingTimer);
    m_countdown_timer.start(countdown_ms);
}

QtMainDialog::~QtMainDialog()
{
    GiveBackPads();
}

void QtMainDialog::UseDevices(PlayDevices* devices, bool sound)
{
    m_devices.Take(devices, sound, [this](const PadEvent& event) { OnPad(event); });
}

void QtMainDialog::GiveBackPads()
{
    m_devices.GiveBack();
    m_input.LetGoOfEverything();
}

void QtMainDialog::PlaySound(Effect effect, double strength)
{
    m_devices.Play(effect, strength);
}

void QtMainDialog::RecordReplays(const ArenaSettings& arena, std::vector<std::string> names,
                                 const QString& folder)
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.arena = arena;
    setup.rule = m_match.GetRule();
    setup.names = std::move(names);
    setup.names.resize(m_pilots.size());
    setup.pilots = m_pilots;
    setup.repeat_delay_ms = m_repeat.delay_ms;
    setup.repeat_rate = m_repeat.rate;
    m_replays_folder = folder;
    m_recorder.emplace(std::move(setup));
    StartRecording();
}

void QtMainDialog::StartRecording()
{
    if (!m_recorder) {
        return;
    }
    ReplaySetup setup = m_recorder->GetReplay().setup;
    setup.seed = m_seed;
    setup.started = QDateTime::currentSecsSinceEpoch();
    m_recorder.emplace(std::move(setup));
}

void QtMainDialog::KeepReplay()
{
    // A match that never began is no match to watch again.
    if (!m_recorder || m_recorder->GetReplay().summary.frames == 0) {
        return;
    }
    RecentReplays store =
        m_replays_folder.isEmpty() ? RecentReplays() : RecentReplays(m_replays_folder);
    m_kept_replay = m_recorder->GetReplay();
    if (const QString error = store.Keep(*m_kept_replay); !error.isEmpty()) {
        qWarning("%s", qPrintable(tr("The replay was not kept: %1").arg(error)));
    }
    StartRecording();
}

void QtMainDialog::hideEvent(QHideEvent* event)
{
    // Minimised, the window is still the match's: the pause waits for it to come back.
    if (event->spontaneous()) {
        QtHideAndShowDialog::hideEvent(event);
        return;
    }
    KeepReplay();
    // Closed, the window is gone for the pads at once, though it may be deleted later.
    GiveBackPads();
    QtHideAndShowDialog::hideEvent(event);
}

void QtMainDialog::OnPad(const PadEvent& event)
{
    if (m_ending.IsShowingResult()) {
        if (event.kind == PadEvent::Kind::pressed) {
            if (const auto choice = m_ending.PadPressed(event.button)) {
                Choose(*choice);
            }
        }
        return;
    }
    Answer(m_input.PadChanged(event));
}

void QtMainDialog::ShowResult()
{
    KeepReplay();
    if (m_kept_replay) {
        if (MatchResult* result = m_ending.Result()) {
            result->AddButton(
                {ResultChoice::save_replay, tr("Save replay"), {Qt::Key_S}, {PadButton::west}});
        }
    }
    // Nothing moves under the result, and no key reaches the match.
    m_timer.stop();
    m_countdown_timer.stop();
    m_ring_timer.stop();
    m_ring_shown = false;
    // The last goal's cue would stand frozen around the result.
    m_goal_cue.Reset();
    m_input.LetGoOfEverything();
    m_input.SetWaiting(true);
    update();
}

QRect QtMainDialog::GetResultButton(ResultChoice choice) const
{
    if (m_ending.IsShowingResult()) {
        for (const auto& [painted, rect] : m_result_painter.ButtonRects()) {
            if (painted == choice) {
                return rect;
            }
        }
    }
    return {};
}

void QtMainDialog::Choose(ResultChoice choice)
{
    switch (choice) {
    case ResultChoice::play_again:
        PlayAgain();
        return;
    case ResultChoice::menu:
        close();
        return;
    case ResultChoice::save_replay:
        SaveReplay();
        return;
    }
}

void QtMainDialog::SaveReplay()
{
    MatchResult* result = m_ending.Result();
    if (!m_kept_replay || result == nullptr) {
        return;
    }
    result->AddLine(SaveReplayForGood(*m_kept_replay, m_replays_folder));
    // Once is enough.
    m_kept_replay.reset();
    update();
}

void QtMainDialog::PlayAgain()
{
    KeepReplay();
    m_kept_replay.reset();
    m_seed = Seed();
    m_match = Match(m_start, m_pilots, m_seed, KeyRepeat(m_repeat.delay_ms, m_repeat.rate),
                    m_match.GetRule());
    StartRecording();
    m_ending.Restart();
    m_goal_cue.Reset();
    m_input.LetGoOfEverything();
    // A new match starts playing: a Pause pressed in the last one is over.
    m_pause.ForgetPauseKey(GetWindowState());
    m_ring_shown = false;
    m_input.SetWaiting(m_pause.IsWaiting());
    if (!m_pause.IsWaiting()) {
        m_countdown_timer.start(countdown_ms);
    }
    update();
}

void QtMainDialog::Answer(WindowRequest request)
{
    switch (request) {
    case WindowRequest::none:
        return;
    case WindowRequest::close:
        switch (m_ending.CloseAsked(m_match)) {
        case MatchEnding::Step::none:
            return;
        case MatchEnding::Step::show_result:
            ShowResult();
            return;
        case MatchEnding::Step::close:
            close();
            return;
        }
        return;
    case WindowRequest::pause:
        OnPauseChange(m_pause.PauseKey(GetWindowState()));
        return;
    case WindowRequest::quit:
        // Whatever F2 is bound to has happened; now the program ends at once, no window
        // closed first, but through the event loop: the menu and everything it owns are torn
        // down in order, the devices' thread joined and the sound closed. The devices go
        // before this window does, so it lets go of them now. The match played so far is kept
        // as a closed window keeps it.
        KeepReplay();
        GiveBackPads();
        QCoreApplication::exit(quit_status);
        return;
    }
}

WindowState QtMainDialog::GetWindowState() const
{
    return {.active = isActiveWindow(), .minimized = isMinimized()};
}

void QtMainDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
        OnPauseChange(m_pause.WindowChanged(GetWindowState()));
    }
    QtHideAndShowDialog::changeEvent(event);
}

void QtMainDialog::focusOutEvent(QFocusEvent* event)
{
    // The releases of the keys held now go elsewhere.
    m_input.LetGoOfEverything();
    QtHideAndShowDialog::focusOutEvent(event);
}

void QtMainDialog::keyPressEvent(QKeyEvent* event)
{
    if (m_ending.IsShowingResult()) {
        if (event->isAutoRepeat()) {
            return;
        }
        if (const auto choice = m_ending.KeyPressed(event->key())) {
            Choose(*choice);
        } else if (event->key() == Qt::Key_F2) {
            Answer(WindowRequest::quit);
        }
        return;
    }
    Answer(m_input.KeyPressed(event->key(), event->timestamp(), event->isAutoRepeat()));
}

void QtMainDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_ending.IsShowingResult() && event->button() == Qt::LeftButton) {
        if (const auto choice = m_result_painter.ButtonAt(event->position().toPoint())) {
            Choose(*choice);
        }
    }
    QtHideAndShowDialog::mousePressEvent(event);
}

void QtMainDialog::keyReleaseEvent(QKeyEvent* event)
{
    m_input.KeyReleased(event->key(), event->timestamp(), event->isAutoRepeat());
}

void QtMainDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);

    m_score_painter.PaintFlash(painter, m_match.GetGame(), m_goal_cue);

    // The players' heading lines.
    QPen pen = painter.pen();
    pen.setWidth(3);
    pen.setColor(QColor(255, 255, 255, 255));
    painter.setPen(pen);
    m_match_painter.Paint(painter, m_match.GetGame());

    m_score_painter.PaintScore(painter, m_match.GetGame(), m_goal_cue);

    DrawClock(painter);

    if (const MatchResult* result = m_ending.Result()) {
        m_result_painter.Paint(painter, rect(), *result, m_side_colours);
    } else if (const auto cause = m_pause.GetCause()) {
        DrawPauseNote(painter, rect(), *cause, m_input.PPauses());
    } else if (m_ring_shown) {
        const double elapsed = static_cast<double>(m_countdown_clock.elapsed());
        DrawCountdownRing(painter, rect(), std::max(1.0 - elapsed / countdown_ms, 0.0));
    }
}

void QtMainDialog::DrawClock(QPainter& painter)
{
    const MatchRule& rule = m_match.GetRule();
    if (rule.kind != MatchRule::Kind::minutes) {
        return;
    }
    const std::int64_t left = FramesLeft(rule, m_match.GetStats().FramesPlayed());
    // Counted up to the whole second, so that 0:00 shows only once the time is up.
    const QString text = m_match.GetVerdict().golden_goal
                             ? tr("Golden goal")
                             : MatchResult::Clock(left + frames_per_second - 1);
    painter.save();
    painter.setClipping(false);
    QFont font = painter.font();
    font.setPixelSize(clock_pixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, clock_top, width(), QFontMetrics(font).height()), Qt::AlignHCenter,
                     text);
    painter.restore();
}

void QtMainDialog::onTimer()
{
    // No press came to take these back: the keys are up.
    m_input.BeforeFrame();
    m_match.Frame();
    m_goal_cue.AfterFrame(m_match);
    // Under the result the match is over and already kept.
    if (m_recorder && !m_ending.IsShowingResult()) {
        m_recorder->Record(m_match);
    }
    for (const FrameEvent& event : m_match.GetGame().GetEvents()) {
        if (const auto cue = SoundOf(event)) {
            PlaySound(cue->effect, cue->strength);
        }
    }
    if (m_ending.AfterFrame(m_match) == MatchEnding::Step::show_result) {
        PlaySound(Effect::final);
        ShowResult();
    }
    // At once, not queued: each tick shows.
    repaint();
}

void QtMainDialog::onCountdownTimer()
{
    m_countdown_timer.stop();
    m_ring_timer.stop();
    m_ring_shown = false;
    m_timer.start(frame_ms);
    PlaySound(Effect::start);
}

void QtMainDialog::onRingTimer()
{
    update();
}

void QtMainDialog::OnPauseChange(MatchPause::Change change)
{
    switch (change) {
    case MatchPause::Change::none:
        return;
    case MatchPause::Change::began:
    case MatchPause::Change::cause_changed:
        // Nothing runs while the match waits: the last frame stays, with the note over it.
        m_timer.stop();
        m_countdown_timer.stop();
        m_ring_timer.stop();
        m_ring_shown = false;
        m_input.LetGoOfEverything();
        break;
    case MatchPause::Change::ended:
        // As at the start: a second to get the fingers back on the keys. Under the result
        // nothing runs.
        if (!m_ending.IsShowingResult()) {
            m_countdown_timer.start(countdown_ms);
            // The arena stands still for that second: the ring says why.
            m_countdown_clock.start();
            m_ring_timer.start(ring_repaint_ms);
            m_ring_shown = true;
        }
        break;
    }
    m_input.SetWaiting(m_pause.IsWaiting() || m_ending.IsShowingResult());
    update();
}

} // namespace tamo::qbbl
