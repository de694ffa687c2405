// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qthideandshowdialog.h"
#include "settings.h"

#include <string>
#include <vector>

namespace Ui {
class QtQuabbleControlsDialog;
} // namespace Ui

namespace tamo::qbbl {

// Where the players type their names and pick their keys. A key is picked by clicking its
// button and pressing the key in the press-key dialog that opens in this dialog's place.
class QtControlsDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtControlsDialog(QWidget* parent = nullptr);
    ~QtControlsDialog() override;

    // The bindings and the names as they are at the moment of the call.
    [[nodiscard]] Controls getControls() const;

private slots:
    void onAccelerate1();
    void onAccelerate2();
    void onTurn1();
    void onTurn2();
    void showKeys();
    std::vector<int> getKeysAccel() const;
    std::vector<int> getKeysTurn() const;
    std::vector<std::string> getNames() const;

private:
    // Opens a press-key dialog and, once it closes, stores the key pressed there in the entry.
    void AskKey(int& key);

    Ui::QtQuabbleControlsDialog* m_ui;
    // Two entries each, one per player, never resized: AskKey writes through a reference.
    std::vector<int> m_keys_accel;
    std::vector<int> m_keys_turn;
};

} // namespace tamo::qbbl
