// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktoprepeat.h"
#include "devicelease.h"
#include "effects.h"
#include "game.h"
#include "goalcue.h"
#include "keybindings.h"
#include "level.h"
#include "match.h"
#include "matchending.h"
#include "matchinput.h"
#include "matchpainter.h"
#include "matchpause.h"
#include "qthideandshowdialog.h"
#include "replayrecorder.h"
#include "resultpainter.h"
#include "scorepainter.h"
#include "sidecolours.h"
#include "ui_qtmaindialog.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

namespace tamo::qbbl {

class PlayDevices;
struct PadEvent;

// The window a match runs in: it waits a second, then advances and repaints the match every
// 20 ms. Everything visible is painted, the counters over their halves with the players' names
// and, for a second after each goal, the goal's cue; Escape closes it, F2 ends the program with
// status 1, Pause (or P, or a pad's Start) pauses and resumes, every other key goes to the match.
// Held keys repeat on the frames, each on its own (the desktop repeats only the last one). While
// the window is not the active one the match waits; back in front, it counts down a second again.
//
// A match with an end stops there, with the final whistle, and its result shows over the
// arena (MatchEnding says when, MatchResult what); Escape in a match in which a goal fell shows
// the result first. The result's buttons ("Play again", "Menu") answer keys, pads and clicks.
class QtMainDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    // PILOTS says which players the computer steers (none when empty); the computers' luck
    // comes from the clock, so no two matches play alike. KEYS are the players' keys. RULE says
    // when the match ends; NAMES are the players' names, red's first.
    explicit QtMainDialog(const Game& game, QWidget* parent = nullptr, const Pilots& pilots = {},
                          KeyBindings keys = KeyBindings(), MatchRule rule = MatchRule(),
                          std::vector<QString> names = {});
    ~QtMainDialog() override;

    // From now on the pads steer the players (A pushes, B or the right shoulder turns, Back
    // closes the window) and, with SOUND, the match is heard. The devices outlive the window.
    void UseDevices(PlayDevices* devices, bool sound);

    // From now on every match of this window is recorded and kept among the recent replays
    // (RecentReplays in FOLDER, or in the platform's data place when empty) when it ends,
    // is played again or the window closes. ARENA is what the game was made from (MakeGame),
    // NAMES the players' names.
    void RecordReplays(const ArenaSettings& arena, std::vector<std::string> names,
                       const QString& folder = {});

    [[nodiscard]] const Game& GetGame() const { return m_match.GetGame(); }
    [[nodiscard]] const Match& GetMatch() const { return m_match; }
    // The result while it shows over the arena, or null.
    [[nodiscard]] const MatchResult* GetResult() const { return m_ending.Result(); }
    // Where the last frame painted the result's button, for a click; empty if nowhere.
    [[nodiscard]] QRect GetResultButton(ResultChoice choice) const;

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimer();
    void onCountdownTimer();
    void onRingTimer();

private:
    Ui::QtQuabbleMainDialog m_ui;
    // The match as it started, for "Play again".
    Game m_start;
    Pilots m_pilots;
    QPixmap m_background;
    // Children of the window as well, where the tests look for a running frame timer.
    QTimer m_timer{this};
    QTimer m_countdown_timer{this};
    // While the countdown after a pause runs, the ring that shows it is repainted on this
    // timer; the frame timer stands still meanwhile.
    QTimer m_ring_timer{this};
    QElapsedTimer m_countdown_clock;
    bool m_ring_shown = false;
    // The computers' luck and the held-key repeat of the match, which a replay records.
    std::uint64_t m_seed;
    RepeatTiming m_repeat;
    Match m_match;
    MatchPainter m_match_painter;
    std::optional<ReplayRecorder> m_recorder;
    // The match kept last, which "Save replay" on its result keeps for good.
    std::optional<Replay> m_kept_replay;
    QString m_replays_folder;
    DeviceLease m_devices;
    // The keys and pads on the match, and when it waits.
    MatchInput m_input;
    MatchPause m_pause;
    MatchEnding m_ending;
    ResultPainter m_result_painter;
    SideColours m_side_colours;
    GoalCue m_goal_cue;
    ScorePainter m_score_painter;

    void OnPad(const PadEvent& event);
    // What a key or a pad asked of the window.
    void Answer(WindowRequest request);
    void GiveBackPads();
    void PlaySound(Effect effect, double strength = 1.0);
    // Stops or starts the frames as the pause changed.
    void OnPauseChange(MatchPause::Change change);
    [[nodiscard]] WindowState GetWindowState() const;
    // Play stops and the result shows; or a button of the result was pressed.
    void ShowResult();
    void Choose(ResultChoice choice);
    // The same match anew, after the countdown.
    void PlayAgain();
    // Keeps the match recorded so far, if any, and records the match from now on.
    void KeepReplay();
    // Keeps the match just ended for good, named by its date and players, and says so.
    void SaveReplay();
    void StartRecording();
    // A timed match's clock, or "Golden goal".
    void DrawClock(QPainter& painter);
};

} // namespace tamo::qbbl
