// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection.h"
#include "controls.h"
#include "onlineplay.h"
#include "qthideandshowdialog.h"
#include "recenthosts.h"
#include "ui_qtonlinedialog.h"

#include <QHostInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace tamo::qbbl {

class QtOnlineMatchDialog;

// "Play online": host a match (listen on a UDP port, show the addresses to give the friend and
// a fresh join code) or join one (address or host name, port, join code; the hosts joined
// before are offered again). Nothing listens until Host is pressed, and only until this dialog
// closes or the match ends. Once the two games agree, the match window opens.
class QtOnlineDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    // SETUP gives the host's arena and match length, CONTROLS the keys and names, both read
    // afresh when a match is hosted or joined.
    QtOnlineDialog(std::function<net::MatchSetup()> setup, std::function<Controls()> controls,
                   QWidget* parent = nullptr);
    ~QtOnlineDialog() override;

    // The host's join code as shown, and the port it listens on (0 when not hosting).
    [[nodiscard]] QString GetJoinCode() const { return m_join_code; }
    [[nodiscard]] quint16 GetListeningPort() const;
    // The hosts joined before, most recent first, offered in Join; KEEP is called whenever a
    // join adds one.
    void setRecentHosts(const std::vector<RecentHost>& hosts);
    [[nodiscard]] const std::vector<RecentHost>& getRecentHosts() const { return m_recent_hosts; }
    void keepRecentHostsWith(std::function<void()> keep);

    // The match window, while one is open.
    [[nodiscard]] QtOnlineMatchDialog* GetMatchWindow() const;

signals:
    // A match window was made and is about to show: the place to give it the pads and sound.
    void matchStarting(QtOnlineMatchDialog* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onHostClick();
    void onJoinClick();
    void onTimer();

private:
    void OnLookedUp(const QHostInfo& info);
    void StartMatch();
    void Stop();
    void ShowStatus(const QString& text);
    void GrowToText();
    void ShowRecentHosts();
    [[nodiscard]] QString Explain(const net::Refusal& refusal) const;

    Ui::QtQuabbleOnlineDialog m_ui;
    std::function<net::MatchSetup()> m_setup;
    std::function<Controls()> m_controls;
    std::unique_ptr<OnlinePlay> m_play;
    QTimer m_timer{this};
    QString m_join_code;
    QString m_host_help;     // what the host tab says before hosting
    int m_status_height = 0; // the status line's least height, as the form has it
    int m_lookup = -1;
    quint16 m_join_port = 0;
    QString m_join_text;
    std::vector<RecentHost> m_recent_hosts;
    std::function<void()> m_keep_recent_hosts;
    // Gone with its window: the window may outlive or die with this dialog.
    QPointer<QtOnlineMatchDialog> m_match_window;
};

} // namespace tamo::qbbl
