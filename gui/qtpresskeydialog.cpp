// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtpresskeydialog.h"

#include "padbuttonevent.h"
#include "pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

namespace tamo::qbbl {

QtPressKeyDialog::QtPressKeyDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent), m_key(0)
{
    m_ui.setupUi(this);
    ShowSharpPicture(*m_ui.label_2, QStringLiteral(":/images/Human.png"));
    ShowSharpPicture(*m_ui.label_3, QStringLiteral(":/images/Human.png"));
    // A long prompt wraps rather than squeezing the pictures or leaving the screen: everything
    // keeps the size the form's layout gives it.
    layout()->activate();
    for (QLabel* picture : {m_ui.label_2, m_ui.label_3}) {
        picture->setFixedSize(picture->size());
    }
    m_ui.label->setMinimumWidth(m_ui.label->width());
    m_ui.label->setWordWrap(true);
}

void QtPressKeyDialog::askFor(const QString& player, const QString& action)
{
    //: %1 is a player's name, %2 an action such as "push".
    m_ui.label->setText(tr("Press the key for %1's %2").arg(player, action));
    setWindowTitle(tr("Key for %1's %2").arg(player, action));
    adjustSize();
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
