// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "appinfo.h"
#include "qtmenudialog.h"
#include "stylesheet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

namespace tamo::qbbl {

int RunQuabble(int& argc, char** argv)
{
    QApplication application(argc, argv);
    // The desktop matches the windows to the installed desktop entry by this name: on Wayland
    // it is the windows' app id, which picks the icon and the name the desktop shows for them.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_file_name));
    application.setStyleSheet(QString::fromLatin1(style_sheet));

    // Declared after the application so that it goes first, and the dialogs it owns with it.
    QtMenuDialog menu;
    menu.show();
    // Ends when the last visible window closes, which in practice is the menu.
    return QApplication::exec();
}

} // namespace tamo::qbbl
