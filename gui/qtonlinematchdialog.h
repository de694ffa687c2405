// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "confirmedplay.h"
#include "devicelease.h"
#include "effects.h"
#include "goalcue.h"
#include "matchpainter.h"
#include "matchresult.h"
#include "onlinekeys.h"
#include "onlineplay.h"
#include "qthideandshowdialog.h"
#include "resultpainter.h"
#include "scorepainter.h"
#include "sidecolours.h"

#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace tamo::qbbl {

namespace net {
class Session;
}
class PlayDevices;
struct PadEvent;

// The window of an online match. It looks like the game window, with a line at the bottom for
// the link: the round trip, and a warning when it is poor. This side steers its own player
// with either player's keys or any pad. P, Pause or a pad's Start pauses both sides, and plays
// on; losing the focus lets go of this side's keys but does not pause, since the other side
// plays on. A silent link shows
// "Waiting for" the other player; after 5 s the match ends with "Connection lost". Escape
// leaves the match (the other side is told) and closes the window.
//
// A match that ends, by its rule or cut short, shows its result over the arena as a local match
// does, with why it ended, "Save replay" and "Menu" (no "Play again": that is a new match to
// host or join).
//
// The match as both sides confirmed it is played again beside the one shown (ConfirmedPlay)
// and kept among the recent replays once it ends: with its result, a lost connection, the other
// side leaving, the window closing or the two games differing. The sounds, the score and the
// goal's cue come from that match too: a frame shown on a guess of the other player's keys may
// be taken back (a bounce that never was) or played again after a rollback (a bounce heard
// twice), a confirmed one never is. They come a little after the picture: the other side's
// one-way delay less the input delay, a few frames at most on a good line.
class QtOnlineMatchDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    QtOnlineMatchDialog(std::unique_ptr<OnlinePlay> play, KeyBindings keys,
                        QWidget* parent = nullptr);
    ~QtOnlineMatchDialog() override;

    // From now on the pads steer this side's player (A pushes, B or the right shoulder turns,
    // Start pauses, Back leaves) and, with SOUND, the match is heard. The devices outlive the
    // window.
    void UseDevices(PlayDevices* devices, bool sound);

    [[nodiscard]] const net::Session& GetSession() const;
    // The note over the arena while the match waits (paused, or for the other player), empty
    // otherwise; and the link's line.
    [[nodiscard]] QString GetNote() const;
    // The result while it shows over the arena, or null.
    [[nodiscard]] const MatchResult* GetResult() const { return m_result ? &*m_result : nullptr; }
    [[nodiscard]] QString GetLinkLine() const;
    // The match as both sides confirmed it, with its replay so far.
    [[nodiscard]] const net::ConfirmedPlay& GetConfirmedPlay() const { return m_confirmed; }
    // Keeps the replay in FOLDER's recent replays rather than in the platform's data place.
    void KeepReplaysIn(const QString& folder) { m_replays_folder = folder; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTimer();

private:
    [[nodiscard]] net::Session& Session();
    // Why the match stopped, when it was cut short.
    [[nodiscard]] QString Cause() const;
    void ShowResult();
    void Choose(ResultChoice choice);
    void LetGo();
    // Plays the frames confirmed since the last time; keeps the replay once the match ends.
    void CatchUp();
    void KeepReplay();
    void AfterConfirmedFrame(const Match& match);
    void OnPad(const PadEvent& event);
    void GiveBackDevices();
    void PlaySound(Effect effect, double strength);

    std::unique_ptr<OnlinePlay> m_play;
    OnlineKeys m_keys;
    MatchPainter m_painter;
    QTimer m_timer{this};
    std::uint32_t m_shown_frame = 0;
    bool m_desync_logged = false;
    net::ConfirmedPlay m_confirmed;
    QString m_replays_folder;
    bool m_replay_kept = false;
    DeviceLease m_devices;
    GoalCue m_goal_cue;
    SideColours m_side_colours;
    ScorePainter m_score_painter;
    std::optional<MatchResult> m_result;
    ResultPainter m_result_painter;
    bool m_cause_shown = false;
};

} // namespace tamo::qbbl
