// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "matchpainter.h"
#include "onlinekeys.h"
#include "onlineplay.h"
#include "qthideandshowdialog.h"

#include <QTimer>
#include <memory>

namespace tamo::qbbl {

namespace net {
class Session;
}

// The window of an online match. It looks like the game window, with a line at the bottom for
// the link: the round trip, and a warning when it is poor. This side steers its own player
// with either player's keys. P or Pause pauses both sides, and plays on; losing the focus lets
// go of this side's keys but does not pause, since the other side plays on. A silent link shows
// "Waiting for" the other player; after 5 s the match ends with "Connection lost" and the score.
// Escape leaves the match (the other side is told) and closes the window.
class QtOnlineMatchDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    QtOnlineMatchDialog(std::unique_ptr<OnlinePlay> play, KeyBindings keys,
                        QWidget* parent = nullptr);
    ~QtOnlineMatchDialog() override;

    [[nodiscard]] const net::Session& GetSession() const;
    // The note over the arena, empty while the match plays, and the link's line.
    [[nodiscard]] QString GetNote() const;
    [[nodiscard]] QString GetLinkLine() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTimer();

private:
    [[nodiscard]] net::Session& Session();
    [[nodiscard]] QString Result() const;
    void LetGo();

    std::unique_ptr<OnlinePlay> m_play;
    OnlineKeys m_keys;
    MatchPainter m_painter;
    QTimer m_timer{this};
    std::uint32_t m_shown_frame = 0;
    bool m_desync_logged = false;
};

} // namespace tamo::qbbl
