// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random matches without friction, where discs get fast and crowd the posts: no disc may stay
// inside another (a ball inside a post, two discs locked together) for more than a few frames.

#include "action.h"
#include "arena.h"
#include "game.h"
#include "settings.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

using namespace tamo::qbbl;

namespace {

// Frames a disc may spend inside another before it counts as stuck: a push of half the
// overlap, or a bounce followed by the disc's own speed, frees it well within this.
constexpr long long most_frames_inside = 8;

struct Longest
{
    long long in_obstacle = 0;
    long long in_disc = 0;
};

// Plays a seeded match with a random push or turn every third frame and returns the longest
// runs of frames that a moving disc spent inside an obstacle and inside another moving disc.
Longest Play(int balls, int obstacles, std::uint64_t seed, long long frames)
{
    ArenaSettings settings;
    settings.screen_width = 640;
    settings.screen_height = 400;
    settings.n_balls = balls;
    settings.n_obstacles = obstacles;
    settings.formation = Formation::circle_inward;
    settings.friction = 1.0;
    const Controls controls{{0, 0}, {0, 0}, {"Red", "Blue"}};
    Game game(settings, controls, CreatePlayers(settings), CreateBalls(settings),
              CreateObstacles(settings));

    std::mt19937_64 random(seed);
    std::vector<const SpriteMoving*> moving;
    const auto collect = [&] {
        moving.clear();
        for (const auto& player : game.GetPlayers()) {
            moving.push_back(&player);
        }
        for (const auto& ball : game.GetBalls()) {
            moving.push_back(&ball);
        }
    };
    collect();
    const std::size_t n = moving.size();
    const std::size_t n_obstacles = game.GetObstacles().size();
    std::vector<long long> in_obstacle(n * n_obstacles, 0);
    std::vector<long long> in_disc(n * n, 0);
    Longest longest;
    for (long long frame = 0; frame != frames; ++frame) {
        if (frame % 3 == 0) {
            game.Press(random() % 2, random() % 2 == 0 ? Action::accelerate : Action::turn);
        }
        game.Tick();
        collect();
        for (std::size_t i = 0; i != n; ++i) {
            for (std::size_t o = 0; o != n_obstacles; ++o) {
                long long& run = in_obstacle[i * n_obstacles + o];
                run = game.GetObstacles()[o].Overlaps(*moving[i]) ? run + 1 : 0;
                longest.in_obstacle = std::max(longest.in_obstacle, run);
            }
            for (std::size_t j = 0; j != i; ++j) {
                long long& run = in_disc[i * n + j];
                run = moving[i]->Overlaps(*moving[j]) ? run + 1 : 0;
                longest.in_disc = std::max(longest.in_disc, run);
            }
        }
    }
    return longest;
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
    QTest::addColumn<int>("balls");
    QTest::addColumn<int>("obstacles");
    QTest::addColumn<quint64>("seed");

    for (quint64 seed = 1; seed <= 3; ++seed) {
        for (int balls : {1, 2}) {
            for (int obstacles : {0, 2}) {
                QTest::addRow("%d ball(s), %d obstacles, seed %llu", balls, obstacles, seed)
                    << balls << obstacles << seed;
            }
        }
    }
}

void TstContacts::noDiscStaysInside()
{
    QFETCH(int, balls);
    QFETCH(int, obstacles);
    QFETCH(quint64, seed);

    // Seven minutes of play.
    const Longest longest = Play(balls, obstacles, seed, 20000);
    QVERIFY2(longest.in_obstacle <= most_frames_inside,
             qPrintable(QStringLiteral("a disc stayed inside an obstacle for %1 frames")
                            .arg(longest.in_obstacle)));
    QVERIFY2(longest.in_disc <= most_frames_inside,
             qPrintable(QStringLiteral("two discs stayed inside each other for %1 frames")
                            .arg(longest.in_disc)));
}

QTEST_APPLESS_MAIN(TstContacts)
#include "tst_contacts.moc"
