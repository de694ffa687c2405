// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena.h"
#include "arenachoices.h"

#include <QSet>
#include <QTest>
#include <iterator>

using namespace tamo::qbbl;

// Checks the tables of items that the arena's options offer, and the settings that a set of
// choices leads to. One test looks up words in the tables and expects the item's place or a miss,
// two more check that items differ within a table and that a value outside it is not found. The
// last passes whole ArenaChoices through ArenaSettingsFor and compares the outcome with settings
// written out by hand. Both structs are declared as metatypes because they serve as columns of
// that test's data.
Q_DECLARE_METATYPE(ArenaChoices)
Q_DECLARE_METATYPE(ArenaSettings)

namespace {

// Where the item that `key` names stands in `row`'s table, or -1 for a word no item has. Goes
// from the word to the value and back to the item, as a file read and written again would.
int IndexOfKey(const QString& row, const QString& key)
{
    // Holds the characters that the string_view in find points to, so it has to live until the
    // lookup is done.
    const QByteArray word = key.toLatin1();
    // Generic because the tables differ in value type and may differ in length. It takes them by
    // reference, so they stay arrays and std::begin works on them.
    const auto find = [&word](const auto& choices) {
        const auto value = ValueOfKey(choices, std::string_view(word.constData(), word.size()));
        // ChoiceOf gives a pointer into the table, so taking away its start leaves the index:
        // "medium" in the friction row gives 2. The pointer is not checked for null, as the value
        // has just come from the same table.
        return value ? static_cast<int>(ChoiceOf(choices, *value) - std::begin(choices)) : -1;
    };
    if (row == "screen size") {
        return find(screen_size_choices);
    }
    if (row == "balls") {
        return find(ball_choices);
    }
    if (row == "obstacles") {
        return find(obstacle_choices);
    }
    if (row == "formation") {
        return find(formation_choices);
    }
    if (row == "friction") {
        return find(friction_choices);
    }
    if (row == "sound") {
        return find(sound_choices);
    }
    // An unknown row name gives -2 and not -1, so that a slip in a test row cannot pass for a key
    // that is rightly missing.
    return -2;
}

// No two items of a row share a value, a key or a text; a key is one plain word.
template <typename Value, std::size_t n> void CheckDistinct(const Choice<Value> (&choices)[n])
{
    // Sets drop duplicates, so each ends up with n entries only if no two items agree. If two of
    // three items shared a key, keys would hold 2 and the comparison with 3 would fail.
    QSet<int> values;
    QSet<QString> keys;
    QSet<QString> texts;
    for (const Choice<Value>& choice : choices) {
        const auto key = QString::fromLatin1(choice.key.data(), qsizetype(choice.key.size()));
        values.insert(static_cast<int>(choice.value));
        keys.insert(key);
        texts.insert(QString::fromLatin1(choice.text.data(), qsizetype(choice.text.size())));
        // Fails at the first bad key and prints it; the counts below are then not reached.
        QVERIFY2(!key.isEmpty() && !key.contains(QLatin1Char(' ')) && !key.contains('='),
                 qPrintable(key));
    }
    QCOMPARE(values.size(), qsizetype(n));
    QCOMPARE(keys.size(), qsizetype(n));
    QCOMPARE(texts.size(), qsizetype(n));
}

} // namespace

class TstArenaChoices : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void itemsAreDistinct();
    void valueNotOffered();
    void settings_data();
    void settings();
};

void TstArenaChoices::keys_data()
{
    // The columns are QString though the rows give plain literals, which QtTest converts.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index"); // -1: no item has that key

    // The expected number is the item's place in its table, so putting the items in another order
    // breaks these rows even if the keys stay the same.
    QTest::newRow("full screen") << "screen size"
                                 << "full" << 0;
    QTest::newRow("640x400") << "screen size"
                             << "640x400" << 1;
    // Keys and shown texts are separate: the words a player reads must not be accepted as a key.
    QTest::newRow("screen: the text is no key") << "screen size"
                                                << "Full screen" << -1;
    // The index is not the number of balls: key "1" is item 0 and key "2" is item 1.
    QTest::newRow("one ball") << "balls"
                              << "1" << 0;
    QTest::newRow("two balls") << "balls"
                               << "2" << 1;
    QTest::newRow("no balls") << "balls"
                              << "0" << -1;
    QTest::newRow("three balls") << "balls"
                                 << "3" << -1;
    QTest::newRow("balls in words") << "balls"
                                    << "one" << -1;
    QTest::newRow("no obstacles") << "obstacles"
                                  << "0" << 0;
    QTest::newRow("two obstacles") << "obstacles"
                                   << "2" << 1;
    // The choice is between none and two, so "1" must miss although it lies between two valid
    // keys.
    QTest::newRow("one obstacle") << "obstacles"
                                  << "1" << -1;
    QTest::newRow("line") << "formation"
                          << "line" << 0;
    QTest::newRow("inward") << "formation"
                            << "inward" << 1;
    QTest::newRow("outward") << "formation"
                             << "outward" << 2;
    QTest::newRow("formation: case counts") << "formation"
                                            << "Line" << -1;
    QTest::newRow("no friction") << "friction"
                                 << "none" << 0;
    QTest::newRow("low friction") << "friction"
                                  << "low" << 1;
    QTest::newRow("medium friction") << "friction"
                                     << "medium" << 2;
    QTest::newRow("friction: empty") << "friction"
                                     << "" << -1;
    // Friction is named by a word; the factor that the word stands for is no key.
    QTest::newRow("friction: a factor") << "friction"
                                        << "0.99" << -1;
    QTest::newRow("sound on") << "sound"
                              << "on" << 0;
    QTest::newRow("sound off") << "sound"
                               << "off" << 1;
    QTest::newRow("sound: yes") << "sound"
                                << "yes" << -1;
}

void TstArenaChoices::keys()
{
    QFETCH(QString, row);
    QFETCH(QString, key);
    // Compares with the row's "index" column, and a failure names the row.
    QTEST(IndexOfKey(row, key), "index");
}

void TstArenaChoices::itemsAreDistinct()
{
    // A failure inside CheckDistinct ends that call only, so the other tables are still checked.
    CheckDistinct(screen_size_choices);
    CheckDistinct(ball_choices);
    CheckDistinct(obstacle_choices);
    CheckDistinct(formation_choices);
    CheckDistinct(friction_choices);
    CheckDistinct(sound_choices);
}

void TstArenaChoices::valueNotOffered()
{
    // These numbers are cast straight to the enum types, past the keys. ChoiceOf must answer with
    // null, so a caller with a value from elsewhere has to check before using the result.
    QVERIFY(!ChoiceOf(ball_choices, static_cast<BallCount>(3)));
    QVERIFY(!ChoiceOf(obstacle_choices, static_cast<ObstacleCount>(1)));
    QVERIFY(!ChoiceOf(formation_choices, static_cast<Formation>(5)));
}

void TstArenaChoices::settings_data()
{
    QTest::addColumn<ArenaChoices>("choices");
    QTest::addColumn<ArenaSettings>("expected");

    // The screen leaves 1912 x 990 for a full-screen arena throughout.
    const auto with = [](auto ArenaChoices::*field, auto value) {
        // Starts from the defaults and sets one field, given as a pointer to member, so each row
        // shows the effect of a single choice.
        ArenaChoices choices;
        choices.*field = value;
        return choices;
    };
    // What an untouched arena dialog gives.
    const ArenaSettings standard{.screen_width = 640,
                                 .screen_height = 400,
                                 .n_balls = BallCount::one,
                                 .n_obstacles = ObstacleCount::none,
                                 .formation = Formation::circle_inward,
                                 .friction = 1.0};
    // The counterpart for the expected side: the standard settings with one field replaced. It
    // refers to the local standard, so it is of use only within this function.
    const auto changed = [&standard](auto ArenaSettings::*field, auto value) {
        ArenaSettings settings = standard;
        settings.*field = value;
        return settings;
    };
    ArenaSettings full = standard;
    full.screen_width = 1912;
    full.screen_height = 990;

    // This row and the next hold the same choices against the settings written out above and
    // against DefaultArena(), so a default changed in one place alone shows up.
    QTest::newRow("defaults") << ArenaChoices{} << standard;
    QTest::newRow("default arena") << ArenaChoices{} << DefaultArena();
    QTest::newRow("full screen") << with(&ArenaChoices::screen_size, ScreenSize::full_screen)
                                 << full;
    QTest::newRow("two balls") << with(&ArenaChoices::balls, BallCount::two)
                               << changed(&ArenaSettings::n_balls, BallCount::two);
    QTest::newRow("two obstacles") << with(&ArenaChoices::obstacles, ObstacleCount::two)
                                   << changed(&ArenaSettings::n_obstacles, ObstacleCount::two);
    QTest::newRow("line") << with(&ArenaChoices::formation, Formation::line)
                          << changed(&ArenaSettings::formation, Formation::line);
    QTest::newRow("outward") << with(&ArenaChoices::formation, Formation::circle_outward)
                             << changed(&ArenaSettings::formation, Formation::circle_outward);
    // The very doubles 0.999 and 0.99, which the settings compare exactly.
    QTest::newRow("low friction") << with(&ArenaChoices::friction, Friction::low)
                                  << changed(&ArenaSettings::friction, 0.999);
    QTest::newRow("medium friction") << with(&ArenaChoices::friction, Friction::medium)
                                     << changed(&ArenaSettings::friction, 0.99);
    // The settings have no field for sound, so this choice must leave them untouched.
    QTest::newRow("sound off: the arena is the same")
        << with(&ArenaChoices::sound, SoundMode::off) << standard;
}

void TstArenaChoices::settings()
{
    QFETCH(ArenaChoices, choices);
    QFETCH(ArenaSettings, expected);

    // All rows get the same free space. Only the full screen row may take over 1912 x 990; the
    // others must stay at 640 x 400.
    const ArenaSettings settings = ArenaSettingsFor(choices, {1912, 990});
    // Width and height are compared first because QCOMPARE prints both numbers, while the QVERIFY
    // on the whole struct only says that something differs.
    QCOMPARE(settings.screen_width, expected.screen_width);
    QCOMPARE(settings.screen_height, expected.screen_height);
    QVERIFY(settings == expected);
}

QTEST_GUILESS_MAIN(TstArenaChoices)
#include "tst_arenachoices.moc"
