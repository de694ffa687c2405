// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <iterator>

namespace tamo::qbbl {

namespace {

// Gives out the version and release history as strings, and shows both in a message box. The box
// takes its version from GetVersion, but builds its details from release_parts, so that each
// release's text can be translated; GetVersionHistory copies finished lines instead.
constexpr const char* home_page = "https://github.com/tamo/quabble";

// The about box's texts, in a translation context of their own.
struct AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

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
    // The returned pointer holds only until the box closes; a parent destroyed earlier takes the
    // box with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(AboutBox::tr("About Quabble"));
    box->setTextFormat(Qt::RichText);

    const QString link = QString::fromLatin1(home_page);
    // Rich text treats a newline as a space, so lines here are parted by a tag; the detailed text
    // below is plain and takes real newlines.
    const QString line_break = QStringLiteral("<br>");
    box->setText(
        AboutBox::tr("<b>Quabble</b> version %1").arg(QString::fromStdString(GetVersion())) +
        line_break + AboutBox::tr("A multiplayer soccer/billiards game") + line_break +
        AboutBox::tr("Copyright (C) 2015-2026 The Quabble developers") + line_break +
        QStringLiteral("<a href=\"%1\">%1</a>").arg(link) + line_break +
        AboutBox::tr("Free software under the GNU GPL, version 3 or later"));

    QString history;
    for (const ReleaseParts& release : release_parts) {
        // One arg call with three strings fills the places in a single pass, so a "%1" inside a
        // release's text stays as written.
        history += AboutBox::tr("%1: version %2: %3")
                       .arg(QString::fromLatin1(release.date), QString::fromLatin1(release.version),
                            QCoreApplication::translate("Releases", release.text)) +
                   QLatin1Char('\n');
    }
    box->setDetailedText(history);

    box->setFont(QFont());
    // Window-modal and asynchronous: the menu stays on screen and no event loop is nested.
    box->open();
    return box;
}

} // namespace tamo::qbbl
