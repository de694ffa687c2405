// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include "version.h"

#include <QFont>
#include <QMessageBox>
#include <QString>

namespace tamo::qbbl {

namespace {

constexpr const char* home_page = "https://github.com/tamo/quabble";

} // namespace

std::string GetVersion()
{
    return quabble_version;
}

std::vector<std::string> GetVersionHistory()
{
    return {
        "2015-xx-xx: version 0.0: first sketch: two discs push a ball across a black field",
        "2015-09-12: version 1.0: goal posts, goal counters and bounces off the walls",
        "2016-04-03: version 2.0: perfectly elastic collisions between players and balls",
        "2016-12-18: version 3.0: set-up dialogs for the arena and the controls",
        "2017-06-25: version 3.1: keys are chosen by pressing them; players can be named",
        "2018-03-11: version 4.0: a second ball, two free obstacles and three levels of friction",
        "2018-10-07: version 4.1: start formations: line, circle inward and circle outward",
        "2019-05-19: version 4.2: full-screen arena; the game window centres itself",
        "2021-02-14: version 5.0: windows hand over to each other without modal loops",
        "2022-08-21: version 5.1: one second of countdown before the balls start rolling",
        "2024-01-28: version 5.2: players dialog showing both sides; Escape closes every window",
        "2026-11-29: version 6.0: moved to Qt 6 and C++20, with a test for every window",
    };
}

QMessageBox* OpenAboutBox(QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("About Quabble"));
    box->setTextFormat(Qt::RichText);

    const QString link = QString::fromLatin1(home_page);
    box->setText(QStringLiteral("<b>Quabble</b> version ") + QString::fromStdString(GetVersion()) +
                 QStringLiteral("<br>A multiplayer soccer/billiards game<br>") +
                 QStringLiteral("Copyright (C) 2015-2026 The Quabble developers") +
                 QStringLiteral("<br>") + QStringLiteral("<a href=\"%1\">%1</a>").arg(link) +
                 QStringLiteral("<br>") +
                 QStringLiteral("Free software under the GNU GPL, version 3 or later"));

    QString history;
    for (const std::string& line : GetVersionHistory()) {
        history += QString::fromStdString(line) + QLatin1Char('\n');
    }
    box->setDetailedText(history);

    box->setFont(QFont());
    // Window-modal and asynchronous: the menu stays on screen and no event loop is nested.
    box->open();
    return box;
}

} // namespace tamo::qbbl
