// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtpresskeydialog.h"

#include "padbuttonevent.h"
#include "pictures.h"

#include <QKeyEvent>

namespace tamo::qbbl {

QtPressKeyDialog::QtPressKeyDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent), m_key(0)
{
    m_ui.setupUi(this);
    ShowSharpPicture(*m_ui.label_2, QStringLiteral(":/images/Human.png"));
    ShowSharpPicture(*m_ui.label_3, QStringLiteral(":/images/Human.png"));
}

int QtPressKeyDialog::GetKey() const noexcept
{
    return m_key;
}

void QtPressKeyDialog::padButtonEvent(PadButtonEvent* event)
{
    if (event->Button() == PadButton::east) {
        QtHideAndShowDialog::padButtonEvent(event);
    } else {
        event->accept();
    }
}

void QtPressKeyDialog::keyPressEvent(QKeyEvent* event)
{
    // Every key is a candidate, Enter and Space included, so the base's handling never runs.
    if (event->key() != Qt::Key_Escape) {
        m_key = event->key();
    }
    close();
}

} // namespace tamo::qbbl
