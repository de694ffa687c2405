// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "goalcue.h"
#include "matchpainter.h"
#include "qthideandshowdialog.h"
#include "replayplayer.h"
#include "scorepainter.h"
#include "textfit.h"

#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace tamo::qbbl {

// The game window for a replay: the recorded match plays in the arena as it was played, at
// half, single, double or four times its speed, and stops or goes a frame at a time. Keys:
// Space pauses and goes on; Right steps a frame (pausing); 1, 2, 3 and 4 pick ×0.5, ×1, ×2 and
// ×4; Page Down and Page Up jump to the next and the previous goal; Home goes back to the
// start; Escape closes. A pad: A pauses, Right steps, Up and Down go faster and slower, the
// right and left shoulders jump to the next and the previous goal, Back closes.
//
// A file that is not a replay it can play shows why, in the window, and nothing else happens.
class QtReplayDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    // The speeds, in half frames a tick: ×0.5, ×1, ×2 and ×4.
    static constexpr int speeds[] = {1, 2, 4, 8};
    static constexpr int normal_speed = 1; // the index of ×1

    explicit QtReplayDialog(const QString& path, QWidget* parent = nullptr);
    ~QtReplayDialog() override;

    // Why the file does not play; empty when it does.
    [[nodiscard]] const QString& GetError() const { return m_error; }
    // Null when the file does not play.
    [[nodiscard]] const ReplayPlayer* GetPlayer() const { return m_player.get(); }
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] const GoalCue* GetGoalCue() const { return m_goal_cue ? &*m_goal_cue : nullptr; }
    // An index into speeds.
    [[nodiscard]] int GetSpeed() const { return m_speed; }
    // How much smaller than the arena the window shows it: 1, or less on a smaller screen.
    [[nodiscard]] qreal GetScale() const { return m_scale; }

    // The line at the bottom: who played (long names cut short in the window's font BASE), the
    // time shown of the whole, and the speed (an index into speeds) or that the replay is
    // paused.
    [[nodiscard]] static QString StatusLine(const QFont& base, const ReplaySetup& setup,
                                            std::int64_t frame, std::int64_t length, bool paused,
                                            int speed);
    // The room LINE needs in the window's font BASE against the line at the bottom of an arena
    // of ARENA's size.
    [[nodiscard]] static TextFit StatusFit(const QFont& base, const QSize& arena,
                                           const QString& line);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void padButtonEvent(PadButtonEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTick();
    void SetPaused(bool paused);
    // Space and a pad's A: pause, go on, and at the end play again from the start.
    void TogglePause();
    void SetSpeed(int speed);
    void StepFrame();
    void Jump(std::optional<std::int64_t> frame);
    void DrawStatus(QPainter& painter);

    QString m_error;
    std::unique_ptr<ReplayPlayer> m_player;
    MatchPainter m_painter;
    // The counters with the names and each goal's cue, as the match showed them; made once the
    // replay is read.
    std::optional<GoalCue> m_goal_cue;
    std::optional<ScorePainter> m_score_painter;
    // The arena's size in the window: below 1 when the screen has no room for it whole.
    qreal m_scale = 1.0;
    QTimer m_timer{this};
    bool m_paused = false;
    int m_speed = normal_speed;
    // Half frames owed: ×0.5 plays a frame every other tick.
    int m_half_frames = 0;
};

} // namespace tamo::qbbl
