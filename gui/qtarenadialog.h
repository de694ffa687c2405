// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenachoices.h"
#include "qthideandshowdialog.h"
#include "settings.h"
#include "ui_qtarenadialog.h"

namespace tamo::qbbl {

// Where the arena of the next match is chosen. It keeps only the selections of its lists, each
// item holding its value, and turns them into settings whenever a match starts.
class QtArenaDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtArenaDialog(QWidget* parent = nullptr);

    // The selections as they are now. A list without a selection reads as its last item.
    [[nodiscard]] ArenaChoices getArenaChoices() const;
    // Selects each row's item of that value; a value a row does not offer leaves that row as is.
    void setArenaChoices(const ArenaChoices& choices);

    // Reads the selections as they are now; "Full screen" asks the dialog's screen each time.
    [[nodiscard]] ArenaSettings getArenaSettings() const;
    // When the next match ends ("Match"): never unless the player chose a length.
    [[nodiscard]] MatchRule getMatchRule() const;
    // Whether the next match is heard ("Sound"): on unless the player turned it off.
    [[nodiscard]] bool getSound() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::QtQuabbleArenaDialog m_ui;
};

} // namespace tamo::qbbl
