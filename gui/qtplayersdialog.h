// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keptchoices.h"
#include "level.h"
#include "qthideandshowdialog.h"
#include "ui_qtplayersdialog.h"

#include <string>
#include <vector>

class QPushButton;

namespace tamo::qbbl {

// Who plays: each player's colour, whether a person or the computer steers it, the computer's
// level and the player's name. Space or a click steps a choice on, Left and Right step it
// back and on; Tab and the other arrows move between the choices.
class QtPlayersDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtPlayersDialog(QWidget* parent = nullptr);

    // The choices as they are at the moment of the call, one entry per player.
    [[nodiscard]] Pilots getPilots() const;
    // The same, with the level a human player keeps for the next switch.
    [[nodiscard]] std::vector<PlayerChoice> getPlayers() const;
    // Shows these choices; entries past the dialog's players are passed over.
    void setPlayers(const std::vector<PlayerChoice>& players);

    // The names typed in the controls dialog, entry i for player i.
    void showNames(const std::vector<std::string>& names);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Choice
    {
        bool computer = false;
        Level level = Level::normal; // kept while the player is human, for the next switch
        QPushButton* type_button = nullptr;
        QPushButton* level_button = nullptr;
    };

    void StepType(Choice& choice);
    void StepLevel(Choice& choice, int step);
    void ShowChoice(const Choice& choice);

    Ui::QtQuabblePlayersDialog m_ui;
    std::vector<Choice> m_choices;
};

} // namespace tamo::qbbl
