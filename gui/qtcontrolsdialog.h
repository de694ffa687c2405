// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "qthideandshowdialog.h"
#include "ui_qtcontrolsdialog.h"

#include <string>
#include <vector>

namespace tamo::qbbl {

// Where the players type their names and pick their keys. A key is picked by clicking its
// button and pressing the key in the press-key dialog that opens in this dialog's place.
class QtControlsDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtControlsDialog(QWidget* parent = nullptr);

    // The bindings and the names as they are at the moment of the call.
    [[nodiscard]] Controls getControls() const;
    // Shows these keys and names; entries past the dialog's two players are passed over.
    void setControls(const Controls& controls);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Writes the four key names onto the key buttons.
    void showKeys();
    [[nodiscard]] std::vector<std::string> getNames() const;

    // Opens a press-key dialog for that player's action and, once it closes, stores the key
    // pressed there in the entry. A key another control has goes to this one, and the other
    // control takes this one's old key, so that no two controls share a key.
    void AskKey(int& key, std::size_t player, const QString& action);
    // The name the player goes by in the press-key dialog: the name typed, else the colour.
    [[nodiscard]] QString playerName(std::size_t player) const;

    Ui::QtQuabbleControlsDialog m_ui;
    // Two entries each, one per player, never resized: AskKey writes through a reference.
    std::vector<int> m_keys_accel;
    std::vector<int> m_keys_turn;
};

} // namespace tamo::qbbl
