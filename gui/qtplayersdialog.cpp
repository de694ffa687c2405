#include "qtplayersdialog.h"

#include "ui_qtplayersdialog.h"

namespace tamo::qbbl {

QtPlayersDialog::QtPlayersDialog(QWidget* parent)
    : tamo::QtHideAndShowDialog(parent), m_ui(new Ui::QtQuabblePlayersDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->button_done, &QPushButton::clicked, this, &QtPlayersDialog::close);
}

QtPlayersDialog::~QtPlayersDialog()
{
    delete m_ui;
}

} // namespace tamo::qbbl
