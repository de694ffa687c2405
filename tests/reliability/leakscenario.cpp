// A short session for the leak check: the menu starts a match, the match plays for a few
// hundred milliseconds past its countdown, Escape returns to the menu, "&Quit" ends the
// program. Exits 0 when every step went as a user would see it, 3 when one did not, 4 when
// the session hung.

#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "stylesheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace tamo::qbbl;

namespace {

constexpr int countdown_and_play_ms = 1000 + 400;
constexpr int hang_ms = 120000;

QtMainDialog* VisibleGameWindow(QtMenuDialog& menu)
{
    for (auto* window : menu.findChildren<QtMainDialog*>()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// After the countdown the window's 20 ms frame timer runs.
bool FramesRunning(const QtMainDialog& window)
{
    for (const QTimer* timer : window.findChildren<QTimer*>()) {
        if (timer->isActive() && timer->interval() == 20) {
            return true;
        }
    }
    return false;
}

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
        menu.findChild<QPushButton*>(QStringLiteral("button_start"))->click();
        if (VisibleGameWindow(menu) == nullptr || menu.isVisible()) {
            Fail("no game window after \"Start game\"");
            return;
        }
        QTimer::singleShot(countdown_and_play_ms, &menu, [&menu] {
            QtMainDialog* window = VisibleGameWindow(menu);
            if (window == nullptr) {
                Fail("the game window closed by itself");
                return;
            }
            if (!FramesRunning(*window)) {
                Fail("the match is not running");
                return;
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &escape);
            if (!menu.isVisible()) {
                Fail("the menu did not come back after Escape");
                return;
            }
            menu.findChild<QPushButton*>(QStringLiteral("button_quit"))->click();
        });
    });
    QTimer::singleShot(hang_ms, &application, [] {
        std::fprintf(stderr, "leak scenario: still running after %d ms\n", hang_ms);
        QCoreApplication::exit(4);
    });
    return QApplication::exec();
}
