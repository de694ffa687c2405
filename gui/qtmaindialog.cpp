// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmaindialog.h"

#include "action.h"
#include "desktoprepeat.h"
#include "frame.h"
#include "matchsounds.h"
#include "playdevices.h"
#include "source.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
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
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace tamo::qbbl {

namespace {

constexpr QRgb background_colour = 0xff010101;

constexpr int countdown_ms = 1000;

// The program's exit status when F2 ends it.
constexpr int quit_status = 1;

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

QtMainDialog::QtMainDialog(const Game& game, QWidget* parent, const Pilots& pilots,
                           KeyBindings keys)
    : QtHideAndShowDialog(parent),
      m_background(Background(game.GetWidth(), game.GetHeight(), devicePixelRatioF())),
      m_match(
          game, pilots,
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
          DesktopKeyRepeat()),
      m_keys(std::move(keys))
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
    m_countdown_timer.start(countdown_ms);
}

QtMainDialog::~QtMainDialog()
{
    GiveBackPads();
}

void QtMainDialog::UseDevices(PlayDevices* devices, bool sound)
{
    m_devices = devices;
    m_sound_on = sound && devices != nullptr;
    if (m_devices != nullptr) {
        m_devices->SetMatchHandler([this](const PadEvent& event) { OnPad(event); });
        // The countdown gives the device a second to open before the whistle.
        if (m_sound_on) {
            m_devices->RequestSound();
        }
    }
}

void QtMainDialog::GiveBackPads()
{
    if (m_devices != nullptr) {
        m_devices->SetMatchHandler({});
        if (m_sound_on) {
            m_devices->ReleaseSound();
        }
        m_devices = nullptr;
    }
    m_match.ReleasePeople();
    m_pad_buttons.clear();
}

void QtMainDialog::PlaySound(Effect effect, double strength)
{
    // Asked of the devices each time: a match started before they were ready is heard as
    // soon as they are.
    if (m_sound_on && m_devices != nullptr) {
        m_devices->Play(effect, strength);
    }
}

void QtMainDialog::hideEvent(QHideEvent* event)
{
    // Closed, the window is gone for the pads at once, though it may be deleted later.
    GiveBackPads();
    QtHideAndShowDialog::hideEvent(event);
}

void QtMainDialog::OnPad(const PadEvent& event)
{
    if (event.player < 0 || event.player >= Pads::players) {
        return;
    }
    const auto player = static_cast<std::size_t>(event.player);
    if (event.kind == PadEvent::Kind::disconnected) {
        m_pad_buttons.erase(player);
        for (const Action action : all_actions) {
            m_match.Release({player, action}, Source::pad);
        }
        return;
    }
    if (event.kind != PadEvent::Kind::pressed && event.kind != PadEvent::Kind::released) {
        return;
    }
    if (event.button == PadButton::back) {
        if (event.kind == PadEvent::Kind::pressed) {
            close();
        }
        return;
    }
    Action action = Action::accelerate;
    switch (event.button) {
    case PadButton::south:
        break;
    case PadButton::east:
    case PadButton::right_shoulder:
        action = Action::turn;
        break;
    default:
        return;
    }
    const Control control{player, action};
    auto& buttons = m_pad_buttons[player];
    if (event.kind == PadEvent::Kind::released) {
        // Two buttons turn: the turn stops once neither holds it.
        if (buttons.erase(event.button) != 0 &&
            std::none_of(buttons.begin(), buttons.end(), [action](PadButton held) {
                return (held == PadButton::south) == (action == Action::accelerate);
            })) {
            m_match.Release(control, Source::pad);
        }
    } else if (!m_pause) {
        // Through the same repeat as the keys: a pad and a key on one control act as one.
        buttons.insert(event.button);
        m_match.Press(control, Source::pad);
    }
}

void QtMainDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
        m_been_active = m_been_active || isActiveWindow();
        UpdatePause();
    }
    QtHideAndShowDialog::changeEvent(event);
}

void QtMainDialog::focusOutEvent(QFocusEvent* event)
{
    // The releases of the keys held now go elsewhere.
    LetGoOfEveryKey();
    QtHideAndShowDialog::focusOutEvent(event);
}

void QtMainDialog::keyPressEvent(QKeyEvent* event)
{
    // The desktop repeats only the key pressed last; the frames repeat every held key instead.
    if (event->isAutoRepeat()) {
        return;
    }
    const int key = event->key();
    // Escape belongs to the window, never to the match, whatever the players bound.
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    if (key == Qt::Key_Pause) {
        m_paused_by_key = !m_paused_by_key;
        UpdatePause();
        return;
    }
    // X11 repeats a key with a release and a press at the same time, and Qt does not always
    // see the pair for what it is (it must find both events waiting): the press of such a
    // pair takes back its release, and the key stays held.
    const auto pending = std::find(m_pending_releases.begin(), m_pending_releases.end(),
                                   std::pair{key, event->timestamp()});
    if (pending != m_pending_releases.end()) {
        m_pending_releases.erase(pending);
        return;
    }
    // A new press of a key let go of in this frame.
    ReleasePendingKeys(key);
    // A waiting match takes no pushes.
    if (!m_pause) {
        for (const Control control : m_keys.ControlsOf(key)) {
            m_match.Press(control, Source::keyboard);
        }
    }
    if (key == Qt::Key_F2) {
        // Whatever F2 is bound to happens first; then the program ends at once, no window
        // closed first, but through the event loop: the menu and everything it owns are torn
        // down in order, the devices' thread joined and the sound closed. The devices go
        // before this window does, so it lets go of them now.
        GiveBackPads();
        QCoreApplication::exit(quit_status);
    }
}

void QtMainDialog::keyReleaseEvent(QKeyEvent* event)
{
    // On X11 each repeated press comes after a repeated release: the key is still down.
    if (event->isAutoRepeat()) {
        return;
    }
    // Synthetic events carry no time; only a real one can be half of a repeat.
    if (event->timestamp() != 0) {
        m_pending_releases.emplace_back(event->key(), event->timestamp());
        return;
    }
    ReleaseKey(event->key());
}

void QtMainDialog::ReleaseKey(int key)
{
    for (const Control control : m_keys.ControlsOf(key)) {
        m_match.Release(control, Source::keyboard);
    }
}

void QtMainDialog::ReleasePendingKeys(std::optional<int> key)
{
    const auto released = [key](const std::pair<int, quint64>& pending) {
        return !key || pending.first == *key;
    };
    for (const auto& pending : m_pending_releases) {
        if (released(pending)) {
            ReleaseKey(pending.first);
        }
    }
    std::erase_if(m_pending_releases, released);
}

void QtMainDialog::LetGoOfEveryKey()
{
    m_match.ReleasePeople();
    m_pending_releases.clear();
    m_pad_buttons.clear();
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
    m_match_painter.Paint(painter, m_match.GetGame());

    QFont font = painter.font();
    font.setFamily(QStringLiteral("Courier"));
    painter.setFont(font);
    const auto [red_goals, blue_goals] = m_match.GetGame().GetScore();
    DrawCounter(painter, QRect(120, 0, 80, 20), red_goals, m_red_goals_text);
    DrawCounter(painter, QRect(440, 0, 80, 20), blue_goals, m_blue_goals_text);

    if (m_pause) {
        DrawPauseNote(painter, rect(), *m_pause);
    }
}

void QtMainDialog::onTimer()
{
    // No press came to take these back: the keys are up.
    ReleasePendingKeys();
    m_match.Frame();
    for (const FrameEvent& event : m_match.GetGame().GetEvents()) {
        if (const auto cue = SoundOf(event)) {
            PlaySound(cue->effect, cue->strength);
        }
    }
    // At once, not queued: each tick shows.
    repaint();
}

void QtMainDialog::onCountdownTimer()
{
    m_countdown_timer.stop();
    m_timer.start(frame_ms);
    PlaySound(Effect::start);
}

void QtMainDialog::UpdatePause()
{
    std::optional<PauseCause> cause;
    if (m_paused_by_key) {
        cause = PauseCause::pause_key;
    } else if ((m_been_active && !isActiveWindow()) || isMinimized()) {
        cause = PauseCause::window_inactive;
    }
    if (cause == m_pause) {
        return;
    }
    const bool resumes = m_pause && !cause;
    m_pause = cause;
    if (m_pause) {
        // Nothing runs while the match waits: the last frame stays, with the note over it.
        m_timer.stop();
        m_countdown_timer.stop();
        LetGoOfEveryKey();
    } else if (resumes) {
        // As at the start: a second to get the fingers back on the keys.
        m_countdown_timer.start(countdown_ms);
    }
    update();
}

} // namespace tamo::qbbl
