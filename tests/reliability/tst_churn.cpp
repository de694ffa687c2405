// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Window churn: the menu's windows opened and closed hundreds of times in one process must
// leave nothing behind (no window, no growth of resident memory worth speaking of), and a
// running match must live through a storm of key events.

#include "playdevices.h"
#include "qtarenadialog.h"
#include "qtcontrolsdialog.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtplayersdialog.h"
#include "qtpresskeydialog.h"
#include "stylesheet.h"
#include "testsupport/frames.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>
#include <unistd.h>

using tamo::QtHideAndShowDialog;
using namespace tamo::qbbl;
using namespace testsupport;

#if defined(__SANITIZE_ADDRESS__)
#define QUABBLE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUABBLE_ADDRESS_SANITIZER 1
#endif
#endif

// QVERIFY for the helpers below, which report failure by returning false.
#define CHURN_VERIFY(condition, what)                                                              \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, what, __FILE__, __LINE__)) { \
            return false;                                                                          \
        }                                                                                          \
    } while (false)

namespace {

constexpr int setup_cycles = 300;
constexpr int key_requests = 100;
constexpr int matches = 100;
constexpr int about_boxes = 100;
constexpr int storm_events = 10000;
// A warm-up round first fills the toolkit's caches (fonts, style sheet, pixmaps); growth after
// it beyond this is a leak.
constexpr double allowed_growth_mib = 4.0;

double ResidentMib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1.0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? -1.0
                             : fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) /
                                   (1024.0 * 1024.0);
}

// Runs the deferred deletions of windows closed with delete-on-close.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QPushButton* Button(QWidget* window, const char* name)
{
    return FormButton(*window, QLatin1String(name));
}

QtMessageHandler g_previous_handler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        g_previous_handler(type, context, text);
    }
}

// Counts how often a widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++m_count;
        }
        return false;
    }
};

// Opens and closes every kind of window of the menu, checking each hand-over. Returns false
// (with a failure recorded) at the first one that goes wrong.
class Churn
{
public:
    explicit Churn(QtMenuDialog& menu)
        : m_menu(menu), m_controls(menu.findChild<QtControlsDialog*>()), m_menu_shows(&menu),
          m_controls_shows(m_controls)
    {
    }

    int MenuShows() const { return m_menu_shows.m_count; }
    int ControlsShows() const { return m_controls_shows.m_count; }

    bool SetUpDialogs(int cycles)
    {
        const struct
        {
            const char* button;
            QtHideAndShowDialog* dialog;
        } setups[] = {
            {"button_set_controls", m_controls},
            {"button_set_players", m_menu.findChild<QtPlayersDialog*>()},
            {"button_set_arena", m_menu.findChild<QtArenaDialog*>()},
        };
        for (int i = 0; i != cycles; ++i) {
            for (const auto& setup : setups) {
                Button(&m_menu, setup.button)->click();
                CHURN_VERIFY(setup.dialog->isVisible() && !m_menu.isVisible(), setup.button);
                // "&Done" and Escape take turns.
                if (i % 2 == 0) {
                    Button(setup.dialog, "button_done")->click();
                } else {
                    SendKeyPress(*setup.dialog, Qt::Key_Escape);
                }
                CHURN_VERIFY(!setup.dialog->isVisible() && m_menu.isVisible(), setup.button);
            }
            Settle();
        }
        return true;
    }

    bool KeyRequests(int requests, std::mt19937& random)
    {
        const char* const buttons[] = {"button_accelerate_1", "button_accelerate_2",
                                       "button_turn_1", "button_turn_2"};
        Button(&m_menu, "button_set_controls")->click();
        for (int i = 0; i != requests; ++i) {
            QPushButton* button = Button(m_controls, buttons[i % 4]);
            button->click();
            QPointer<QtPressKeyDialog> dialog = VisibleChild<QtPressKeyDialog>(*m_controls);
            CHURN_VERIFY(dialog != nullptr && !m_controls->isVisible(), "no press-key dialog");
            const int key = Qt::Key_A + static_cast<int>(random() % 26);
            SendKeyPress(*dialog, key);
            CHURN_VERIFY(m_controls->isVisible(), "controls dialog not back");
            CHURN_VERIFY(button->text() == QKeySequence(key).toString(QKeySequence::PortableText),
                         "key not taken");
            Settle();
            CHURN_VERIFY(dialog.isNull(), "press-key dialog still alive");
        }
        Button(m_controls, "button_done")->click();
        CHURN_VERIFY(m_menu.isVisible(), "menu not back after the controls");
        return true;
    }

    // Every tenth match ends its countdown and plays a few frames before it closes.
    bool Matches(int count)
    {
        for (int i = 0; i != count; ++i) {
            Button(&m_menu, "button_start")->click();
            QPointer<QtMainDialog> window = VisibleChild<QtMainDialog>(m_menu);
            CHURN_VERIFY(window != nullptr && !m_menu.isVisible(), "no game window");
            if (i % 10 == 0) {
                CHURN_VERIFY(EndCountdown(*window) && PlayFrames(*window, 5), "no frames");
            }
            QCoreApplication::processEvents();
            if (i % 2 == 0) {
                SendKeyPress(*window, Qt::Key_Escape);
            } else {
                window->close();
            }
            CHURN_VERIFY(m_menu.isVisible(), "menu not back after a match");
            Settle();
            CHURN_VERIFY(window.isNull(), "game window still alive");
        }
        return true;
    }

    bool AboutBoxes(int count)
    {
        for (int i = 0; i != count; ++i) {
            Button(&m_menu, "button_about")->click();
            QPointer<QMessageBox> box = VisibleChild<QMessageBox>(m_menu);
            CHURN_VERIFY(box != nullptr && m_menu.isVisible(), "no about box");
            if (i % 2 == 0) {
                box->buttons().constFirst()->click();
            } else {
                SendKeyPress(*box, Qt::Key_Escape);
            }
            CHURN_VERIFY(!box || !box->isVisible(), "about box still shown");
            Settle();
            CHURN_VERIFY(box.isNull(), "about box still alive");
        }
        return true;
    }

private:
    QtMenuDialog& m_menu;
    QtControlsDialog* m_controls;
    ShowCounter m_menu_shows;
    ShowCounter m_controls_shows;
};

} // namespace

class TestChurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsOpenedAndClosedLeaveNothing();
    void keyStormLeavesMatchRunning();
};

void TestChurn::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
    // The offscreen platform says this on every dialog shown; thousands of times here.
    g_previous_handler = qInstallMessageHandler(DropSizeHintWarnings);
}

void TestChurn::windowsOpenedAndClosedLeaveNothing()
{
    std::mt19937 random(2026);
    const double at_start = ResidentMib();
    QtMenuDialog menu;
    menu.show();
    // SDL's start-up, once in the program's life and on a thread of its own, is no churn: it is
    // over before the memory is first read.
    QTRY_VERIFY_WITH_TIMEOUT(menu.Devices()->IsReady(), 10000);
    Churn churn(menu);

    // Warm-up: one round of everything.
    QVERIFY(churn.SetUpDialogs(1));
    QVERIFY(churn.KeyRequests(4, random));
    QVERIFY(churn.Matches(1));
    QVERIFY(churn.AboutBoxes(1));
    const int menu_shows_before = churn.MenuShows();
    const int controls_shows_before = churn.ControlsShows();
    const double before = ResidentMib();

    QVERIFY(churn.SetUpDialogs(setup_cycles));
    QVERIFY(churn.KeyRequests(key_requests, random));
    QVERIFY(churn.Matches(matches));
    QVERIFY(churn.AboutBoxes(about_boxes));
    Settle();
    const double after = ResidentMib();

    std::printf("churn cycles: %d per set-up dialog, %d key requests, %d matches, %d about "
                "boxes\n",
                setup_cycles, key_requests, matches, about_boxes);
    std::printf("resident memory: %.1f MiB at start, %.1f MiB after warm-up, %.1f MiB after "
                "churn (%+.1f MiB)\n",
                at_start, before, after, after - before);

    // Once per closed child: each set-up dialog, the controls dialog around the key requests,
    // each match. The about box never hides the menu.
    QCOMPARE(churn.MenuShows() - menu_shows_before, 3 * setup_cycles + 1 + matches);
    // Once per opening from the menu and once per press-key dialog closed.
    QCOMPARE(churn.ControlsShows() - controls_shows_before, setup_cycles + 1 + key_requests);

    int ours = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        QVERIFY2(qobject_cast<QMessageBox*>(widget) == nullptr, "an about box is left");
        if (qobject_cast<QtHideAndShowDialog*>(widget) != nullptr) {
            ++ours;
            QVERIFY2(widget == &menu || widget->parent() == &menu,
                     widget->metaObject()->className());
            QCOMPARE(widget->isVisible(), widget == &menu);
        }
    }
    // The menu and the dialogs it keeps: the three set-up dialogs and Play online.
    QCOMPARE(ours, 5);

#ifndef QUABBLE_ADDRESS_SANITIZER
    // Under AddressSanitizer freed memory waits in quarantine, so resident memory says nothing
    // there; the leak checker covers that build instead.
    QVERIFY2(after - before <= allowed_growth_mib,
             qPrintable(QStringLiteral("resident memory grew from %1 to %2 MiB")
                            .arg(before, 0, 'f', 1)
                            .arg(after, 0, 'f', 1)));
#endif
}

void TestChurn::keyStormLeavesMatchRunning()
{
    QtMenuDialog menu;
    menu.show();
    Button(&menu, "button_start")->click();
    QPointer<QtMainDialog> window = VisibleChild<QtMainDialog>(menu);
    QVERIFY(window != nullptr);
    QVERIFY(EndCountdown(*window));

    // Anything a keyboard can send except F2, which ends the program, and Escape, which
    // closes the window: the bound keys, modifiers alone, code 0, arbitrary codes, repeats,
    // presses and releases.
    const int pool[] = {Qt::Key_W,     Qt::Key_D,   Qt::Key_Up,      Qt::Key_Right,
                        Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Control, Qt::Key_Meta,
                        Qt::Key_F1,    Qt::Key_F3,  Qt::Key_Space,   0};
    std::mt19937 random(7);
    for (int i = 0; i != storm_events; ++i) {
        int key = 0;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (random() % 4 == 0) {
            key = static_cast<int>(random() % 0x02000000u);
        } else {
            key = pool[random() % std::size(pool)];
        }
        if (key == Qt::Key_F2 || key == Qt::Key_Escape) {
            key = 0;
        }
        if (key == Qt::Key_Shift) {
            modifiers = Qt::ShiftModifier;
        } else if (key == Qt::Key_Control) {
            modifiers = Qt::ControlModifier;
        } else if (key == Qt::Key_Alt) {
            modifiers = Qt::AltModifier;
        }
        SendKeyPress(*window, key, modifiers, random() % 3 == 0);
        // Let go of it, or hold it for the window to repeat.
        if (random() % 2 == 0) {
            SendKeyRelease(*window, key, modifiers, random() % 3 == 0);
        }
        if (i % 100 == 99) {
            QCoreApplication::processEvents();
        }
    }
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(!menu.isVisible());

    // Every sprite is drawn where its position says. A position that is not a number draws
    // nothing at all, so each sprite's colour must turn up in some of the next frames (one
    // frame alone might show a player hidden under the ball). Two frames between looks.
    bool red = false;
    bool blue = false;
    bool green = false;
    for (int frame = 0; frame != 25 && !(red && blue && green); ++frame) {
        QVERIFY(PlayFrames(*window, 2));
        QCoreApplication::processEvents();
        QVERIFY(window != nullptr && window->isVisible());
        const QImage image = Frame(*window);
        red = red || !BoxOfHue(image, Hue::red).isEmpty();
        blue = blue || !BoxOfHue(image, Hue::blue).isEmpty();
        green = green || !BoxOfHue(image, Hue::green).isEmpty();
    }
    QVERIFY(red);
    QVERIFY(blue);
    QVERIFY(green);

    QVERIFY(FindFrameTimer(*window) != nullptr);

    window->close();
    QVERIFY(menu.isVisible());
}

QTEST_MAIN(TestChurn)
#include "tst_churn.moc"
