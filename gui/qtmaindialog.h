// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "effects.h"
#include "game.h"
#include "keybindings.h"
#include "level.h"
#include "match.h"
#include "matchinput.h"
#include "matchpainter.h"
#include "matchpause.h"
#include "qthideandshowdialog.h"
#include "ui_qtmaindialog.h"

#include <QPixmap>
#include <QStaticText>
#include <QTimer>

namespace tamo::qbbl {

class PlayDevices;
struct PadEvent;

// The window a match runs in: it waits a second, then advances and repaints the match every
// 20 ms. Everything visible is painted; Escape closes it, F2 ends the program with status 1,
// Pause pauses and resumes, every other key goes to the match. Held keys repeat on the
// frames, each on its own (the desktop repeats only the last one). While the window is not
// the active one the match waits; back in front, it counts down a second again.
class QtMainDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    // PILOTS says which players the computer steers (none when empty); the computers' luck
    // comes from the clock, so no two matches play alike. KEYS are the players' keys.
    explicit QtMainDialog(const Game& game, QWidget* parent = nullptr, const Pilots& pilots = {},
                          KeyBindings keys = KeyBindings());
    ~QtMainDialog() override;

    // From now on the pads steer the players (A pushes, B or the right shoulder turns, Back
    // closes the window) and, with SOUND, the match is heard. The devices outlive the window.
    void UseDevices(PlayDevices* devices, bool sound);

    [[nodiscard]] const Game& GetGame() const { return m_match.GetGame(); }

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimer();
    void onCountdownTimer();

private:
    Ui::QtQuabbleMainDialog m_ui;
    QPixmap m_background;
    // Children of the window as well, where the tests look for a running frame timer.
    QTimer m_timer{this};
    QTimer m_countdown_timer{this};
    Match m_match;
    MatchPainter m_match_painter;
    // The two counters laid out once per value rather than on every frame.
    QStaticText m_red_goals_text;
    QStaticText m_blue_goals_text;
    PlayDevices* m_devices = nullptr;
    // Whether this match is heard; the sound itself belongs to the devices.
    bool m_sound_on = false;
    // The keys and pads on the match, and when it waits.
    MatchInput m_input;
    MatchPause m_pause;

    void OnPad(const PadEvent& event);
    // What a key or a pad asked of the window.
    void Answer(WindowRequest request);
    void GiveBackPads();
    void PlaySound(Effect effect, double strength = 1.0);
    // Stops or starts the frames as the pause changed.
    void OnPauseChange(MatchPause::Change change);
    [[nodiscard]] WindowState GetWindowState() const;
};

} // namespace tamo::qbbl
