// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qthideandshowdialog.h"
#include "settings.h"
#include "ui_qtarenadialog.h"

namespace tamo::qbbl {

// Where the arena of the next match is chosen. It keeps only the selections of its lists and
// turns them into settings whenever a match starts.
class QtArenaDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtArenaDialog(QWidget* parent = nullptr);

    // Reads the selections as they are now; "Full screen" asks the dialog's screen each time.
    [[nodiscard]] ArenaSettings getArenaSettings() const;
    // Whether the next match is heard ("Sound"): on unless the player turned it off.
    [[nodiscard]] bool getSound() const;

private:
    Ui::QtQuabbleArenaDialog m_ui;
};

} // namespace tamo::qbbl
