// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qthideandshowdialog.h"

#include "padbuttonevent.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tamo {

QtHideAndShowDialog::QtHideAndShowDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags()) {}

QtHideAndShowDialog::~QtHideAndShowDialog() = default;

void QtHideAndShowDialog::ShowChildInPlace(QtHideAndShowDialog* child,
                                           const std::function<void()>& callback)
{
    // One connection per hand-over, gone after its first firing, so a child shown again and
    // again brings this dialog back exactly once per close. With this dialog as the context,
    // the connection also dies with it.
    connect(
        child, &QtHideAndShowDialog::close_me, this,
        [this, callback]() {
            if (callback) {
                callback();
            }
            show();
        },
        Qt::SingleShotConnection);
    hide();
    child->show();
    child->activateWindow();
    child->setFocus(Qt::OtherFocusReason);
}

bool QtHideAndShowDialog::event(QEvent* event)
{
    if (event->type() == qbbl::PadButtonEvent::Type()) {
        padButtonEvent(static_cast<qbbl::PadButtonEvent*>(event));
        return true;
    }
    return QDialog::event(event);
}

void QtHideAndShowDialog::padButtonEvent(qbbl::PadButtonEvent* event)
{
    event->ignore();
}

void QtHideAndShowDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtHideAndShowDialog::closeEvent(QCloseEvent* event)
{
    // The waiting parent shows again inside this emission, before this dialog is hidden, so
    // closing a child never leaves the program without a visible window.
    emit close_me();
    event->accept();
}

void QtHideAndShowDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

} // namespace tamo
