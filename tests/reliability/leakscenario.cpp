// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short session for the leak check: the menu starts a match, the match ends its countdown
// and plays a few hundred milliseconds' worth of frames, Escape returns to the menu, "&Quit"
// ends the program. Exits 0 when every step went as a user would see it, 3 when one did not, 4 when
// the session hung.

#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "stylesheet.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

constexpr int frames_played = 20;
constexpr int hang_ms = 120000;

void Fail(const char* what)
{
    std::fprintf(stderr, "leak scenario: %s\n", what);
    QCoreApplication::exit(3);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setStyleSheet(QString::fromLatin1(style_sheet));
    QtMenuDialog menu;
    menu.show();

    QTimer::singleShot(0, &menu, [&menu] {
        FormButton(menu, QStringLiteral("button_start"))->click();
        QtMainDialog* started = VisibleChild<QtMainDialog>(menu);
        if (started == nullptr || menu.isVisible()) {
            Fail("no game window after \"Start game\"");
            return;
        }
        if (!EndCountdown(*started) || !PlayFrames(*started, frames_played)) {
            Fail("the game window has no countdown or frame slot");
            return;
        }
        QTimer::singleShot(0, &menu, [&menu] {
            QtMainDialog* window = VisibleChild<QtMainDialog>(menu);
            if (window == nullptr) {
                Fail("the game window closed by itself");
                return;
            }
            if (FindFrameTimer(*window) == nullptr) {
                Fail("the match is not running");
                return;
            }
            SendKeyPress(*window, Qt::Key_Escape);
            if (!menu.isVisible()) {
                Fail("the menu did not come back after Escape");
                return;
            }
            FormButton(menu, QStringLiteral("button_quit"))->click();
        });
    });
    QTimer::singleShot(hang_ms, &application, [] {
        std::fprintf(stderr, "leak scenario: still running after %d ms\n", hang_ms);
        QCoreApplication::exit(4);
    });
    return QApplication::exec();
}
