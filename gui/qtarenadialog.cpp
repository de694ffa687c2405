// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtarenadialog.h"

#include <QRect>
#include <QScreen>

namespace tamo::qbbl {

QtArenaDialog::QtArenaDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.button_done, &QPushButton::clicked, this, &QtArenaDialog::close);
}

ArenaSettings QtArenaDialog::getArenaSettings() const
{
    ArenaSettings settings;

    switch (m_ui.box_formation->currentIndex()) {
    case 0:
        settings.formation = Formation::line;
        break;
    case 1:
        settings.formation = Formation::circle_inward;
        break;
    default:
        settings.formation = Formation::circle_outward;
        break;
    }

    switch (m_ui.box_friction->currentIndex()) {
    case 0:
        settings.friction = 1.0;
        break;
    case 1:
        settings.friction = 0.999;
        break;
    default:
        settings.friction = 0.99;
        break;
    }

    settings.n_balls = m_ui.box_nballs->currentIndex() == 0 ? 1 : 2;
    settings.n_obstacles = m_ui.box_obstacles->currentIndex() == 0 ? 0 : 2;

    if (m_ui.box_screen_size->currentIndex() == 0) {
        // Room for the window frame and title bar, so the whole arena stays on the screen.
        const QRect available = screen()->availableGeometry();
        settings.screen_width = available.width() - 8;
        settings.screen_height = available.height() - 50;
    } else {
        settings.screen_width = 640;
        settings.screen_height = 400;
    }
    return settings;
}

bool QtArenaDialog::getSound() const
{
    return m_ui.box_sound->currentIndex() == 0;
}

} // namespace tamo::qbbl
