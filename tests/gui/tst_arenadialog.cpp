// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena.h"
#include "qtarenadialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <tuple>
#include <utility>

using tamo::qbbl::ArenaChoices;
using tamo::qbbl::ArenaSettings;
using tamo::qbbl::BallCount;
using tamo::qbbl::Formation;
using tamo::qbbl::Friction;
using tamo::qbbl::MatchLength;
using tamo::qbbl::MatchRule;
using tamo::qbbl::ObstacleCount;
using tamo::qbbl::QtArenaDialog;
using tamo::qbbl::ScreenSize;
using tamo::qbbl::SoundMode;

// Picks items in the arena dialog's lists, found by object name, and checks what its getters, its
// setter and its layout then show. A table-driven test fetches a row, lets chooseItem set one
// list, returns if that helper failed, and compares the dialog's answers with the row's columns.
// The other tests set lists through box or selectNonDefaults and look at full-screen sizes, Tab
// order, repeated reads and reopening. Every test builds its own dialogs, so no selection carries
// over between them. The metatype declarations let the rows carry these types as columns.
Q_DECLARE_METATYPE(ArenaChoices)
Q_DECLARE_METATYPE(BallCount)
Q_DECLARE_METATYPE(Formation)
Q_DECLARE_METATYPE(ObstacleCount)

namespace {

// Searches the dialog's children at any depth for the list with this object name. An unknown name
// gives null, and the callers use the result unchecked, so the names here must match the form's.
// The list is not const even when the dialog is, which is how tests holding a const dialog still
// change its selections.
QComboBox* box(const QtArenaDialog& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

// Sets every list to its last item, away from all the defaults.
void selectNonDefaults(const QtArenaDialog& dialog)
{
    // This list starts on item 1, "640x400", so item 0, "Full screen", is the one away from its
    // default.
    box(dialog, "box_screen_size")->setCurrentIndex(0);
    box(dialog, "box_nballs")->setCurrentIndex(1);
    box(dialog, "box_obstacles")->setCurrentIndex(1);
    box(dialog, "box_formation")->setCurrentIndex(2);
    box(dialog, "box_friction")->setCurrentIndex(2);
    box(dialog, "box_sound")->setCurrentIndex(1);
    // The last of the six match items, "5 minutes"; the list starts on item 0, "Endless".
    box(dialog, "box_match")->setCurrentIndex(5);
}

// Sets the row's "list" to its "index" (-1: no choice at all), after checking that the item
// there reads "text".
void chooseItem(const QtArenaDialog& dialog)
{
    // QFETCH reads the running test's current row, so a helper can use it as long as that test's
    // table has the columns "list", "index" and "text". QVERIFY and QCOMPARE return only from the
    // function they stand in, so a caller has to ask QTest::currentTestFailed() before it goes on.
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, text);

    QComboBox* const chosen = dialog.findChild<QComboBox*>(list);
    QVERIFY(chosen);
    // A row with index -1 has no item whose text could be compared; its "text" column is empty.
    if (index >= 0) {
        QCOMPARE(chosen->itemText(index), text);
    }
    chosen->setCurrentIndex(index);
    // Confirms that the list took the index, -1 included, so a later mismatch is about the
    // dialog's answer and not about the selection.
    QCOMPARE(chosen->currentIndex(), index);
}

} // namespace

// QTest runs the private slots as tests, and a slot named like a test with "_data" added fills the
// table for it, once before its rows run. A new table test therefore needs both slots, with
// matching names. The class is declared in a source file, so moc's output has to be included at
// the end.
class TestArenaDialog : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void selection_data();
    void selection();
    void itemsHoldTheirValues_data();
    void itemsHoldTheirValues();
    void valueNotOfferedLeavesTheRow();
    void soundChoice_data();
    void soundChoice();
    void soundAndMatchAreTheLastRowsBeforeDone();
    void fullScreenUsesAvailableArea();
    void fullScreenFollowsTheDialogsScreen();
    void readingChangesNothing();
    void selectionsSurviveClosing_data();
    void selectionsSurviveClosing();
};

// Checks the untouched dialog from three sides: the settings a game is built from, the texts on
// display, and the choices that can be kept. A changed default has to be changed in all three, and
// in DefaultArena() too.
void TestArenaDialog::defaults()
{
    const QtArenaDialog dialog;
    const ArenaSettings settings = dialog.getArenaSettings();
    QCOMPARE(settings.screen_width, 640);
    QCOMPARE(settings.screen_height, 400);
    QCOMPARE(settings.n_balls, BallCount::one);
    QCOMPARE(settings.n_obstacles, ObstacleCount::none);
    QCOMPARE(settings.formation, Formation::circle_inward);
    // QCOMPARE takes nearly equal doubles for equal, so friction is compared with == to demand the
    // exact value.
    QVERIFY(settings.friction == 1.0);
    // The tools, tests and benchmarks that play "the default arena" play this one.
    QVERIFY(settings == tamo::qbbl::DefaultArena());

    QCOMPARE(box(dialog, "box_screen_size")->currentText(), QStringLiteral("640x400"));
    QCOMPARE(box(dialog, "box_nballs")->currentText(), QStringLiteral("One"));
    QCOMPARE(box(dialog, "box_obstacles")->currentText(), QStringLiteral("None"));
    QCOMPARE(box(dialog, "box_formation")->currentText(), QStringLiteral("Circle, inward"));
    QCOMPARE(box(dialog, "box_friction")->currentText(), QStringLiteral("None"));
    QCOMPARE(box(dialog, "box_sound")->currentText(), QStringLiteral("On"));
    QVERIFY(dialog.getSound());
    QCOMPARE(box(dialog, "box_match")->currentText(), QStringLiteral("Endless"));
    QVERIFY(dialog.getMatchRule() == MatchRule());
    // A value-initialized ArenaChoices has to mean the same as an untouched dialog;
    // itemsHoldTheirValues_data builds its expected values on that.
    QVERIFY(dialog.getArenaChoices() == ArenaChoices{});

    // Nothing beyond the items the other tests name.
    const std::pair<const char*, int> counts[] = {
        {"box_screen_size", 2}, {"box_nballs", 2}, {"box_obstacles", 2}, {"box_formation", 3},
        {"box_friction", 3},    {"box_sound", 2},  {"box_match", 6}};
    for (const auto& [list, count] : counts) {
        QCOMPARE(box(dialog, list)->count(), count);
    }
}

// Every row changes one list and gives the full settings expected, so it also shows that the other
// lists' values stay at their defaults.
void TestArenaDialog::selection_data()
{
    // Values are streamed into a row in the order of these columns and must have their types, so a
    // column added here needs a value at the same place in every row below.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text"); // the item at that index; empty where there is none
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<BallCount>("balls");
    QTest::addColumn<ObstacleCount>("obstacles");
    QTest::addColumn<Formation>("formation");
    QTest::addColumn<double>("friction");

    const auto inward = Formation::circle_inward;
    const auto one = BallCount::one;
    const auto two = BallCount::two;
    const auto none = ObstacleCount::none;
    const auto pair = ObstacleCount::two;
    // "Full screen" depends on the screen and has tests of its own.
    QTest::newRow("640x400") << "box_screen_size" << 1 << "640x400" << 640 << 400 << one << none
                             << inward << 1.0;
    QTest::newRow("no screen size")
        << "box_screen_size" << -1 << "" << 640 << 400 << one << none << inward << 1.0;
    QTest::newRow("one ball") << "box_nballs" << 0 << "One" << 640 << 400 << one << none << inward
                              << 1.0;
    QTest::newRow("two balls") << "box_nballs" << 1 << "Two" << 640 << 400 << two << none << inward
                               << 1.0;
    // With nothing selected, a list gives the value of its last item and not its default: two
    // balls here, although an untouched dialog has one. The rows with -1 for obstacles, formation
    // and friction expect the same: two, outward and 0.99. For the screen size the last item is
    // also the default.
    QTest::newRow("no ball count")
        << "box_nballs" << -1 << "" << 640 << 400 << two << none << inward << 1.0;
    QTest::newRow("no obstacles") << "box_obstacles" << 0 << "None" << 640 << 400 << one << none
                                  << inward << 1.0;
    QTest::newRow("two obstacles")
        << "box_obstacles" << 1 << "Two" << 640 << 400 << one << pair << inward << 1.0;
    QTest::newRow("no obstacle count")
        << "box_obstacles" << -1 << "" << 640 << 400 << one << pair << inward << 1.0;
    QTest::newRow("line") << "box_formation" << 0 << "Line" << 640 << 400 << one << none
                          << Formation::line << 1.0;
    QTest::newRow("circle inward")
        << "box_formation" << 1 << "Circle, inward" << 640 << 400 << one << none << inward << 1.0;
    QTest::newRow("circle outward") << "box_formation" << 2 << "Circle, outward" << 640 << 400
                                    << one << none << Formation::circle_outward << 1.0;
    QTest::newRow("no formation") << "box_formation" << -1 << "" << 640 << 400 << one << none
                                  << Formation::circle_outward << 1.0;
    QTest::newRow("no friction") << "box_friction" << 0 << "None" << 640 << 400 << one << none
                                 << inward << 1.0;
    QTest::newRow("low friction") << "box_friction" << 1 << "Low" << 640 << 400 << one << none
                                  << inward << 0.999;
    QTest::newRow("medium friction")
        << "box_friction" << 2 << "Medium" << 640 << 400 << one << none << inward << 0.99;
    QTest::newRow("no friction choice")
        << "box_friction" << -1 << "" << 640 << 400 << one << none << inward << 0.99;
}

void TestArenaDialog::selection()
{
    const QtArenaDialog dialog;
    chooseItem(dialog);
    // A failed check in chooseItem ended only that helper; without this return the comparisons
    // would go on with a selection that was never made.
    if (QTest::currentTestFailed()) {
        return;
    }

    const ArenaSettings settings = dialog.getArenaSettings();
    // QTEST compares the value with the current row's column of that name.
    QTEST(settings.screen_width, "width");
    QTEST(settings.screen_height, "height");
    QTEST(settings.n_balls, "balls");
    QTEST(settings.n_obstacles, "obstacles");
    QTEST(settings.formation, "formation");
    QFETCH(double, friction);
    // The very doubles 0.999 and 0.99, not merely close ones.
    QVERIFY2(settings.friction == friction,
             qPrintable(QString::number(settings.friction, 'g', 17)));
}

// Each item holds its value: choosing it gives those choices, and setting those choices
// selects it again, whatever the list showed before.
void TestArenaDialog::itemsHoldTheirValues_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ArenaChoices>("choices"); // the defaults but for this list

    // Gives the default choices with one member replaced. Taking a pointer to the member lets each
    // row name only the field that its list controls, and every call starts from fresh defaults.
    const auto with = [](auto ArenaChoices::*field, auto value) {
        ArenaChoices choices;
        choices.*field = value;
        return choices;
    };
    QTest::newRow("full screen") << "box_screen_size" << 0 << "Full screen"
                                 << with(&ArenaChoices::screen_size, ScreenSize::full_screen);
    QTest::newRow("640x400") << "box_screen_size" << 1 << "640x400"
                             << with(&ArenaChoices::screen_size, ScreenSize::standard);
    QTest::newRow("one ball") << "box_nballs" << 0 << "One"
                              << with(&ArenaChoices::balls, BallCount::one);
    QTest::newRow("two balls") << "box_nballs" << 1 << "Two"
                               << with(&ArenaChoices::balls, BallCount::two);
    QTest::newRow("no obstacles") << "box_obstacles" << 0 << "None"
                                  << with(&ArenaChoices::obstacles, ObstacleCount::none);
    QTest::newRow("two obstacles")
        << "box_obstacles" << 1 << "Two" << with(&ArenaChoices::obstacles, ObstacleCount::two);
    QTest::newRow("line") << "box_formation" << 0 << "Line"
                          << with(&ArenaChoices::formation, Formation::line);
    QTest::newRow("circle inward") << "box_formation" << 1 << "Circle, inward"
                                   << with(&ArenaChoices::formation, Formation::circle_inward);
    QTest::newRow("circle outward") << "box_formation" << 2 << "Circle, outward"
                                    << with(&ArenaChoices::formation, Formation::circle_outward);
    QTest::newRow("no friction") << "box_friction" << 0 << "None"
                                 << with(&ArenaChoices::friction, Friction::none);
    QTest::newRow("low friction") << "box_friction" << 1 << "Low"
                                  << with(&ArenaChoices::friction, Friction::low);
    QTest::newRow("medium friction")
        << "box_friction" << 2 << "Medium" << with(&ArenaChoices::friction, Friction::medium);
    QTest::newRow("sound on") << "box_sound" << 0 << "On"
                              << with(&ArenaChoices::sound, SoundMode::on);
    QTest::newRow("sound off") << "box_sound" << 1 << "Off"
                               << with(&ArenaChoices::sound, SoundMode::off);
    const std::pair<MatchLength, const char*> lengths[] = {
        {MatchLength::endless, "Endless"},       {MatchLength::first_to_3, "First to 3"},
        {MatchLength::first_to_5, "First to 5"}, {MatchLength::first_to_10, "First to 10"},
        {MatchLength::minutes_3, "3 minutes"},   {MatchLength::minutes_5, "5 minutes"}};
    // The array is in the order of the list's items, so counting along gives each item's index:
    // "Endless" is 0 and "5 minutes" is 5. An item inserted in the dialog has to be inserted at
    // the same place here.
    int index = 0;
    for (const auto& [length, text] : lengths) {
        QTest::addRow("match %s", text)
            << "box_match" << index++ << text << with(&ArenaChoices::match_length, length);
    }
}

void TestArenaDialog::itemsHoldTheirValues()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(ArenaChoices, choices);

    const QtArenaDialog chosen;
    chooseItem(chosen);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(chosen.getArenaChoices() == choices);

    // Every list away from this item first, so the setter has to move this one back.
    QtArenaDialog set;
    // The choices hold defaults for every list but one, so starting away from the defaults means
    // the setter has to move the other lists too.
    selectNonDefaults(set);
    QComboBox* const other = set.findChild<QComboBox*>(list);
    // selectNonDefaults may have left this list on the very item under test. For "two balls",
    // index 1, it did, so the list goes to 0; a row with index 0 sends its list to 1. The pointer
    // needs no check, as chooseItem has already found a list of this name in the first dialog.
    other->setCurrentIndex(index == 0 ? 1 : 0);
    set.setArenaChoices(choices);
    QCOMPARE(other->currentIndex(), index);
    // Comparing the whole struct shows that the other lists came back to their defaults as well.
    QVERIFY(set.getArenaChoices() == choices);
}

// A value no item holds (a kept file from a later version, say) changes nothing.
void TestArenaDialog::valueNotOfferedLeavesTheRow()
{
    QtArenaDialog dialog;
    selectNonDefaults(dialog);
    // The dialog stands away from its defaults here, so a setter that fell back to the default for
    // an unknown value would be noticed.
    const ArenaChoices before = dialog.getArenaChoices();
    ArenaChoices foreign = before;
    // The casts make values that no item in these two lists holds; the remaining fields equal what
    // the dialog already shows.
    foreign.balls = static_cast<BallCount>(3);
    foreign.formation = static_cast<Formation>(7);
    dialog.setArenaChoices(foreign);
    QVERIFY(dialog.getArenaChoices() == before);
    // The values alone could hide a cleared list, because getArenaSettings reads an empty ball
    // list as two balls and an empty formation list as outward, just what was selected. The
    // indexes show that the items are still selected.
    QCOMPARE(box(dialog, "box_nballs")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_formation")->currentIndex(), 2);
}

void TestArenaDialog::soundChoice_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text"); // the item at that index; empty where there is none
    QTest::addColumn<bool>("sound");

    QTest::newRow("on") << "box_sound" << 0 << "On" << true;
    QTest::newRow("off") << "box_sound" << 1 << "Off" << false;
    // An empty sound list counts as off, although the dialog starts with the sound on.
    QTest::newRow("no sound choice") << "box_sound" << -1 << "" << false;
    // Changing a different list must leave the sound at its default.
    QTest::newRow("other list") << "box_friction" << 2 << "Medium" << true;
}

void TestArenaDialog::soundChoice()
{
    const QtArenaDialog dialog;
    chooseItem(dialog);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTEST(dialog.getSound(), "sound");
}

// The rows added last look and behave as the five above them: a label and a list in the grid,
// in the dialog's font, and Tab reaches them after the friction and before "Done".
void TestArenaDialog::soundAndMatchAreTheLastRowsBeforeDone()
{
    QtArenaDialog dialog;
    auto* const grid = dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    const std::tuple<const char*, const char*, const char*, int> rows_added[] = {
        {"label_sound", "box_sound", "Sound", 5}, {"label_match", "box_match", "Match", 6}};
    for (const auto& [label_name, box_name, text, expected_row] : rows_added) {
        auto* const label = dialog.findChild<QLabel*>(QString::fromLatin1(label_name));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(text));
        // The friction list stands for the five older rows, whose font the new labels have to
        // share.
        QCOMPARE(label->font(), box(dialog, "box_friction")->font());
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        // indexOf gives -1 for a widget outside the grid, and getItemPosition then leaves its
        // outputs alone, so the starting -1 fails the row check below.
        grid->getItemPosition(grid->indexOf(box(dialog, box_name)), &row, &column, &rows, &columns);
        QCOMPARE(row, expected_row);
        QCOMPARE(column, 1);
        // The variables still hold the list's position. Were the label not in the grid, column
        // would stay 1 and fail the check for 0.
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        QCOMPARE(row, expected_row);
        QCOMPARE(column, 0);
    }

    // The layout gives the lists their final positions when the dialog is shown, so the y values
    // below mean nothing before this.
    dialog.show();
    QVERIFY(dialog.isVisible());
    // The rows keep the pitch the five-row form gave them (33 pixels in a grid 176 high): the
    // new rows add height rather than squeezing the others.
    const int pitch = (box(dialog, "box_match")->y() - box(dialog, "box_screen_size")->y()) / 6;
    // Seven rows lie six steps apart from first to last. A distance of 198 pixels gives 33 and
    // passes; 197 is rounded down to 32 and fails.
    QVERIFY2(pitch >= 33, qPrintable(QString::number(pitch)));

    // The stops in Tab order, with the first list again at the end: eight key presses visit the
    // eight widgets and have to wrap around to the start.
    const QStringList order = {"box_screen_size", "box_nballs",   "box_obstacles",
                               "box_formation",   "box_friction", "box_sound",
                               "box_match",       "button_done",  "box_screen_size"};
    box(dialog, "box_screen_size")->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < order.size(); ++i) {
        // The dialog's own focusWidget() is asked, not the application's, so the walk does not
        // depend on the window being the active one.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget()->objectName(), order.at(i));
    }
    dialog.close();
}

void TestArenaDialog::fullScreenUsesAvailableArea()
{
    const QtArenaDialog dialog;
    box(dialog, "box_screen_size")->setCurrentIndex(0);
    QCOMPARE(box(dialog, "box_screen_size")->currentText(), QStringLiteral("Full screen"));

    const QRect available = dialog.screen()->availableGeometry();
    const ArenaSettings settings = dialog.getArenaSettings();
    // The arena is smaller than the screen's available area by 8 pixels in width and 50 in height:
    // an area of 1280x1024 gives an arena of 1272x974.
    QCOMPARE(settings.screen_width, available.width() - 8);
    QCOMPARE(settings.screen_height, available.height() - 50);
    QCOMPARE(settings.n_balls, BallCount::one);
    QCOMPARE(settings.formation, Formation::circle_inward);
}

void TestArenaDialog::fullScreenFollowsTheDialogsScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        QSKIP("needs two screens (offscreen platform with the two-screen configuration)");
    }
    QScreen* const small = screens.at(0);
    QScreen* const large = screens.at(1);
    // With two areas of one size, the checks below could not tell which screen was asked.
    QVERIFY(small->availableGeometry().size() != large->availableGeometry().size());

    QtArenaDialog dialog;
    dialog.setScreen(large);
    box(dialog, "box_screen_size")->setCurrentIndex(0);
    ArenaSettings settings = dialog.getArenaSettings();
    QCOMPARE(settings.screen_width, large->availableGeometry().width() - 8);
    QCOMPARE(settings.screen_height, large->availableGeometry().height() - 50);

    // The choice stays; the screen is asked again.
    dialog.setScreen(small);
    // Nothing was selected anew between the two reads, so a size worked out once, when the item
    // was chosen, would still be the large screen's and fail here.
    settings = dialog.getArenaSettings();
    QCOMPARE(settings.screen_width, small->availableGeometry().width() - 8);
    QCOMPARE(settings.screen_height, small->availableGeometry().height() - 50);
}

// Reads the settings twice from lists away from their defaults, then checks the lists themselves,
// so a getter that reset or moved a selection would show in one or the other.
void TestArenaDialog::readingChangesNothing()
{
    const QtArenaDialog dialog;
    selectNonDefaults(dialog);
    const ArenaSettings first = dialog.getArenaSettings();
    const ArenaSettings second = dialog.getArenaSettings();
    QCOMPARE(second.screen_width, first.screen_width);
    QCOMPARE(second.screen_height, first.screen_height);
    QCOMPARE(second.n_balls, first.n_balls);
    QCOMPARE(second.n_obstacles, first.n_obstacles);
    QCOMPARE(second.formation, first.formation);
    QVERIFY(second.friction == first.friction);
    QVERIFY(!dialog.getSound());

    QCOMPARE(box(dialog, "box_screen_size")->currentIndex(), 0);
    QCOMPARE(box(dialog, "box_nballs")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_obstacles")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_formation")->currentIndex(), 2);
    QCOMPARE(box(dialog, "box_friction")->currentIndex(), 2);
    QCOMPARE(box(dialog, "box_sound")->currentIndex(), 1);
}

// The three ways to close the dialog; selectionsSurviveClosing treats any other word as "close".
void TestArenaDialog::selectionsSurviveClosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("done") << "done";
    QTest::newRow("close button") << "close";
}

void TestArenaDialog::selectionsSurviveClosing()
{
    QFETCH(QString, how);

    QtArenaDialog dialog;
    // The spy has to exist before the dialog closes, as it records only signals sent after it was
    // connected.
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    QVERIFY(dialog.isVisible());
    // Made while the dialog is open, as a player would, and each away from its default.
    box(dialog, "box_screen_size")->setCurrentIndex(0);
    box(dialog, "box_nballs")->setCurrentIndex(1);
    box(dialog, "box_obstacles")->setCurrentIndex(1);
    box(dialog, "box_formation")->setCurrentIndex(0);
    box(dialog, "box_friction")->setCurrentIndex(1);
    box(dialog, "box_sound")->setCurrentIndex(1);

    if (how == "escape") {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (how == "done") {
        auto* const done = dialog.findChild<QPushButton*>(QStringLiteral("button_done"));
        QVERIFY(done);
        // The ampersand makes D the button's shortcut key and is part of the text that text()
        // returns.
        QCOMPARE(done->text(), QStringLiteral("&Done"));
        QTest::mouseClick(done, Qt::LeftButton);
    } else {
        dialog.close();
    }
    // Each way of closing has to announce itself exactly once; a path that both hid the dialog and
    // closed it could send the signal twice.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());

    // The same dialog is shown again, since showing it could reset the lists just as closing it
    // could.
    dialog.show();
    QCOMPARE(box(dialog, "box_screen_size")->currentIndex(), 0);
    QCOMPARE(box(dialog, "box_nballs")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_obstacles")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_formation")->currentIndex(), 0);
    QCOMPARE(box(dialog, "box_friction")->currentIndex(), 1);
    QCOMPARE(box(dialog, "box_sound")->currentIndex(), 1);
    QVERIFY(!dialog.getSound());

    // The lists may look right while the getters give something else, so the settings are checked
    // against the same selections.
    const QRect available = dialog.screen()->availableGeometry();
    const ArenaSettings settings = dialog.getArenaSettings();
    QCOMPARE(settings.screen_width, available.width() - 8);
    QCOMPARE(settings.screen_height, available.height() - 50);
    QCOMPARE(settings.n_balls, BallCount::two);
    QCOMPARE(settings.n_obstacles, ObstacleCount::two);
    QCOMPARE(settings.formation, Formation::line);
    QVERIFY(settings.friction == 0.999);
    dialog.close();
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestArenaDialog)
#include "tst_arenadialog.moc"
