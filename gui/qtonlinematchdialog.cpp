// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtonlinematchdialog.h"

#include "game.h"
#include "match.h"
#include "matchsounds.h"
#include "onlinenote.h"
#include "pads.h"
#include "playdevices.h"
#include "recentreplays.h"
#include "savedreplay.h"
#include "session.h"
#include "sidecolours.h"

#include <QCloseEvent>
#include <QColor>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QtDebug>

namespace tamo::qbbl {

namespace {

// Often enough that a frame starts within a few milliseconds of its time; the match itself
// keeps to the 20 ms frames by the clock.
constexpr int tick_ms = 4;
// Opaque, and one step off black in each channel.
constexpr QRgb background_colour = 0xff010101;
// A round trip above this, or a side that had to wait, is felt: the window says so.
constexpr std::int64_t poor_round_trip_us = 250'000;
// The players' names, red's first.
std::vector<std::string> NamesOf(const net::Connection& connection)
{
    // A connection knows its own name and the other's, while the match wants red, the host, first.
    // On the joiner's side the pair starts as blue, red and is swapped, so both sides build the
    // same list.
    std::vector<std::string> names{connection.GetName(), connection.GetRemoteName()};
    if (!connection.IsHost()) {
        std::swap(names[0], names[1]);
    }
    return names;
}

std::vector<QString> ShownNamesOf(const net::Connection& connection)
{
    std::vector<QString> names;
    for (const std::string& name : NamesOf(connection)) {
        names.push_back(QString::fromStdString(name));
    }
    return names;
}

// The replay's set-up: the host's match.
ReplaySetup SetupOf(const net::Connection& connection)
{
    // The set-up is there only once the handshake is done, so this must not be called on a
    // connection that is still connecting.
    return net::OnlineReplaySetup(*connection.GetSetup(), NamesOf(connection),
                                  QDateTime::currentSecsSinceEpoch());
}

} // namespace

// The connection must already be in its playing phase, for the initialisers read its set-up and
// names. The members depend on each other in order: m_play comes before all that read it, and
// m_confirmed before m_side_colours, which takes its colours from the confirmed match. The
// header's order of declaration has to keep to that.
QtOnlineMatchDialog::QtOnlineMatchDialog(std::unique_ptr<OnlinePlay> play, KeyBindings keys,
                                         QWidget* parent)
    : QtHideAndShowDialog(parent), m_play(std::move(play)), m_keys(std::move(keys)),
      m_confirmed(SetupOf(*m_play->connection)), m_goal_cue(ShownNamesOf(*m_play->connection)),
      m_side_colours(TextColoursOf(m_confirmed.GetMatch().GetGame())),
      m_score_painter(ShownNamesOf(*m_play->connection), m_side_colours)
{
    // Qt then does not clear the window before painting, so paintEvent has to fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Game& game = Session().GetMatch().GetGame();
    // Both texts go into one arg call, which fills the markers in a single pass: a player's name
    // that itself contains %1 stays as it is.
    setWindowTitle(tr("Quabble online: %1 against %2")
                       .arg(m_play->connection->IsHost() ? tr("red") : tr("blue"),
                            QString::fromStdString(m_play->connection->GetRemoteName())));
    // The game is painted without scaling, so the window takes exactly its size.
    setFixedSize(game.GetWidth(), game.GetHeight());
    move(screen()->availableGeometry().center() - rect().center());
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &QtOnlineMatchDialog::onTimer);
    // An arriving packet runs the same step at once instead of waiting for the next tick, up to 4
    // ms later.
    connect(&m_play->link->Socket(), &QUdpSocket::readyRead, this, &QtOnlineMatchDialog::onTimer);
    m_timer.start(tick_ms);
}

QtOnlineMatchDialog::~QtOnlineMatchDialog()
{
    GiveBackDevices();
    // Torn down with the program rather than closed: the match so far is kept all the same.
    m_confirmed.CatchUp(GetSession().GetInputs());
    // After an ordinary close the replay has been kept already, and m_replay_kept makes this call
    // do nothing.
    KeepReplay();
}

void QtOnlineMatchDialog::UseDevices(PlayDevices* devices, bool sound)
{
    // The callback holds a pointer to this window, so the devices must be given back before it is
    // gone: hideEvent does so on closing, and the destructor at the latest.
    m_devices.Take(devices, sound, [this](const PadEvent& event) { OnPad(event); });
}

void QtOnlineMatchDialog::GiveBackDevices()
{
    m_devices.GiveBack();
}

void QtOnlineMatchDialog::PlaySound(Effect effect, double strength)
{
    m_devices.Play(effect, strength);
}

void QtOnlineMatchDialog::OnPad(const PadEvent& event)
{
    // Either pad steers this side's player; a third only walks the windows.
    if (event.player < 0 || event.player >= Pads::players) {
        return;
    }
    switch (event.kind) {
    case PadEvent::Kind::connected:
        return;
    case PadEvent::Kind::disconnected:
        // A pad that is unplugged sends no releases, so the actions it still held are let go here;
        // otherwise they would stay pressed in the session.
        for (const Action action : m_keys.PadGone(event.player)) {
            Session().Release(action);
        }
        return;
    case PadEvent::Kind::pressed:
        // Under the result a press can only choose one of its buttons and no longer reaches the
        // session.
        if (m_result) {
            if (const auto choice = m_result->ChoiceOfPad(event.button)) {
                Choose(*choice);
            }
        } else if (event.button == PadButton::start) {
            // Start asks the session to pause or go on, and the repaint lets the note follow.
            Session().TogglePause();
            update();
        } else if (event.button == PadButton::back) {
            close();
        } else {
            // One button may stand for several actions or for none, so the bindings answer with a
            // list.
            for (const Action action : m_keys.PadPressed(event.player, event.button)) {
                Session().Press(action);
            }
        }
        return;
    case PadEvent::Kind::released:
        for (const Action action : m_keys.PadReleased(event.player, event.button)) {
            Session().Release(action);
        }
        return;
    }
}

// The session exists only once the connection is playing, which is when this window is made, so it
// is dereferenced without a test.
net::Session& QtOnlineMatchDialog::Session()
{
    return *m_play->connection->GetSession();
}

const net::Session& QtOnlineMatchDialog::GetSession() const
{
    return *m_play->connection->GetSession();
}

void QtOnlineMatchDialog::LetGo()
{
    // Both records of what is held are emptied together, the bindings' keys and buttons and the
    // session's actions, so that they do not disagree.
    m_keys.ReleaseAll();
    Session().ReleaseAll();
}

void QtOnlineMatchDialog::changeEvent(QEvent* event)
{
    // Out of focus the key releases go elsewhere: this side lets go, and the match goes on,
    // for the other side plays on.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        LetGo();
    }
    QtHideAndShowDialog::changeEvent(event);
}

void QtOnlineMatchDialog::focusOutEvent(QFocusEvent* event)
{
    LetGo();
    QtHideAndShowDialog::focusOutEvent(event);
}

void QtOnlineMatchDialog::hideEvent(QHideEvent* event)
{
    // Minimised, the window still plays the match, which goes on on the other side.
    if (event->spontaneous()) {
        QtHideAndShowDialog::hideEvent(event);
        return;
    }
    // Closed, the window is gone for the pads at once, though it may be deleted later.
    GiveBackDevices();
    QtHideAndShowDialog::hideEvent(event);
}

void QtOnlineMatchDialog::closeEvent(QCloseEvent* event)
{
    // The order matters: no more ticks, then the last confirmed frames are played into
    // m_confirmed, then the replay is written with them, and only then does this side leave the
    // session.
    m_timer.stop();
    CatchUp();
    KeepReplay();
    Session().Leave();
    QtHideAndShowDialog::closeEvent(event);
}

void QtOnlineMatchDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is tested before everything else, so it closes the window also under the result, and
    // whatever it may be bound to.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->isAutoRepeat()) {
        return; // the match repeats held keys itself
    }
    // Under the result keys only choose its buttons; one that fits none is dropped here and does
    // not steer.
    if (m_result) {
        if (const auto choice = m_result->ChoiceOfKey(event->key())) {
            Choose(*choice);
        }
        return;
    }
    // P and Pause work as pause keys only while no action is bound to them: a player who steers
    // with P keeps it for steering.
    if ((event->key() == Qt::Key_P || event->key() == Qt::Key_Pause) &&
        !m_keys.IsBound(event->key())) {
        Session().TogglePause();
        update();
        return;
    }
    for (const Action action : m_keys.Press(event->key())) {
        Session().Press(action);
    }
}

void QtOnlineMatchDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_result && event->button() == Qt::LeftButton) {
        // Choosing the menu closes the window, but Qt puts off the deletion that WA_DeleteOnClose
        // asks for, so the call to the base class below still has a live object.
        if (const auto choice = m_result_painter.ButtonAt(event->position().toPoint())) {
            Choose(*choice);
        }
    }
    QtHideAndShowDialog::mousePressEvent(event);
}

// May be called more than once. The first call builds the result and later ones can only add the
// cause: if the match is played out and the other side then leaves, the result is already up and
// gains one line saying so.
void QtOnlineMatchDialog::ShowResult()
{
    if (!m_result) {
        m_result.emplace(m_confirmed.GetMatch(), ShownNamesOf(*m_play->connection));
        // An online match cannot be started again from here, and Choose does nothing for this
        // choice.
        m_result->RemoveButton(ResultChoice::play_again);
        // With no confirmed frame there is no replay, so saving one is not offered.
        if (m_confirmed.GetFrames() != 0) {
            m_result->AddButton(
                {ResultChoice::save_replay, tr("Save replay"), {Qt::Key_S}, {PadButton::west}});
        }
        // Nothing this side holds steers on under the result.
        LetGo();
    }
    const QString cause = Cause();
    // A match that simply ended has no cause to show. The flag keeps the line from being added
    // again when a later step comes back here.
    if (!cause.isEmpty() && !m_cause_shown) {
        m_result->AddLine(cause);
        m_cause_shown = true;
    }
    update();
}

void QtOnlineMatchDialog::Choose(ResultChoice choice)
{
    // Pads, keys and the mouse all end here, so a choice does the same whichever way it was made.
    switch (choice) {
    case ResultChoice::play_again:
        return;
    case ResultChoice::menu:
        close();
        return;
    case ResultChoice::save_replay:
        // SaveReplayForGood answers with a text, which becomes a line of the result.
        m_result->AddLine(SaveReplayForGood(m_confirmed.GetReplay(), m_replays_folder));
        // Once is enough.
        m_result->RemoveButton(ResultChoice::save_replay);
        update();
        return;
    }
}

void QtOnlineMatchDialog::keyReleaseEvent(QKeyEvent* event)
{
    // While a key is held, auto-repeat can send releases of its own; taking them would let the
    // action go although the key is still down.
    if (event->isAutoRepeat()) {
        return;
    }
    for (const Action action : m_keys.Release(event->key())) {
        Session().Release(action);
    }
}

// Runs for confirmed frames only, so a sound or a goal cue is not given for a guess that is taken
// back later.
void QtOnlineMatchDialog::AfterConfirmedFrame(const Match& match)
{
    // The whistle that starts a local match after its countdown starts this one at once.
    if (m_confirmed.GetFrames() == 1) {
        PlaySound(Effect::start, 1.0);
    }
    for (const SoundCue& cue : CuesOfFrame(match)) {
        PlaySound(cue.effect, cue.strength);
    }
    m_goal_cue.AfterFrame(match);
}

// Plays the session's inputs into m_confirmed, a second match beside the session's own. Sounds,
// score, result and replay go by this one, while the players are painted from the session's match,
// which may run ahead on guesses.
void QtOnlineMatchDialog::CatchUp()
{
    m_confirmed.CatchUp(GetSession().GetInputs(),
                        [this](const Match& match) { AfterConfirmedFrame(match); });
    // The two tests are separate: the replay is kept here once m_confirmed is done, the result
    // opens once its match is over. Both are met again on later steps, and m_replay_kept and
    // m_result make each happen once.
    if (m_confirmed.IsDone()) {
        KeepReplay();
    }
    if (m_confirmed.GetMatch().IsOver() && !m_result) {
        ShowResult();
    }
}

void QtOnlineMatchDialog::KeepReplay()
{
    // Kept once, with what both sides confirmed: a match that never began is none to watch.
    if (m_replay_kept || m_confirmed.GetFrames() == 0) {
        return;
    }
    // Set before the writing, so a failure is reported once and not tried again on every 4 ms
    // tick.
    m_replay_kept = true;
    // An empty folder name means the store's default place.
    RecentReplays store =
        m_replays_folder.isEmpty() ? RecentReplays() : RecentReplays(m_replays_folder);
    if (const QString error = store.Keep(m_confirmed.GetReplay()); !error.isEmpty()) {
        qWarning("%s", qPrintable(tr("The replay was not kept: %1").arg(error)));
    }
}

void QtOnlineMatchDialog::onTimer()
{
    // Update comes first, so that CatchUp and the tests below see what has just arrived.
    m_play->connection->Update();
    CatchUp();
    const net::Session& session = GetSession();
    // The flag keeps this to one report, for a packet can still bring us here after the timer has
    // stopped.
    if (session.GetDesync() && !m_desync_logged) {
        // Kept for whoever looks into it: the frame and both sides' hashes, and this side's
        // state there.
        const net::Desync& desync = *session.GetDesync();
        qWarning("The two games differ at frame %u: this side's state hash %016llx, the "
                 "other's %016llx; %zu frames of inputs kept",
                 desync.frame, static_cast<unsigned long long>(desync.local_hash),
                 static_cast<unsigned long long>(desync.remote_hash), session.GetInputs().size());
        m_desync_logged = true;
    }
    const auto state = session.GetState();
    if (state == net::Session::State::lost || state == net::Session::State::left ||
        state == net::Session::State::desync) {
        // In these three states the match cannot go on. CatchUp above has already taken in the
        // confirmed frames, so the replay holds them all.
        m_timer.stop();
        KeepReplay();
        ShowResult();
        return;
    }
    // With a tick of 4 ms and frames of 20 ms, about four of five ticks find no new frame and
    // paint nothing. A new frame is painted at once with repaint rather than queued.
    if (session.GetFrame() != m_shown_frame) {
        m_shown_frame = session.GetFrame();
        repaint();
    } else if (state != net::Session::State::playing) {
        update();
    }
}

QString QtOnlineMatchDialog::Cause() const
{
    const net::Session& session = GetSession();
    switch (session.GetState()) {
    case net::Session::State::lost:
        return tr("Connection lost");
    case net::Session::State::left:
        return tr("%1 left the match")
            .arg(QString::fromStdString(m_play->connection->GetRemoteName()));
    case net::Session::State::desync:
        // In this state the session has its desync record, so it is read without a test.
        return tr("The two games differ at frame %1").arg(session.GetDesync()->frame);
    case net::Session::State::playing:
    case net::Session::State::paused:
    case net::Session::State::waiting:
        break;
    }
    return {};
}

QString QtOnlineMatchDialog::GetNote() const
{
    // The result says the rest.
    if (m_result) {
        return {};
    }
    const QString other = QString::fromStdString(m_play->connection->GetRemoteName());
    // All states are listed without a default, so the compiler can point out a new one that has no
    // note decided.
    switch (GetSession().GetState()) {
    case net::Session::State::paused:
        return OnlineNote::Text(OnlineNote::Kind::paused, other);
    case net::Session::State::waiting:
        return OnlineNote::Text(OnlineNote::Kind::waiting, other);
    case net::Session::State::playing:
    case net::Session::State::lost:
    case net::Session::State::left:
    case net::Session::State::desync:
        break;
    }
    return {};
}

QString QtOnlineMatchDialog::GetLinkLine() const
{
    // The round trip is measured in microseconds and shown in milliseconds. Exactly 250 000 us
    // does not count as poor yet, 250 001 does.
    const net::SessionStats& stats = GetSession().GetStats();
    return OnlineNote::LinkLine(font(), QString::fromStdString(m_play->connection->GetRemoteName()),
                                stats.round_trip_us / net::us_per_ms,
                                stats.round_trip_us > poor_round_trip_us);
}

void QtOnlineMatchDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole window is filled first, because WA_OpaquePaintEvent leaves that to us.
    painter.fillRect(rect(), QColor::fromRgba(background_colour));
    QPen pen = painter.pen();
    pen.setWidth(3);
    pen.setColor(QColor(255, 255, 255, 255));
    painter.setPen(pen);
    // Two matches are painted together: the session's, newest but partly guessed, for the play,
    // and the confirmed one for the flash and the score.
    const Game& game = GetSession().GetMatch().GetGame();
    // The score as both sides confirmed it: a goal on a guess may be taken back.
    const Game& confirmed = m_confirmed.GetMatch().GetGame();
    m_score_painter.PaintFlash(painter, confirmed, m_goal_cue);
    // The order sets what lies on top: the flash is under the play, and the score is over it.
    m_painter.Paint(painter, game);
    m_score_painter.PaintScore(painter, confirmed, m_goal_cue);

    OnlineNote::PaintLinkLine(painter, rect(), GetLinkLine(),
                              GetSession().GetStats().round_trip_us > poor_round_trip_us);
    if (m_result) {
        painter.setFont(OnlineNote::Font(painter.font()));
        m_result_painter.Paint(painter, rect(), *m_result, m_side_colours);
        // The result takes the note's place, so the two are not painted over each other.
        return;
    }
    // The note comes last and lies over the picture; while the match simply plays, it is empty and
    // nothing is painted.
    if (const QString note = GetNote(); !note.isEmpty()) {
        OnlineNote::PaintNote(painter, rect(), note);
    }
}

} // namespace tamo::qbbl
