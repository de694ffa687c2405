// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keptchoices.h"
#include "qthideandshowdialog.h"
#include "ui_qtmenudialog.h"

#include <functional>

namespace tamo::qbbl {

class QtArenaDialog;
class QtControlsDialog;
class QtOnlineDialog;
class QtPlayersDialog;
class PlayDevices;

// The first and central window. It keeps the three set-up dialogs for its whole life, so the
// choices made in them hold for every match started from here.
class QtMenuDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtMenuDialog(QWidget* parent = nullptr);

    // The pads and the sound, started once the menu has been painted.
    [[nodiscard]] PlayDevices* Devices() const { return m_devices; }

    // What the set-up dialogs hold now, and what they are to hold.
    [[nodiscard]] KeptChoices getChoices() const;
    void setChoices(const KeptChoices& choices);
    // Called with the choices whenever a set-up dialog closes, to keep them for the next run.
    void keepChoicesWith(std::function<void(const KeptChoices&)> keep);

    // Plays the replay at PATH in a replay window in the menu's place.
    void OpenReplay(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Start starts a match, wherever the focus is.
    void padButtonEvent(PadButtonEvent* event) override;

private slots:
    void onPlayersClick();
    void onStartClick();
    void onReplaysClick();

private:
    // The pictures beside "Start game": who steers each side, as the players dialog has it.
    void ShowPilots();
    void KeepChoices() const;

    Ui::QtQuabbleMenuDialog m_ui;
    QtControlsDialog* m_controls_dialog;
    QtPlayersDialog* m_players_dialog;
    QtArenaDialog* m_arena_dialog;
    QtOnlineDialog* m_online_dialog = nullptr;
    PlayDevices* m_devices;
    std::function<void(const KeptChoices&)> m_keep;
};

} // namespace tamo::qbbl
