// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu: the set-up dialogs it keeps, the matches it starts, quitting.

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
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using tamo::QtHideAndShowDialog;
using namespace tamo::qbbl;
using namespace testsupport;

namespace {

QPushButton* Button(QWidget& menu, const char* name)
{
    return FormButton(menu, QLatin1String(name));
}

// The window on screen, if it is the only one and of the given kind.
template <typename T> T* VisibleWindow()
{
    return qobject_cast<T*>(OnlyVisibleWindow());
}

// Whether the label shows the picture at `path`, whatever pixel format either one has.
bool ShowsPicture(const QLabel& label, const QString& path)
{
    // QImage's == is false for differing formats, so the file's picture is converted to the
    // label's. Without the null test, a label with no picture would match a path that fails to
    // load, since two null images compare equal.
    const QImage shown = label.pixmap().toImage();
    return !shown.isNull() && shown == QImage(path).convertToFormat(shown.format());
}

// The click must have hidden the menu by the time it returns: with two windows visible, or none,
// VisibleWindow() gives null. The menu stays the owner of the match window, as startWithDefaults()
// checks by its parent.
QtMainDialog* StartMatch(QtMenuDialog& menu)
{
    Button(menu, "button_start")->click();
    return VisibleWindow<QtMainDialog>();
}

} // namespace

// Works the menu as a player does, by clicking its buttons and sending keys to the one window on
// screen. A set-up dialog or a match hides the menu, and Escape brings it back. Each test builds a
// menu of its own; the style sheet and the empty working directory are set once for all.
class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesWithoutImageFiles();
    void setUpDialogsKeptBetweenVisits_data();
    void setUpDialogsKeptBetweenVisits();
    void pilotPictures_data();
    void pilotPictures();
    void startWithDefaults();
    void choicesHoldForEveryMatch();

private:
    // Lives as long as the test object, so the folder is deleted only after cleanupTestCase() has
    // moved out of it.
    std::unique_ptr<QTemporaryDir> m_empty_dir;
    QString m_old_dir;
};

void TestMenu::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
    // No picture may come from the disk.
    m_empty_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_empty_dir->isValid());
    m_old_dir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_empty_dir->path()));
}

void TestMenu::cleanupTestCase()
{
    QDir::setCurrent(m_old_dir);
}

void TestMenu::picturesWithoutImageFiles()
{
    QtMenuDialog menu;
    // With nothing in the working directory, a relative file name can't find a picture: the icon
    // and the labels have to be filled from elsewhere.
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    QVERIFY(!menu.windowIcon().isNull());
    for (const char* name : {"label", "label_2", "label_3", "label_4", "label_7", "label_8"}) {
        const auto* label = FormWidget<QLabel>(menu, QLatin1String(name));
        QVERIFY2(label != nullptr, name);
        QVERIFY2(!label->pixmap().isNull(), name);
    }
}

void TestMenu::setUpDialogsKeptBetweenVisits_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog_class");
    QTest::newRow("controls") << "button_set_controls"
                              << "tamo::qbbl::QtControlsDialog";
    QTest::newRow("players") << "button_set_players"
                             << "tamo::qbbl::QtPlayersDialog";
    QTest::newRow("arena") << "button_set_arena"
                           << "tamo::qbbl::QtArenaDialog";
}

void TestMenu::setUpDialogsKeptBetweenVisits()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog_class);
    QtMenuDialog menu;
    menu.show();

    // Turns null by itself if the dialog is deleted, which both the comparison on the second visit
    // and the last check rely on.
    QPointer<QtHideAndShowDialog> first;
    for (int visit = 0; visit < 2; ++visit) {
        FormButton(menu, button)->click();
        auto* dialog = VisibleWindow<QtHideAndShowDialog>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialog_class);
        QVERIFY(!menu.isVisible());
        if (visit == 0) {
            first = dialog;
        } else {
            QCOMPARE(dialog, first.data());
        }

        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
        QVERIFY(!dialog->isVisible());
    }
    // deleteLater() would leave the dialog alive until an event loop runs. Handling the deferred
    // deletes here makes a dialog that was discarded on closing show up as null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first.isNull());
}

void TestMenu::pilotPictures_data()
{
    // One visit to the players dialog per entry, clicking that type button (none if empty).
    QTest::addColumn<QStringList>("visits");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    const QString human = QStringLiteral(":/images/Human.png");
    const QString computer = QStringLiteral(":/images/Computer.png");
    // Two people, as the menu has always shown before anyone chose otherwise.
    QTest::newRow("first view") << QStringList() << human << human;
    // A list with one empty string is one visit that clicks nothing; the empty list of the row
    // above is no visit at all.
    QTest::newRow("visit without a change") << QStringList{QString()} << human << human;
    QTest::newRow("player 2 computer") << QStringList{"button_type_2"} << human << computer;
    QTest::newRow("player 1 computer") << QStringList{"button_type_1"} << computer << human;
    QTest::newRow("both computers, one visit each")
        << QStringList{"button_type_1", "button_type_2"} << computer << computer;
    // Two visits with one click each: the second click has to find the choice of the first still
    // set to turn it back.
    QTest::newRow("computer and back")
        << QStringList{"button_type_2", "button_type_2"} << human << human;
    QTest::newRow("computer, then a visit without a change")
        << QStringList{"button_type_2", QString()} << human << computer;
}

void TestMenu::pilotPictures()
{
    QFETCH(QStringList, visits);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const QString computer = QStringLiteral(":/images/Computer.png");
    QtMenuDialog menu;
    menu.show();

    for (const QString& click : visits) {
        Button(menu, "button_set_players")->click();
        auto* players = VisibleWindow<QtPlayersDialog>();
        QVERIFY(players != nullptr);
        if (!click.isEmpty()) {
            FormButton(*players, click)->click();
        }
        QTest::keyClick(players, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
    }

    const auto* left_picture = FormWidget<QLabel>(menu, QStringLiteral("label_3"));
    const auto* right_picture = FormWidget<QLabel>(menu, QStringLiteral("label_4"));
    QVERIFY(left_picture != nullptr && right_picture != nullptr);
    QVERIFY(ShowsPicture(*left_picture, left));
    QVERIFY(ShowsPicture(*right_picture, right));
    // A screen reader names the picture; pointing at it says whose side it is.
    const auto name_of = [&](const QString& path) {
        return path == computer ? QStringLiteral("Computer") : QStringLiteral("Human");
    };
    QCOMPARE(left_picture->accessibleName(), name_of(left));
    QCOMPARE(right_picture->accessibleName(), name_of(right));
    QVERIFY2(left_picture->toolTip().contains(QStringLiteral("red")),
             qPrintable(left_picture->toolTip()));
    QVERIFY2(right_picture->toolTip().contains(QStringLiteral("blue")),
             qPrintable(right_picture->toolTip()));
}

void TestMenu::startWithDefaults()
{
    QtMenuDialog menu;
    menu.show();
    QPointer<QtMainDialog> window = StartMatch(menu);
    QVERIFY(window != nullptr);
    QVERIFY(!menu.isVisible());
    QCOMPARE(window->parent(), &menu);
    QCOMPARE(window->size(), QSize(640, 400));
    // A second ball would widen the box from 32 pixels to 65, as in choicesHoldForEveryMatch().
    QCOMPARE(BoxOfHue(Frame(*window), Hue::green).width(), 32); // one ball

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(menu.isVisible());
    // The menu is back at once, but the deletion may need the event loop, which QTRY_VERIFY keeps
    // running while it waits.
    QTRY_VERIFY(window.isNull());
}

void TestMenu::choicesHoldForEveryMatch()
{
    QtMenuDialog menu;
    menu.show();

    // A full-screen arena with two balls ...
    Button(menu, "button_set_arena")->click();
    auto* arena = VisibleWindow<QtArenaDialog>();
    QVERIFY(arena != nullptr);
    // Chosen by place in the list: the first screen size is full screen, the second number of
    // balls is two.
    arena->findChild<QComboBox*>(QStringLiteral("box_screen_size"))->setCurrentIndex(0);
    arena->findChild<QComboBox*>(QStringLiteral("box_nballs"))->setCurrentIndex(1);
    QTest::keyClick(arena, Qt::Key_Escape);

    // ... and K to accelerate the red player.
    Button(menu, "button_set_controls")->click();
    auto* controls = VisibleWindow<QtControlsDialog>();
    QVERIFY(controls != nullptr);
    controls->findChild<QPushButton*>(QStringLiteral("button_accelerate_1"))->click();
    // click() has returned with the key dialog still open, so it isn't blocking in an exec() of
    // its own; that lets the test send it the key.
    auto* press_key = controls->findChild<QtPressKeyDialog*>();
    QVERIFY(press_key != nullptr && press_key->isVisible());
    QTest::keyClick(press_key, Qt::Key_K);
    QVERIFY(controls->isVisible());
    QTest::keyClick(controls, Qt::Key_Escape);
    QVERIFY(menu.isVisible());

    // The arena dialog is hidden by now but still kept by the menu, so its screen can be asked. A
    // full-screen arena leaves 8 pixels of the width and 50 of the height free: 1920 by 1040
    // available gives 1912 by 990.
    const QRect screen = arena->screen()->availableGeometry();
    const QSize full_screen(screen.width() - 8, screen.height() - 50);
    // The second round shows that the choices outlast the first match, whose window is gone by
    // then.
    for (int match = 0; match < 2; ++match) {
        QPointer<QtMainDialog> window = StartMatch(menu);
        QVERIFY(window != nullptr);
        QCOMPARE(window->size(), full_screen);
        const QImage start = Frame(*window);
        QCOMPARE(BoxOfHue(start, Hue::green).width(), 65); // two balls, a pixel apart

        // K is pressed and let go before the countdown is over; the push has to count all the same
        // once play begins. The start frame was taken before it, so red's left edge there is the
        // one to compare with.
        QTest::keyClick(window, Qt::Key_K);
        const int red_start = BoxOfHue(start, Hue::red).left();
        QVERIFY(EndCountdown(*window));
        QVERIFY(PlayFrames(*window, 5));
        QVERIFY(BoxOfHue(Frame(*window), Hue::red).left() > red_start);

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
        QTRY_VERIFY(window.isNull());
    }
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
