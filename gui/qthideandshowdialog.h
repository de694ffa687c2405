// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <functional>

namespace tamo {

namespace qbbl {
class PadButtonEvent;
}

// The base of every window but the about box. A dialog that opens another steps aside for it
// and comes back by itself when the other one closes; nothing runs a modal loop.
class QtHideAndShowDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QtHideAndShowDialog(QWidget* parent = nullptr);
    ~QtHideAndShowDialog() override;

    // Hides this dialog and shows the child with the focus. When the child closes, the
    // callback runs (while the child still exists) and then this dialog shows again.
    void ShowChildInPlace(QtHideAndShowDialog* child, const std::function<void()>& callback = {});

signals:
    void close_me();

protected:
    bool event(QEvent* event) override;
    // A pad's button pressed outside a match (see WalkWindows). A window that gives a button a
    // meaning of its own accepts the event; by default every button walks the window as the
    // keyboard does.
    virtual void padButtonEvent(qbbl::PadButtonEvent* event);
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace tamo
