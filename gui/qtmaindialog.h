// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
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
class QtMainDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtMainDialog(const Game& game, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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
};

} // namespace tamo::qbbl
