// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include "appinfo.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <iterator>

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
    return {std::begin(release_history), std::end(release_history)};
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
