// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qthideandshowdialog.h"

namespace Ui {
class QtQuabblePlayersDialog;
} // namespace Ui

namespace tamo::qbbl {

// Shows who plays: a fixed table of the two players, their colours and types.
class QtPlayersDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtPlayersDialog(QWidget* parent = nullptr);
    ~QtPlayersDialog() override;

private:
    Ui::QtQuabblePlayersDialog* m_ui;
};

} // namespace tamo::qbbl
