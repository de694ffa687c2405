// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtplayersdialog.h"

#include "pictures.h"
#include "ui_qtplayersdialog.h"

namespace tamo::qbbl {

QtPlayersDialog::QtPlayersDialog(QWidget* parent)
    : tamo::QtHideAndShowDialog(parent), m_ui(new Ui::QtQuabblePlayersDialog)
{
    m_ui->setupUi(this);
    ShowSharpPicture(*m_ui->label_color_1, QStringLiteral(":/images/PlayerRed.png"));
    ShowSharpPicture(*m_ui->label_type_1, QStringLiteral(":/images/Human.png"));
    ShowSharpPicture(*m_ui->label_color_2, QStringLiteral(":/images/PlayerBlue.png"));
    ShowSharpPicture(*m_ui->label_type_2, QStringLiteral(":/images/Computer.png"));
    connect(m_ui->button_done, &QPushButton::clicked, this, &QtPlayersDialog::close);
}

QtPlayersDialog::~QtPlayersDialog()
{
    delete m_ui;
}

} // namespace tamo::qbbl
