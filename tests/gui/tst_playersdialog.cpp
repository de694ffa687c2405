// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusmark.h"
#include "qtcontrolsdialog.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtplayersdialog.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using tamo::qbbl::Level;
using tamo::qbbl::Pilots;
using tamo::qbbl::PlayerChoice;
using tamo::qbbl::QtPlayersDialog;

// Checks the dialog in which each of two players is set to be a person or a computer at some
// level. Each test builds a dialog or a whole menu of its own, so no choice carries over from one
// test or row to the next. Keys, clicks or setPlayers() go in; what comes out is read both from
// the widgets and from getPilots() or getPlayers(), so display and data have to agree. In a Pilots
// value an empty entry is a person and a level is a computer. Two tests go through the menu
// instead, to see names arrive from the controls dialog and choices arrive in a running match. The
// metatype declarations let both list types serve as test data columns.
Q_DECLARE_METATYPE(Pilots)
Q_DECLARE_METATYPE(std::vector<PlayerChoice>)

namespace {

// QCOMPARE on images compares the pixel format too, so callers pass the format of the image they
// hold the file against. A path that cannot be read gives a null image, which is why callers first
// check that the shown image is not null: two null images would compare equal.
QImage Picture(const QString& path, QImage::Format format)
{
    return QImage(path).convertToFormat(format);
}

// What a type button shows: the picture of its icon at the size it is drawn.
QImage TypePicture(const QPushButton& button)
{
    // A picture larger than the button's icon size comes back shrunk, and then no longer matches
    // the file it is compared with.
    return button.icon().pixmap(button.iconSize()).toImage();
}

// Searches the whole tree below the parent, by type as well as by name. A wrong name or a widget
// of another type gives null, so a renamed button shows up here first.
template <typename T> T* Child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only fills the table
// for the slot of the same name, which then runs once per row.
class TestPlayersDialog : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void firstView();
    void keyboardRoute_data();
    void keyboardRoute();
    void mouse();
    void namesFollowTheControlsDialog();
    void choicesReachTheMatch();
    void closing_data();
    void closing();
    void setChoicesNamed_data();
    void setChoicesNamed();
};

// One row per label of the grid: headings, numbers and colours are bold and centred, the two names
// are plain and left-aligned. A cell has either a text or a picture, so the colour rows expect an
// empty text.
void TestPlayersDialog::table_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture"); // empty for a text cell
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");

    QTest::newRow("#") << "label_number"
                       << "#"
                       << "" << true << true;
    QTest::newRow("Color") << "label_color"
                           << "Color"
                           << "" << true << true;
    // This heading's object name is label_3, unlike its neighbours', and the lookup goes by object
    // name.
    QTest::newRow("Type") << "label_3"
                          << "Type"
                          << "" << true << true;
    QTest::newRow("Level") << "label_level"
                           << "Level"
                           << "" << true << true;
    QTest::newRow("Name") << "label_name"
                          << "Name"
                          << "" << true << true;
    QTest::newRow("1") << "label_1"
                       << "1"
                       << "" << true << true;
    QTest::newRow("red") << "label_color_1"
                         << ""
                         << ":/images/PlayerRed.png" << true << true;
    QTest::newRow("Player 1") << "label_name_1"
                              << "Player 1"
                              << "" << false << false;
    QTest::newRow("2") << "label_2"
                       << "2"
                       << "" << true << true;
    QTest::newRow("blue") << "label_color_2"
                          << ""
                          << ":/images/PlayerBlue.png" << true << true;
    QTest::newRow("Player 2") << "label_name_2"
                              << "Player 2"
                              << "" << false << false;
}

// The dialog is never shown here: texts, pictures and fonts have to be in place once it is
// constructed.
void TestPlayersDialog::table()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(bool, bold);
    QFETCH(bool, centred);

    const QtPlayersDialog dialog;
    const auto* const cell = dialog.findChild<QLabel*>(label);
    QVERIFY(cell);
    QCOMPARE(cell->text(), text);
    if (picture.isEmpty()) {
        QVERIFY(cell->pixmap().isNull());
    } else {
        // Still there after the form has given the label its empty text.
        QVERIFY(!cell->pixmap().isNull());
        QCOMPARE(cell->pixmap().toImage(), Picture(picture, cell->pixmap().toImage().format()));
    }
    QCOMPARE(cell->font().bold(), bold);
    // family() gives the family that was asked for, not the one the system found, so this holds on
    // a machine without the font as well.
    QCOMPARE(cell->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(cell->font().pointSize(), 16);
    // Both branches yield a Qt::Alignment, the type of cell->alignment(), because QCOMPARE wants
    // two values of one type. AlignCenter includes the vertical centring, so the two cases differ
    // only horizontally.
    const Qt::Alignment alignment =
        centred ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(cell->alignment(), alignment);
}

// The dialog has to be on screen first, since isVisible() is false for a child of a window not yet
// shown, and the positions compared at the end come from its layout.
void TestPlayersDialog::firstView()
{
    QtPlayersDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Two people at the keyboard, so a match started without a visit plays as it always did.
    QCOMPARE(dialog.getPilots(), Pilots(2));
    for (const char* name : {"button_type_1", "button_type_2"}) {
        const auto* const type = Child<QPushButton>(dialog, name);
        QVERIFY2(type && type->isVisible(), name);
        QVERIFY2(type->isFlat(), name);
        const QImage shown = TypePicture(*type);
        QVERIFY2(!shown.isNull(), name);
        QCOMPARE(shown, Picture(QStringLiteral(":/images/Human.png"), shown.format()));
        QCOMPARE(type->accessibleName(), QStringLiteral("Human"));
    }
    // No level for a person; its column keeps its place for when a computer is chosen.
    for (const char* name : {"button_level_1", "button_level_2"}) {
        const auto* const level = Child<QPushButton>(dialog, name);
        // The window is already exposed, so an invisible button is one hidden by the dialog
        // itself.
        QVERIFY2(level && !level->isVisible(), name);
    }
    QCOMPARE(Child<QPushButton>(dialog, "button_type_1")->x(),
             Child<QPushButton>(dialog, "button_type_2")->x());
}

// Each row starts with the focus on player 1's type and both players people. Keys are pressed one
// after the other, each on whatever has the focus by then.
void TestPlayersDialog::keyboardRoute_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focus"); // where the focus ends
    QTest::addColumn<Pilots>("pilots");
    QTest::addColumn<QString>("level_1"); // the text of player 1's level, empty when hidden

    const int tab = Qt::Key_Tab;
    const int space = Qt::Key_Space;
    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;
    const int down = Qt::Key_Down;

    QTest::newRow("nothing pressed") << QList<int>{} << "button_type_1" << Pilots(2) << "";
    // A player first turned into a computer starts at Normal; the level rows below count from
    // there.
    QTest::newRow("space makes player 1 a computer")
        << QList<int>{space} << "button_type_1" << Pilots{Level::normal, std::nullopt} << "Normal";
    QTest::newRow("space twice is a person again")
        << QList<int>{space, space} << "button_type_1" << Pilots(2) << "";
    // Both arrows flip between the two types, so three presses end on the other one: computer,
    // person, computer.
    QTest::newRow("right and left flip the type")
        << QList<int>{right, left, left} << "button_type_1" << Pilots{Level::normal, std::nullopt}
        << "Normal";
    // Player 1 is still a person and the level button hidden, so one Tab lands on player 2's type,
    // and Space makes that one the computer.
    QTest::newRow("tab skips the level of a person")
        << QList<int>{tab, space} << "button_type_2" << Pilots{std::nullopt, Level::normal} << "";
    QTest::newRow("down moves like tab")
        << QList<int>{down, space} << "button_type_2" << Pilots{std::nullopt, Level::normal} << "";
    // Space gives Normal and Tab reaches the level; the first Right makes it Hard, the second
    // wraps round to Easy.
    QTest::newRow("level on with right, round to easy")
        << QList<int>{space, tab, right, right} << "button_level_1"
        << Pilots{Level::easy, std::nullopt} << "Easy";
    QTest::newRow("level back with left") << QList<int>{space, tab, left} << "button_level_1"
                                          << Pilots{Level::easy, std::nullopt} << "Easy";
    QTest::newRow("level on with space") << QList<int>{space, tab, space} << "button_level_1"
                                         << Pilots{Level::hard, std::nullopt} << "Hard";
    // Player 1 becomes a computer and goes from Normal to Hard; Tab leads to player 2, who becomes
    // a computer and goes from Normal back to Easy. The last column is still player 1's level,
    // hence Hard.
    QTest::newRow("two computers")
        << QList<int>{space, tab, space, tab, space, tab, left} << "button_level_2"
        << Pilots{Level::hard, Level::easy} << "Hard";
    // Three Tabs, over player 1's level and player 2's type to the button. Player 2 is a person,
    // so there is no fourth stop at a second level.
    QTest::newRow("to done") << QList<int>{space, tab, tab, tab} << "button_done"
                             << Pilots{Level::normal, std::nullopt} << "Normal";
}

// Waits for the window to be active, not just exposed: QApplication::focusWidget() is null while
// no window of the program has the focus.
void TestPlayersDialog::keyboardRoute()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(Pilots, pilots);
    QFETCH(QString, level_1);

    QtPlayersDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, "button_type_1"));
    for (const int key : keys) {
        // Asked again for every key, since the key before may have moved the focus. A focus that
        // left the dialog ends the row here instead of sending keys elsewhere.
        QWidget* const target = QApplication::focusWidget();
        QVERIFY(target && target->window() == &dialog);
        QTest::keyClick(target, Qt::Key(key));
    }

    QWidget* const focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), focus);
    QCOMPARE(dialog.getPilots(), pilots);
    const auto* const level = Child<QPushButton>(dialog, "button_level_1");
    // A hidden button may still have a text, so its visibility decides whether a level counts as
    // shown.
    QCOMPARE(level->isVisible() ? level->text() : QString(), level_1);
    const auto* const type = Child<QPushButton>(dialog, "button_type_1");
    const QImage shown = TypePicture(*type);
    // The icon has to follow the same entry that getPilots() reports: a level in it means the
    // computer's picture.
    const QString picture =
        pilots[0] ? QStringLiteral(":/images/Computer.png") : QStringLiteral(":/images/Human.png");
    QCOMPARE(shown, Picture(picture, shown.format()));

    // A player who came by keyboard sees which choice has the focus.
    if (!keys.isEmpty() && focus != QLatin1String("button_type_1") &&
        focus != QLatin1String("button_done")) {
        // The mark is looked for below the focused button itself, so one sitting on another button
        // does not count.
        const auto* const mark = focused->findChild<tamo::qbbl::FocusMark*>();
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
    }
}

// One click on the type gives a computer at Normal, one on the level moves it to Hard, as Space
// does.
void TestPlayersDialog::mouse()
{
    QtPlayersDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* const type = Child<QPushButton>(dialog, "button_type_2");
    auto* const level = Child<QPushButton>(dialog, "button_level_2");
    QTest::mouseClick(type, Qt::LeftButton);
    QVERIFY(level->isVisible());
    QTest::mouseClick(level, Qt::LeftButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(dialog.getPilots(), (Pilots{std::nullopt, Level::hard}));
    QCOMPARE(level->text(), QStringLiteral("Hard"));

    // The level chosen stays with the player through a spell as a person.
    QTest::mouseClick(type, Qt::LeftButton);
    QVERIFY(!level->isVisible());
    QCOMPARE(dialog.getPilots(), Pilots(2));
    QTest::mouseClick(type, Qt::LeftButton);
    QCOMPARE(dialog.getPilots(), (Pilots{std::nullopt, Level::hard}));
}

// Both rounds use one menu, so the second shows that names are taken over at every opening: the
// empty name has to replace Grace, not leave her or fall back to a default.
void TestPlayersDialog::namesFollowTheControlsDialog()
{
    tamo::qbbl::QtMenuDialog menu;
    menu.show();
    auto* const controls = menu.findChild<tamo::qbbl::QtControlsDialog*>();
    auto* const players = menu.findChild<QtPlayersDialog*>();
    QVERIFY(controls && players);
    auto* const set_players = menu.findChild<QPushButton*>(QStringLiteral("button_set_players"));
    QVERIFY(set_players);

    const QStringList first = {QStringLiteral("Ada"), QStringLiteral("Grace")};
    const QStringList second = {QStringLiteral("Ada"), QStringLiteral("")};
    for (const QStringList& names : {first, second}) {
        Child<QLineEdit>(*controls, "edit_name1")->setText(names[0]);
        Child<QLineEdit>(*controls, "edit_name2")->setText(names[1]);
        set_players->click();
        QVERIFY(players->isVisible());
        QCOMPARE(Child<QLabel>(*players, "label_name_1")->text(), names[0]);
        QCOMPARE(Child<QLabel>(*players, "label_name_2")->text(), names[1]);
        // Closes the dialog again, so that the next round starts from the visible menu.
        QTest::keyClick(players, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
    }
}

// Who moves in a match started from the menu, with nobody at the keyboard.
void TestPlayersDialog::choicesReachTheMatch()
{
    tamo::qbbl::QtMenuDialog menu;
    menu.show();
    auto* const players = menu.findChild<QtPlayersDialog*>();
    QVERIFY(players);
    auto* const start = menu.findChild<QPushButton*>(QStringLiteral("button_start"));
    QVERIFY(start);

    // Player 2, then both, given to the computer; then both back to people.
    const QList<QList<const char*>> clicks = {
        {"button_type_2"}, {"button_type_1"}, {"button_type_1", "button_type_2"}};
    // Who is expected to move after each step. The clicks are toggles on one dialog and add up
    // over the matches: player 2 on, then player 1 on as well, then both off.
    const QList<QList<bool>> moving = {{false, true}, {true, true}, {false, false}};
    for (qsizetype step = 0; step != clicks.size(); ++step) {
        for (const char* name : clicks[step]) {
            // click() works on a button that is not on screen, and the players dialog is never
            // opened in this test.
            Child<QPushButton>(*players, name)->click();
        }
        start->click();
        // The pointer turns null by itself when the window is deleted, which is how the end of the
        // match is noticed below.
        QPointer<tamo::qbbl::QtMainDialog> window =
            qobject_cast<tamo::qbbl::QtMainDialog*>(testsupport::OnlyVisibleWindow());
        QVERIFY(window);
        // A copy, not a reference, as these positions are compared with those after the frames
        // have been played.
        const auto at_start = window->GetGame().GetPlayers();
        QVERIFY(testsupport::EndCountdown(*window));
        QVERIFY(testsupport::PlayFrames(*window, 100));
        const auto& now = window->GetGame().GetPlayers();
        for (std::size_t i = 0; i != 2; ++i) {
            // Turning on the spot counts as moving too. Exact comparison is right here: a player
            // nothing acts on keeps the very same values, and any change at all counts.
            const bool moved = now[i].m_x != at_start[i].m_x || now[i].m_y != at_start[i].m_y ||
                               now[i].GetHeading() != at_start[i].GetHeading();
            QVERIFY2(moved == moving[step][qsizetype(i)],
                     qPrintable(QStringLiteral("step %1, player %2").arg(step).arg(i + 1)));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        // Deletion may come only once events are processed, so this waits. The next step then
        // finds its own match as the only visible window.
        QTRY_VERIFY(window.isNull());
        QVERIFY(menu.isVisible());
    }
}

void TestPlayersDialog::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("done") << false;
}

// Both ways out have to hide the dialog and send close_me exactly once. The count is read without
// waiting, so the signal has to come while the key or click is being handled.
void TestPlayersDialog::closing()
{
    QFETCH(bool, escape);

    QtPlayersDialog dialog;
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    QVERIFY(dialog.isVisible());
    if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("button_done")),
                          Qt::LeftButton);
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

// The bool of a choice is true for a computer. Entry 0 is red's and entry 1 blue's, in the choices
// as in the expected lists.
void TestPlayersDialog::setChoicesNamed_data()
{
    QTest::addColumn<std::vector<PlayerChoice>>("players");
    // For each player: the type button's accessible name, words its tool tip holds, and the
    // level shown ("" for none).
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QStringList>("levels");

    QTest::newRow("two people") << std::vector<PlayerChoice>{{false, Level::normal},
                                                             {false, Level::normal}}
                                << QStringList{"Human", "Human"}
                                << QStringList{"person plays red", "person plays blue"}
                                << QStringList{"", ""};
    QTest::newRow("red computer at Hard")
        << std::vector<PlayerChoice>{{true, Level::hard}, {false, Level::normal}}
        << QStringList{"Computer", "Human"}
        << QStringList{"computer plays red", "person plays blue"} << QStringList{"Hard", ""};
    // A person keeps the level the computer last had, for the next switch.
    QTest::newRow("a person keeping a level, blue computer at Easy")
        << std::vector<PlayerChoice>{{false, Level::hard}, {true, Level::easy}}
        << QStringList{"Human", "Computer"}
        << QStringList{"person plays red", "computer plays blue"} << QStringList{"", "Easy"};
}

// Choices set from outside (the kept ones) show as if clicked, named for a screen reader and
// explained on pointing.
void TestPlayersDialog::setChoicesNamed()
{
    QFETCH(std::vector<PlayerChoice>, players);
    QFETCH(QStringList, types);
    QFETCH(QStringList, tips);
    QFETCH(QStringList, levels);

    QtPlayersDialog dialog;
    dialog.setPlayers(players);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compared through getPlayers(), because getPilots() has no place for the level a person
    // keeps: {false, Level::hard} has to come back whole although no level is shown.
    QVERIFY(dialog.getPlayers() == players);
    for (int i = 0; i != 2; ++i) {
        const auto* const type =
            Child<QPushButton>(dialog, i == 0 ? "button_type_1" : "button_type_2");
        const auto* const level =
            Child<QPushButton>(dialog, i == 0 ? "button_level_1" : "button_level_2");
        QVERIFY(type && level);
        QCOMPARE(type->accessibleName(), types[i]);
        // Only the telling words are looked for, so the rest of the tip may be reworded; a failure
        // prints the whole tip.
        QVERIFY2(type->toolTip().contains(tips[i]), qPrintable(type->toolTip()));
        // The level button is there exactly when the row names a level, that is, for a computer.
        QCOMPARE(level->isVisible(), !levels[i].isEmpty());
        if (level->isVisible()) {
            QCOMPARE(level->text(), levels[i]);
            QCOMPARE(level->accessibleName(), levels[i]);
            QVERIFY2(level->toolTip().contains(levels[i]), qPrintable(level->toolTip()));
        }
    }
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestPlayersDialog)
#include "tst_playersdialog.moc"
