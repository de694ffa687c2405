// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qthideandshowdialog.h"
#include "ui_qtpresskeydialog.h"

namespace tamo::qbbl {

// Asks for one key and closes on the first key press. Escape closes it without a key.
class QtPressKeyDialog : public tamo::QtHideAndShowDialog
{
    Q_OBJECT

public:
    explicit QtPressKeyDialog(QWidget* parent = nullptr);

    // The captured key code, or 0 when the dialog closed without one.
    [[nodiscard]] int GetKey() const noexcept;

    // Says whose key is asked for and for which action ("Press the key for Red's push").
    void askFor(const QString& player, const QString& action);

protected:
    // A pad has no key to give: every button but B does nothing here, and B leaves as Escape.
    void padButtonEvent(PadButtonEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::QtQuabblePressKeyDialog m_ui;
    int m_key;
};

} // namespace tamo::qbbl
