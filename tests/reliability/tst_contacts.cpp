// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random matches without friction, where discs get fast and crowd the posts: contacts are found
// where they happen, so no disc may end two frames in a row inside another (a ball inside a
// post, two discs locked together).

#include "arena.h"
#include "settings.h"
#include "testsupport/randomplay.h"

#include <QTest>
#include <cstdint>
#include <random>

using namespace tamo::qbbl;

namespace {

// Frames in a row a disc may end inside another: one, for rounding at a contact, which the
// discs' parting undoes at once.
constexpr long long most_frames_inside = 1;

// A seeded match with a random push or turn every third frame.
Stuck Play(BallCount balls, ObstacleCount obstacles, std::uint64_t seed, long long frames)
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = balls;
    settings.n_obstacles = obstacles;
    std::mt19937_64 random(seed);
    return PlayForStuck(MakeGame(settings), frames, random);
}

} // namespace

class TstContacts : public QObject
{
    Q_OBJECT

private slots:
    void noDiscStaysInside_data();
    void noDiscStaysInside();
};

void TstContacts::noDiscStaysInside_data()
{
    QTest::addColumn<BallCount>("balls");
    QTest::addColumn<ObstacleCount>("obstacles");
    QTest::addColumn<quint64>("seed");

    for (quint64 seed = 1; seed <= 3; ++seed) {
        for (const BallCount balls : {BallCount::one, BallCount::two}) {
            for (const ObstacleCount obstacles : {ObstacleCount::none, ObstacleCount::two}) {
                QTest::addRow("%d ball(s), %d obstacles, seed %llu", Count(balls), Count(obstacles),
                              seed)
                    << balls << obstacles << seed;
            }
        }
    }
}

void TstContacts::noDiscStaysInside()
{
    QFETCH(BallCount, balls);
    QFETCH(ObstacleCount, obstacles);
    QFETCH(quint64, seed);

    // Seven minutes of play.
    const Stuck stuck = Play(balls, obstacles, seed, 20000);
    QVERIFY2(stuck.in_obstacle <= most_frames_inside,
             qPrintable(QStringLiteral("a disc stayed inside an obstacle for %1 frames")
                            .arg(stuck.in_obstacle)));
    QVERIFY2(
        stuck.in_disc <= most_frames_inside,
        qPrintable(
            QStringLiteral("two discs stayed inside each other for %1 frames").arg(stuck.in_disc)));
}

QTEST_APPLESS_MAIN(TstContacts)
#include "tst_contacts.moc"
