// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program from a pad, with SDL's virtual pads: the D-pad and the stick move the focus
// as Tab does and the focus mark shows it, A presses, B closes, Start starts a match.

#include "focusmark.h"
#include "playdevices.h"
#include "qtarenadialog.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtpresskeydialog.h"
#include "testsupport/onscreen.h"
#include "virtualpad.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tamo::qbbl;
using namespace testsupport;

Q_DECLARE_METATYPE(SDL_GameControllerButton)

namespace {

// Does to the pad what ACTION does and waits until the devices have read it and handed it on.
template <typename Action> void Handed(PlayDevices& devices, Action action)
{
    QSignalSpy read(&devices, &PlayDevices::padsRead);
    action();
    QVERIFY(read.wait(5000));
}

// One press and release, each read before the next: SDL reads a virtual pad's state when it
// polls, so a press and release between two polls would never be seen.
void Click(PlayDevices& devices, VirtualPad& pad, SDL_GameControllerButton button)
{
    Handed(devices, [&] { pad.Press(button); });
    Handed(devices, [&] { pad.Release(button); });
}

QString FocusName()
{
    QWidget* window = OnlyVisibleWindow();
    QWidget* focus = window != nullptr ? window->focusWidget() : nullptr;
    return focus != nullptr ? focus->objectName() : QString();
}

// A drop-down list is open and has the focus, as it has by a player's next press.
bool ListOpen()
{
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->focusWidget() != nullptr;
}

bool MarkShown(const QWidget* widget)
{
    const auto* mark = widget != nullptr ? widget->findChild<FocusMark*>() : nullptr;
    return mark != nullptr && mark->isVisible();
}

} // namespace

class TestPadWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void focusMovesAsTabDoes_data();
    void focusMovesAsTabDoes();
    void aOpensAndBCloses();
    void aPicksInAList();
    void startStartsAMatch();
    void aboutBoxClosesWithB();
    void pressKeyDialogTakesNoPadButtonAsAKey();

private:
    std::unique_ptr<QtMenuDialog> m_menu;
    std::unique_ptr<VirtualPad> m_pad;
};

void TestPadWalk::initTestCase()
{
    // Silence, and only the virtual pads.
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("SDL_JOYSTICK_HIDAPI", "0");
}

void TestPadWalk::init()
{
    m_menu = std::make_unique<QtMenuDialog>();
    QSignalSpy ready(m_menu->Devices(), &PlayDevices::ready);
    m_menu->show();
    QVERIFY(m_menu->Devices()->IsReady() || ready.wait(5000));
    m_pad = std::make_unique<VirtualPad>();
    QTRY_VERIFY(m_menu->Devices()->HasPadPlayer(0));
}

void TestPadWalk::cleanup()
{
    m_pad.reset();
    while (QWidget* open = OnlyVisibleWindow()) {
        open->close();
    }
    m_menu.reset();
}

void TestPadWalk::focusMovesAsTabDoes_data()
{
    QTest::addColumn<bool>("stick");
    QTest::newRow("d-pad") << false;
    QTest::newRow("left stick") << true;
}

void TestPadWalk::focusMovesAsTabDoes()
{
    QFETCH(bool, stick);
    const auto step = [&](bool forward) {
        if (stick) {
            Handed(*m_menu->Devices(),
                   [&] { m_pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, forward ? 32767 : -32768); });
            Handed(*m_menu->Devices(), [&] { m_pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0); });
        } else {
            Click(*m_menu->Devices(), *m_pad,
                  forward ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
        }
    };

    // Where Tab and Shift+Tab lead from the first button.
    m_menu->findChild<QPushButton*>(QStringLiteral("button_set_controls"))->setFocus();
    QWidget* first = m_menu->focusWidget();
    QVERIFY(first);
    QWidget* after_tab = first->nextInFocusChain();
    while (!(after_tab->focusPolicy() & Qt::TabFocus) || !after_tab->isVisible()) {
        after_tab = after_tab->nextInFocusChain();
    }

    step(true);
    QCOMPARE(m_menu->focusWidget(), after_tab);
    QVERIFY(MarkShown(after_tab));
    QVERIFY(!MarkShown(first));
    step(false);
    QCOMPARE(m_menu->focusWidget(), first);
    QVERIFY(MarkShown(first));
    QVERIFY(!MarkShown(after_tab));
}

void TestPadWalk::aOpensAndBCloses()
{
    auto* arena = m_menu->findChild<QtArenaDialog*>();
    QVERIFY(arena);
    m_menu->findChild<QPushButton*>(QStringLiteral("button_set_arena"))->setFocus();
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(arena->isVisible());
    QVERIFY(!m_menu->isVisible());

    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_B);
    QTRY_VERIFY(m_menu->isVisible());
    QVERIFY(!arena->isVisible());
}

void TestPadWalk::aPicksInAList()
{
    auto* arena = m_menu->findChild<QtArenaDialog*>();
    QVERIFY(arena);
    m_menu->findChild<QPushButton*>(QStringLiteral("button_set_arena"))->setFocus();
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(arena->isVisible());
    QVERIFY(arena->getSound());

    // Down to the Sound list, the sixth stop.
    arena->findChild<QComboBox*>(QStringLiteral("box_screen_size"))->setFocus();
    for (int i = 0; i < 5; ++i) {
        Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    QCOMPARE(FocusName(), QStringLiteral("box_sound"));
    // A opens the list, down moves in it, A picks, and the list closes.
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(ListOpen());
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(!arena->getSound());
    QVERIFY(arena->isVisible());

    // B in an open list closes the list only, and changes nothing.
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(ListOpen());
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_B);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(arena->isVisible());
    QVERIFY(!arena->getSound());
}

void TestPadWalk::startStartsAMatch()
{
    // Wherever the focus is. Held until the menu's own polling has seen it.
    m_menu->findChild<QPushButton*>(QStringLiteral("button_quit"))->setFocus();
    m_pad->Press(SDL_CONTROLLER_BUTTON_START);
    QTRY_VERIFY(m_menu->findChild<QtMainDialog*>() != nullptr);
    m_pad->Release(SDL_CONTROLLER_BUTTON_START);
    QtMainDialog* match = m_menu->findChild<QtMainDialog*>();
    QTRY_VERIFY(match->isVisible());
    QVERIFY(!m_menu->isVisible());
    match->close();
    QTRY_VERIFY(m_menu->isVisible());
}

void TestPadWalk::aboutBoxClosesWithB()
{
    m_menu->findChild<QPushButton*>(QStringLiteral("button_about"))->setFocus();
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(m_menu->findChild<QMessageBox*>() != nullptr);
    QTRY_VERIFY(m_menu->findChild<QMessageBox*>()->isVisible());
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_B);
    QTRY_VERIFY(m_menu->findChild<QMessageBox*>() == nullptr ||
                !m_menu->findChild<QMessageBox*>()->isVisible());
    QVERIFY(m_menu->isVisible());
}

void TestPadWalk::pressKeyDialogTakesNoPadButtonAsAKey()
{
    auto* controls_button = m_menu->findChild<QPushButton*>(QStringLiteral("button_set_controls"));
    controls_button->setFocus();
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QWidget* controls = OnlyVisibleWindow();
    QTRY_VERIFY((controls = OnlyVisibleWindow()) != nullptr && controls != m_menu.get());
    auto* accelerate = FormButton(*controls, QStringLiteral("button_accelerate_1"));
    QVERIFY(accelerate);
    const QString before = accelerate->text();
    accelerate->setFocus();
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    QTRY_VERIFY(qobject_cast<QtPressKeyDialog*>(OnlyVisibleWindow()) != nullptr);

    // Neither A nor a direction is a key; B leaves the dialog with the binding as it was.
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_A);
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    QVERIFY(qobject_cast<QtPressKeyDialog*>(OnlyVisibleWindow()) != nullptr);
    Click(*m_menu->Devices(), *m_pad, SDL_CONTROLLER_BUTTON_B);
    QTRY_COMPARE(OnlyVisibleWindow(), controls);
    QCOMPARE(accelerate->text(), before);
}

QTEST_MAIN(TestPadWalk)
#include "tst_padwalk.moc"
