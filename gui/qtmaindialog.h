// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "keyrepeat.h"
#include "matchpainter.h"
#include "qthideandshowdialog.h"
#include "ui_qtmaindialog.h"

#include <QPixmap>
#include <QStaticText>
#include <QTimer>

namespace tamo::qbbl {

// The window a match runs in: it waits a second, then advances and repaints the match every
// 20 ms. Everything visible is painted; Escape closes it, F2 ends the program with status 1,
// every other key goes to the match.
class PlayDevices;
class Sound;
struct PadEvent;

class QtMainDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtMainDialog(const Game& game, QWidget* parent = nullptr);
    ~QtMainDialog() override;

    // From now on the pads steer the players (A pushes, B or the right shoulder turns, Back
    // closes the window) and, with SOUND, the match is heard. The devices outlive the window.
    void UseDevices(PlayDevices* devices, bool sound);

protected:
    void keyPressEvent(QKeyEvent* event) override;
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
    Game m_game;
    MatchPainter m_match_painter;
    // The two counters laid out once per value rather than on every frame.
    QStaticText m_red_goals_text;
    QStaticText m_blue_goals_text;
    PlayDevices* m_devices = nullptr;
    Sound* m_sound = nullptr;
    // Held pad buttons repeat as held keys do; each button is a source of its own, so a player's
    // turn stays held while B or the shoulder still is.
    KeyRepeat m_pad_repeat;

    void OnPad(const PadEvent& event);
    void GiveBackPads();
};

} // namespace tamo::qbbl
