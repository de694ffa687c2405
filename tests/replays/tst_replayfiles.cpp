// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays on disk: saved whole or not at all, read back equal, refused with a sentence that
// says why; the last twenty matches kept, the older ones let go, the saved ones kept.

#include "arena.h"
#include "match.h"
#include "modelversion.h"
#include "recentreplays.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayfile.h"
#include "replayrecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tamo::qbbl;

namespace {

// Plays short matches in memory, stores them through ReplayFile or RecentReplays, and checks what
// comes back from disk. Nearly all of the replays come from MakeReplay, whose frame count also
// serves as a mark by which a test tells one replay from another. Each test works in a temporary
// folder of its own, so the tests share no files and can run in any order. Successful saves return
// an empty string, and refusals return a text.
constexpr std::int64_t first_start = 1'797'580'800; // 2026-12-18 00:00 UTC

Replay MakeReplay(std::int64_t started, int frames = 200)
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.started = started;
    setup.arena = DefaultArena();
    setup.names = {"Red", "Blue"};
    setup.pilots = {std::nullopt, Level::normal};
    ReplayRecorder recorder(setup);
    Match match = StartMatch(setup);
    for (int frame = 0; frame != frames; ++frame) {
        // With the default 200 frames the key goes down at frames 0, 7, ... 196 and up at 3, 10,
        // ... 199, so it is held for three frames in every seven and the recording has input that
        // changes.
        if (frame % 7 == 0) {
            match.Press({0, Action::accelerate}, Source::keyboard);
        } else if (frame % 7 == 3) {
            match.Release({0, Action::accelerate}, Source::keyboard);
        }
        match.Frame();
        // Recorded once after each Frame, so the replay's frame count equals the argument;
        // theLastTwentyAreKept relies on that.
        recorder.Record(match);
    }
    return recorder.GetReplay();
}

// A failed check in here returns from this helper only: the test is marked as failed, but its
// caller carries on. The file is closed on return, so the bytes are on disk before the caller
// loads them.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Bytes(const Replay& replay)
{
    const std::vector<std::uint8_t> bytes = EncodeReplay(replay);
    // The size is passed along because encoded bytes may contain zeros. QByteArray copies them, so
    // the vector may go away.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace

class TestReplayFiles : public QObject
{
    Q_OBJECT

private slots:
    void savedReplaysReadBackEqual();
    void refusedFilesSayWhy_data();
    void refusedFilesSayWhy();
    void aFailedSaveLeavesTheOldFile();
    void theLastTwentyAreKept();
    void savedOnesStayUnderTheirNames();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
};

void TestReplayFiles::savedReplaysReadBackEqual()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("match.qreplay");
    const Replay replay = MakeReplay(first_start);
    QCOMPARE(ReplayFile::Save(replay, path), QString());
    const LoadedReplay loaded = ReplayFile::Load(path);
    QCOMPARE(loaded.error, QString());
    // The optional is tested first, since comparing through an empty one would be undefined.
    QVERIFY(loaded.replay && *loaded.replay == replay);
    // Nothing but the replay is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"match.qreplay"});
}

void TestReplayFiles::refusedFilesSayWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // Each damaged row starts from this valid replay and changes one thing, so the refusal must
    // come from that change. Writing to a copy leaves this one as it was.
    const QByteArray good = Bytes(MakeReplay(first_start));
    QTest::newRow("a text file") << QByteArray("hello\n") << "This is not a Quabble replay.";
    // The expected offset is the length of what is left: a replay of 500 bytes cut to 499 is
    // reported at byte 499, just past its last byte.
    QTest::newRow("cut short")
        << good.left(good.size() - 1)
        << QString("This replay is damaged at byte %1.").arg(good.size() - 1);
    QByteArray newer = good;
    newer[4] = 9;
    QTest::newRow("a newer format") << newer << "This replay was made by a newer Quabble.";
    QByteArray huge = good;
    // The file still begins with a whole valid replay, but is longer than the limit by that
    // replay's size, so only its length can be the reason.
    huge.append(QByteArray(ReplayFile::max_bytes, '\0'));
    QTest::newRow("too large") << huge << "This file is too large to be a Quabble replay.";
}

void TestReplayFiles::refusedFilesSayWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.qreplay");
    Write(path, bytes);
    const LoadedReplay loaded = ReplayFile::Load(path);
    QVERIFY(!loaded.replay);
    QCOMPARE(loaded.error, error);
}

void TestReplayFiles::aFailedSaveLeavesTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("match.qreplay");
    const Replay good = MakeReplay(first_start);
    QCOMPARE(ReplayFile::Save(good, path), QString());
    Replay unwritable = good;
    unwritable.setup.names[0] = std::string(300, 'x'); // longer than a name may be
    // Aimed at the path that already holds the good replay, so a save that emptied the file before
    // failing would show up in the load below.
    QVERIFY(!ReplayFile::Save(unwritable, path).isEmpty());
    QVERIFY(!ReplayFile::Save(good, dir.filePath("no/such/folder/match.qreplay")).isEmpty());
    const LoadedReplay loaded = ReplayFile::Load(path);
    QVERIFY(loaded.replay && *loaded.replay == good);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"match.qreplay"});
}

void TestReplayFiles::theLastTwentyAreKept()
{
    QTemporaryDir dir;
    RecentReplays recent(dir.path());
    // Five more than are kept: with a limit of twenty, 25 matches are played and the first five
    // must go.
    constexpr int played = RecentReplays::max_recent + 5;
    // Two matches begun in the same second keep both.
    for (int i = 0; i != played; ++i) {
        // The division comes first, so matches 0 and 1 start at the same second, 2 and 3 a minute
        // later, and so on. The frame counts 10, 11, 12, ... still tell the two of a pair apart.
        QCOMPARE(recent.Keep(MakeReplay(first_start + i / 2 * 60, 10 + i)), QString());
    }
    const QStringList files = recent.Files();
    QCOMPARE(files.size(), RecentReplays::max_recent);
    // Newest first: the last match played, down to the twentieth before it.
    for (int i = 0; i != files.size(); ++i) {
        const LoadedReplay loaded = ReplayFile::Load(files[i]);
        QVERIFY2(loaded.replay, qPrintable(loaded.error));
        // With 25 matches, the first file must have 34 frames and the twentieth 15. Within a pair
        // of equal start times the later match must come first too.
        QCOMPARE(loaded.replay->summary.frames, 10 + played - 1 - i);
    }
}

void TestReplayFiles::savedOnesStayUnderTheirNames()
{
    QTemporaryDir dir;
    RecentReplays recent(dir.path());
    QCOMPARE(recent.KeepForGood(MakeReplay(first_start, 50), "Cup final"), QString());
    // The suffix is not doubled when the name already has it, so both calls write the same file.
    QCOMPARE(recent.KeepForGood(MakeReplay(first_start, 60), "Cup final.qreplay"), QString());
    // One match over the limit, so the clearing out of old replays runs while a saved one is
    // there.
    for (int i = 0; i != RecentReplays::max_recent + 1; ++i) {
        QCOMPARE(recent.Keep(MakeReplay(first_start + i)), QString());
    }
    const QStringList files = recent.Files();
    // The full set of recent ones plus the saved one, which does not count towards the limit.
    QCOMPARE(files.size(), RecentReplays::max_recent + 1);
    QVERIFY(files.last().endsWith("/Cup final.qreplay"));
    // Saved again under the same name, it replaced the first.
    QCOMPARE(ReplayFile::Load(files.last()).replay->summary.frames, 60);
}

void TestReplayFiles::badNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("a folder") << "../escape";
    QTest::newRow("a Windows folder") << "a\\b";
    QTest::newRow("hidden") << ".secret";
}

// A refused name must give an error text and add nothing to the list.
void TestReplayFiles::badNamesAreRefused()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    RecentReplays recent(dir.path());
    QVERIFY(!recent.KeepForGood(MakeReplay(first_start), name).isEmpty());
    QVERIFY(recent.Files().isEmpty());
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestReplayFiles)
#include "tst_replayfiles.moc"
