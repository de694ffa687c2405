// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays in the windows, by keyboard: a match played in the game window is kept and plays
// again to the same end; the replay window pauses, steps, changes speed and jumps between goals;
// a damaged file says why and does nothing else; the list shows the kept matches and plays the
// chosen one; the menu's "Replays" button opens it.

#include "arena.h"
#include "frame.h"
#include "keybindings.h"
#include "match.h"
#include "matchresult.h"
#include "modelversion.h"
#include "padbuttonevent.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtreplaydialog.h"
#include "qtreplaysdialog.h"
#include "recentreplays.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayfile.h"
#include "replayplayer.h"
#include "replayrecorder.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <optional>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

// Two computers in a crowded arena: goals to jump between.
Replay ComputersReplay(int frames, std::int64_t started = 1'797'580'800,
                       QSize arena = QSize(standard_arena_size.width, standard_arena_size.height))
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.started = started;
    setup.arena = DefaultArena();
    setup.arena.screen_width = arena.width();
    setup.arena.screen_height = arena.height();
    setup.arena.n_balls = BallCount::two;
    setup.arena.n_obstacles = ObstacleCount::two;
    setup.names = {"Ann", "Bob"};
    setup.pilots = {Level::hard, Level::hard};
    setup.seed = 7;
    ReplayRecorder recorder(setup);
    Match match = StartMatch(setup);
    for (int frame = 0; frame != frames; ++frame) {
        match.Frame();
        recorder.Record(match);
    }
    return recorder.GetReplay();
}

// The one replay kept in DIR, read; none when DIR holds another number of them, or it does not
// read.
std::optional<Replay> OnlyReplayIn(const QTemporaryDir& dir)
{
    const QStringList files = RecentReplays(dir.path()).Files();
    if (files.size() != 1) {
        return std::nullopt;
    }
    return ReplayFile::Load(files[0]).replay;
}

// Whether REPLAY plays to its recorded end and, there, to HASH.
bool PlaysTo(const Replay& replay, std::uint64_t hash)
{
    ReplayPlayer player(replay);
    player.Seek(player.GetLength());
    return player.ReachesRecordedEnd() && player.GetMatch().Hash() == hash;
}

QString Saved(const QTemporaryDir& dir, const QString& name, const Replay& replay)
{
    const QString path = dir.filePath(name);
    const QString error = ReplayFile::Save(replay, path);
    return error.isEmpty() ? path : QString();
}

void Press(QWidget& window, int key)
{
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, static_cast<Qt::Key>(key));
}

} // namespace

class TestReplayWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPlayedMatchIsKeptAndPlaysAgain();
    void minimisedTheMatchStaysOneReplay();
    void quitByF2KeepsTheMatch();
    void theResultSavesTheReplayForGood();
    void keysControlThePlayback();
    void playsOnByItself_data();
    void playsOnByItself();
    void aLargeArenaIsShownWholeOnTheScreen_data();
    void aLargeArenaIsShownWholeOnTheScreen();
    void damagedFilesSayWhyAndDoNothing_data();
    void damagedFilesSayWhyAndDoNothing();
    void theListPlaysTheChosenReplay();
    void theMenuOpensTheList();
};

void TestReplayWindows::initTestCase()
{
    // The menu's list reads the platform's data place: a test one, emptied.
    QStandardPaths::setTestModeEnabled(true);
    QDir(RecentReplays().Folder()).removeRecursively();
}

void TestReplayWindows::aPlayedMatchIsKeptAndPlaysAgain()
{
    QTemporaryDir dir;
    const ArenaSettings arena = DefaultArena();
    QtMainDialog window(MakeGame(arena), nullptr, {std::nullopt, Level::normal});
    window.RecordReplays(arena, {"Ann", "Computer"}, dir.path());
    window.show();
    QVERIFY(EndCountdown(window));
    // Red holds push, lets go, turns: keys between frames, repeats within them.
    QTest::keyPress(&window, Qt::Key_W);
    QVERIFY(PlayFrames(window, 60));
    QTest::keyRelease(&window, Qt::Key_W);
    QTest::keyClick(&window, Qt::Key_D);
    QVERIFY(PlayFrames(window, 200));
    const std::uint64_t hash = window.GetMatch().Hash();
    window.close();

    const std::optional<Replay> replay = OnlyReplayIn(dir);
    QVERIFY(replay);
    QCOMPARE(replay->summary.frames, 260);
    QCOMPARE(replay->setup.names, (std::vector<std::string>{"Ann", "Computer"}));
    QVERIFY(!replay->steps.empty());
    QVERIFY(PlaysTo(*replay, hash));
}

// Minimised and restored mid-match, the window is still the same match's: one replay of it
// all, which plays to the match's end.
void TestReplayWindows::minimisedTheMatchStaysOneReplay()
{
    QTemporaryDir dir;
    const ArenaSettings arena = DefaultArena();
    QtMainDialog window(MakeGame(arena), nullptr, {std::nullopt, Level::normal});
    window.RecordReplays(arena, {"Ann", "Computer"}, dir.path());
    window.show();
    QVERIFY(EndCountdown(window));
    QTest::keyPress(&window, Qt::Key_W);
    QVERIFY(PlayFrames(window, 60));
    QTest::keyRelease(&window, Qt::Key_W);
    window.showMinimized();
    QCoreApplication::processEvents();
    QCOMPARE(RecentReplays(dir.path()).Files().size(), 0);
    window.showNormal();
    QCoreApplication::processEvents();
    QVERIFY(EndCountdown(window));
    QTest::keyClick(&window, Qt::Key_D);
    QVERIFY(PlayFrames(window, 100));
    const std::uint64_t hash = window.GetMatch().Hash();
    window.close();

    const std::optional<Replay> replay = OnlyReplayIn(dir);
    QVERIFY(replay);
    QCOMPARE(replay->summary.frames, 160);
    QVERIFY(PlaysTo(*replay, hash));
}

// F2 ends the program at once; the match played so far is kept as a closed window keeps it.
void TestReplayWindows::quitByF2KeepsTheMatch()
{
    QTemporaryDir dir;
    const ArenaSettings arena = DefaultArena();
    QtMainDialog window(MakeGame(arena), nullptr, {std::nullopt, Level::normal});
    window.RecordReplays(arena, {"Ann", "Computer"}, dir.path());
    window.show();
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayFrames(window, 80));
    const std::uint64_t hash = window.GetMatch().Hash();
    QTest::keyClick(&window, Qt::Key_F2);

    const std::optional<Replay> replay = OnlyReplayIn(dir);
    QVERIFY(replay);
    QCOMPARE(replay->summary.frames, 80);
    QVERIFY(PlaysTo(*replay, hash));
}

void TestReplayWindows::theResultSavesTheReplayForGood()
{
    QTemporaryDir dir;
    const ArenaSettings arena = DefaultArena();
    QtMainDialog window(MakeGame(arena), nullptr, {Level::hard, Level::hard}, KeyBindings(),
                        {MatchRule::Kind::goals, 1});
    window.RecordReplays(arena, {"Ann", "Bob"}, dir.path());
    window.show();
    QVERIFY(EndCountdown(window));
    for (int minute = 0; minute != 10 && !window.GetResult(); ++minute) {
        QVERIFY(PlayFrames(window, frames_per_minute));
    }
    QVERIFY2(window.GetResult(), "a goal in ten minutes of two hard computers");
    const std::uint64_t hash = window.GetMatch().Hash();
    // The match is among the recent ones already; S keeps it for good, once.
    QCOMPARE(RecentReplays(dir.path()).Files().size(), 1);
    const std::vector<ResultButton>& buttons = window.GetResult()->Buttons();
    QVERIFY(std::any_of(buttons.begin(), buttons.end(), [](const ResultButton& button) {
        return button.choice == ResultChoice::save_replay && button.text == "Save replay";
    }));
    QTest::keyClick(&window, Qt::Key_S);
    QTest::keyClick(&window, Qt::Key_S);
    const QStringList lines = window.GetResult()->Lines();
    QVERIFY2(lines.size() == 1 && lines[0].startsWith("Replay saved as"),
             qPrintable(lines.join('|')));
    const QStringList files = RecentReplays(dir.path()).Files();
    QCOMPARE(files.size(), 2);
    QVERIFY2(files[1].contains("/saved/") && files[1].endsWith(" Ann against Bob.qreplay"),
             qPrintable(files[1]));
    const LoadedReplay saved = ReplayFile::Load(files[1]);
    QVERIFY2(saved.replay, qPrintable(saved.error));
    QCOMPARE(saved.replay->summary.hash, hash);
    QVERIFY(ReplayPlayer(*saved.replay).ReachesRecordedEnd());
    window.close();
    // Closed after the result, nothing more is kept.
    QCOMPARE(RecentReplays(dir.path()).Files().size(), 2);
}

void TestReplayWindows::keysControlThePlayback()
{
    QTemporaryDir dir;
    const Replay replay = ComputersReplay(3 * frames_per_minute);
    QtReplayDialog window(Saved(dir, "match.qreplay", replay));
    QVERIFY2(window.GetError().isEmpty(), qPrintable(window.GetError()));
    window.show();
    const ReplayPlayer& player = *window.GetPlayer();
    QVERIFY2(player.GetGoals().size() >= 2, "the match needs goals to jump between");

    Press(window, Qt::Key_Space);
    QVERIFY(window.IsPaused());
    const std::int64_t frame = player.GetFrame();
    Press(window, Qt::Key_Right);
    Press(window, Qt::Key_Right);
    QCOMPARE(player.GetFrame(), frame + 2);
    QVERIFY(window.IsPaused());

    const std::pair<int, int> speeds[] = {
        {Qt::Key_4, 3}, {Qt::Key_1, 0}, {Qt::Key_3, 2}, {Qt::Key_2, 1}};
    for (const auto& [key, speed] : speeds) {
        Press(window, key);
        QCOMPARE(window.GetSpeed(), speed);
    }

    const std::int64_t first =
        std::max<std::int64_t>(player.GetGoals()[0] - ReplayPlayer::goal_lead_in, 0);
    Press(window, Qt::Key_Home);
    QCOMPARE(player.GetFrame(), 0);
    Press(window, Qt::Key_PageDown);
    QCOMPARE(player.GetFrame(), first == 0 ? *ReplayPlayer(replay).NextGoal() : first);
    const std::int64_t landed = player.GetFrame();
    Press(window, Qt::Key_PageDown);
    QVERIFY(player.GetFrame() > landed);
    Press(window, Qt::Key_PageUp);
    QCOMPARE(player.GetFrame(), landed);
    // A jump shows no goal's cue; stepping through the goal does, as the match showed it.
    const GoalCue& cue = *window.GetGoalCue();
    QVERIFY(!cue.IsShowing());
    while (player.GetFrame() <= player.GetGoals()[0]) {
        Press(window, Qt::Key_Right);
    }
    QVERIFY(cue.IsShowing());
    QVERIFY(cue.GetBanner().has_value());

    Press(window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestReplayWindows::playsOnByItself_data()
{
    QTest::addColumn<bool>("pad");
    QTest::newRow("Space") << false;
    QTest::newRow("a pad's A") << true;
}

void TestReplayWindows::playsOnByItself()
{
    QFETCH(bool, pad);
    QTemporaryDir dir;
    const Replay replay = ComputersReplay(frames_per_second);
    QtReplayDialog window(Saved(dir, "match.qreplay", replay));
    window.show();
    Press(window, Qt::Key_4);
    // At ×4 a second of play is over in a quarter of one, then it stops at the end.
    QTRY_VERIFY(window.GetPlayer()->AtEnd());
    QVERIFY(window.IsPaused());
    QCOMPARE(window.GetPlayer()->GetMatch().Hash(), replay.summary.hash);
    // Space or A at the end plays it again from the start.
    if (pad) {
        PadButtonEvent press(PadButton::south);
        QCoreApplication::sendEvent(&window, &press);
        QVERIFY(press.isAccepted());
    } else {
        Press(window, Qt::Key_Space);
    }
    QVERIFY(!window.IsPaused());
    QVERIFY(window.GetPlayer()->GetFrame() < replay.summary.frames);
}

void TestReplayWindows::aLargeArenaIsShownWholeOnTheScreen_data()
{
    QTest::addColumn<QSize>("arena");
    QTest::newRow("640x400, as it is") << QSize(640, 400);
    QTest::newRow("an 8K screen's") << QSize(7672, 4270);
    QTest::newRow("the largest, upright") << QSize(4320, 8192);
}

void TestReplayWindows::aLargeArenaIsShownWholeOnTheScreen()
{
    QFETCH(QSize, arena);
    QTemporaryDir dir;
    QtReplayDialog window(Saved(dir, "large.qreplay", ComputersReplay(10, 1'797'580'800, arena)));
    QVERIFY2(window.GetError().isEmpty(), qPrintable(window.GetError()));
    window.show();
    // The window, and so what it paints into, stays within the screen's free area, frame and
    // all; the arena keeps its shape.
    const QSize room = window.screen()->availableGeometry().size() - QSize(8, 50);
    const QSize shown = window.size();
    QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
             qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
    QCOMPARE(window.GetScale(), std::min({1.0, qreal(room.width()) / arena.width(),
                                          qreal(room.height()) / arena.height()}));
    QCOMPARE(shown, QSize(qFloor(arena.width() * window.GetScale()),
                          qFloor(arena.height() * window.GetScale())));
    // The discs are painted, smaller: the players' colours show.
    const QImage shot = window.grab().toImage();
    bool coloured = false;
    for (int y = 0; y < shot.height() && !coloured; ++y) {
        for (int x = 0; x < shot.width() && !coloured; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            coloured = qRed(pixel) != qBlue(pixel);
        }
    }
    QVERIFY(coloured);
}

void TestReplayWindows::damagedFilesSayWhyAndDoNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    std::vector<std::uint8_t> good = EncodeReplay(ComputersReplay(100));
    const QByteArray bytes(reinterpret_cast<const char*>(good.data()),
                           static_cast<qsizetype>(good.size()));
    QTest::newRow("cut short") << bytes.left(40) << "This replay is damaged at byte 40.";
    QByteArray newer = bytes;
    newer[6] = static_cast<char>(model_version + 1);
    QTest::newRow("newer") << newer << "This replay was made by a newer Quabble.";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n", 8)
                               << "This is not a Quabble replay.";
    // The last byte of the recorded hash: it decodes, but the match does not end there.
    QByteArray wrong_end = bytes;
    wrong_end[wrong_end.size() - 2] = static_cast<char>(wrong_end[wrong_end.size() - 2] ^ 1);
    QTest::newRow("another end") << wrong_end
                                 << "This replay is damaged: it does not play to its recorded end.";
}

void TestReplayWindows::damagedFilesSayWhyAndDoNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.qreplay");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QtReplayDialog window(path);
    window.show();
    QCOMPARE(window.GetError(), error);
    QVERIFY(!window.GetPlayer());
    // Keys of the playback do nothing; the window still closes.
    for (const int key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_4, Qt::Key_PageDown}) {
        Press(window, key);
        QVERIFY(window.isVisible());
    }
    // The message is painted: white text on the dark arena.
    const QImage shot = window.grab().toImage();
    bool text = false;
    for (int y = 0; y < shot.height() && !text; ++y) {
        for (int x = 0; x < shot.width() && !text; ++x) {
            text = qGray(shot.pixel(x, y)) > 128;
        }
    }
    QVERIFY(text);
    Press(window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestReplayWindows::theListPlaysTheChosenReplay()
{
    QTemporaryDir dir;
    RecentReplays store(dir.path());
    QCOMPARE(store.Keep(ComputersReplay(150, 1'797'580'800)), QString());
    QCOMPARE(store.Keep(ComputersReplay(3000, 1'797'580'900)), QString());
    // A damaged file among them.
    const QString damaged = dir.filePath("recent/20261218-000000-99.qreplay");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QBRP\x01");
    file.close();

    tamo::QtHideAndShowDialog host;
    host.show();
    auto* list = new QtReplaysDialog(dir.path(), &host);
    list->setAttribute(Qt::WA_DeleteOnClose);
    host.ShowChildInPlace(list);
    QVERIFY(list->isVisible());
    auto* table = FormWidget<QTableWidget>(*list, QStringLiteral("table_replays"));
    QCOMPARE(table->rowCount(), 3);
    // Newest first: the longer match, begun later; then the shorter; then the damaged file
    // (its name sorts before them, as if made at midnight).
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Ann against Bob"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1:00"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("0:03"));
    const Replay longer = ComputersReplay(3000);
    QCOMPARE(
        table->item(0, 2)->text(),
        QStringLiteral("%1:%2").arg(longer.summary.score.first).arg(longer.summary.score.second));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("This replay is damaged at byte 5."));

    // Enter on the damaged one says why, and stays.
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(list->isVisible());
    QCOMPARE(FormWidget<QLabel>(*list, QStringLiteral("label_message"))->text(),
             QStringLiteral("This replay is damaged at byte 5."));

    // Enter on the first plays it in the list's place; Escape comes back.
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QPointer<QtReplayDialog> replay = list->findChild<QtReplayDialog*>();
    QVERIFY(replay && replay->isVisible());
    QCOMPARE(replay->GetPlayer()->GetLength(), 3000);
    QTest::keyClick(replay, Qt::Key_Escape);
    QTRY_VERIFY(list->isVisible());
    QTRY_VERIFY(!replay);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(host.isVisible());
}

void TestReplayWindows::theMenuOpensTheList()
{
    QCOMPARE(RecentReplays().Keep(ComputersReplay(100)), QString());
    QtMenuDialog menu;
    menu.show();
    QPushButton* button = FormButton(menu, QStringLiteral("button_replays"));
    QCOMPARE(button->text(), QStringLiteral("&Replays"));
    // Its mnemonic, as a player types it: the shortcut reaches the active window only.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QTest::keyClick(&menu, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(VisibleChild<QtReplaysDialog>(menu));
    QtReplaysDialog* list = VisibleChild<QtReplaysDialog>(menu);
    QCOMPARE(list->Files().size(), 1);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(menu.isVisible());
    QDir(RecentReplays().Folder()).removeRecursively();
}

QTEST_MAIN(TestReplayWindows)
#include "tst_replaywindows.moc"
