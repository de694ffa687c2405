// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output through SDL's disk driver, which writes what a speaker would play into a
// file in real time: an effect comes out as made, within one buffer of being asked for; a
// burst of hits never clips; without a device nothing opens and nothing breaks.

#include "effects.h"
#include "sdlapi.h"
#include "sound.h"
#include "testsupport/diskaudio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

// Waits until the disk driver has written at least FRAMES frames.
bool WaitForFrames(const QString& path, qint64 frames)
{
    QElapsedTimer clock;
    clock.start();
    while (DiskAudioFrames(path) < frames) {
        if (clock.elapsed() > 5000) {
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

// The index of the first sample of SAMPLES that is not silent, or their size.
std::size_t Lead(const std::vector<std::int16_t>& samples)
{
    return static_cast<std::size_t>(
        std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; }) -
        samples.begin());
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void effectComesOutAsMadeWithinOneBuffer();
    void burstNeverClips();
    void goalsCloseTogetherBothSoundInFull();
    void reopens();
    void noDevice_data();
    void noDevice();

private:
    QTemporaryDir m_dir;
    QString m_file;
};

void TestSound::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("%1.raw").arg(QTest::currentTestFunction()));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_file));
}

void TestSound::cleanup()
{
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
}

void TestSound::effectComesOutAsMadeWithinOneBuffer()
{
    const std::vector<std::int16_t> post = SynthesiseEffect(Effect::post);
    qint64 asked = 0;
    {
        Sound sound(Sdl());
        std::string error;
        QVERIFY2(sound.Open(error), error.c_str());
        QVERIFY(sound.IsOpen());
        // Some silence first, so the start shows against it.
        QVERIFY(WaitForFrames(m_file, effect_rate / 10));
        asked = DiskAudioFrames(m_file);
        sound.Play(Effect::post);
        QVERIFY(WaitForFrames(m_file, asked + static_cast<qint64>(post.size()) + effect_rate / 10));
    }
    const std::vector<std::int16_t> written = ReadDiskAudio(m_file);
    const qint64 first = FirstSound(written);
    QVERIFY(first >= 0);
    const auto start = static_cast<std::size_t>(first);
    QVERIFY2(start >= static_cast<std::size_t>(asked) - 1,
             qPrintable(QStringLiteral("sound at frame %1, asked at %2").arg(start).arg(asked)));
    // The sound goes into the next buffer mixed. The file's size trails what the driver has
    // written by up to its stdio buffer (4 kB, 21 ms), which only makes the sound look later:
    // within 40 ms here is within 40 ms.
    const double late_ms =
        (static_cast<double>(start) - static_cast<double>(asked)) * 1000.0 / effect_rate;
    QVERIFY2(late_ms <= 40.0, qPrintable(QStringLiteral("%1 ms late").arg(late_ms)));

    // Sample for sample the effect, in both channels: nothing converted, scaled or cut.
    QVERIFY(written.size() >= 2 * (start + post.size()));
    // The effect's own first samples may be silent; the file shows sound from its first sound.
    const std::size_t lead = Lead(post);
    for (std::size_t i = lead; i < post.size(); ++i) {
        const std::size_t at = 2 * (start - lead + i);
        if (written[at] != post[i] || written[at + 1] != post[i]) {
            QFAIL(qPrintable(QStringLiteral("frame %1: %2 %3, made %4")
                                 .arg(i)
                                 .arg(written[at])
                                 .arg(written[at + 1])
                                 .arg(post[i])));
        }
    }
}

void TestSound::burstNeverClips()
{
    {
        Sound sound(Sdl());
        std::string error;
        QVERIFY2(sound.Open(error), error.c_str());
        QVERIFY(WaitForFrames(m_file, effect_rate / 20));
        // A pile-up: every disc meeting every other at full strength in one frame, off the
        // walls and the posts too, and a goal.
        for (int i = 0; i < 20; ++i) {
            sound.Play(Effect::hit, 1.0);
            sound.Play(Effect::wall);
            sound.Play(Effect::post);
        }
        sound.Play(Effect::goal_red);
        QVERIFY(WaitForFrames(m_file, DiskAudioFrames(m_file) + effect_rate / 2));
    }
    const std::vector<std::int16_t> written = ReadDiskAudio(m_file);
    int peak = 0;
    for (std::int16_t sample : written) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // Louder than any one effect, so several did sound together, but short of the limit.
    QVERIFY2(peak > effect_peak && peak < 32767, qPrintable(QString::number(peak)));
}

// A goal scored while the tune of the goal before still plays: both are heard to the end, the
// second mixed over the first rather than cutting it off.
void TestSound::goalsCloseTogetherBothSoundInFull()
{
    const std::vector<std::int16_t> red = SynthesiseEffect(Effect::goal_red);
    const std::vector<std::int16_t> blue = SynthesiseEffect(Effect::goal_blue);
    {
        Sound sound(Sdl());
        std::string error;
        QVERIFY2(sound.Open(error), error.c_str());
        QVERIFY(WaitForFrames(m_file, effect_rate / 10));
        sound.Play(Effect::goal_red);
        QVERIFY(WaitForFrames(m_file, DiskAudioFrames(m_file) + effect_rate / 10));
        sound.Play(Effect::goal_blue);
        QVERIFY(WaitForFrames(m_file, DiskAudioFrames(m_file) + static_cast<qint64>(blue.size()) +
                                          effect_rate / 10));
    }
    const std::vector<std::int16_t> written = ReadDiskAudio(m_file);
    const std::size_t red_lead = Lead(red);
    const qint64 first = FirstSound(written);
    QVERIFY(first >= 0);
    const std::size_t red_at = static_cast<std::size_t>(first) - red_lead;
    // What is left of the left channel once the first tune is taken away.
    std::vector<std::int16_t> rest(written.size() / 2 - red_at);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const int first = i < red.size() ? red[i] : 0;
        rest[i] = static_cast<std::int16_t>(written[2 * (red_at + i)] - first);
    }
    const std::size_t blue_lead = Lead(blue);
    const std::size_t blue_at = Lead(rest) - blue_lead;
    QVERIFY2(blue_at > red_lead && blue_at < red.size(),
             qPrintable(QStringLiteral("second goal at %1 of the first's %2 frames")
                            .arg(blue_at)
                            .arg(red.size())));
    QVERIFY(rest.size() >= blue_at + blue.size());
    for (std::size_t i = blue_lead; i < blue.size(); ++i) {
        if (rest[blue_at + i] != blue[i]) {
            QFAIL(
                qPrintable(QStringLiteral("frame %1 of the second goal: %2 over the first, made %3")
                               .arg(i)
                               .arg(rest[blue_at + i])
                               .arg(blue[i])));
        }
    }
}

// Closed between matches and opened again, the device plays as before.
void TestSound::reopens()
{
    Sound sound(Sdl());
    std::string error;
    QVERIFY2(sound.Open(error), error.c_str());
    sound.Close();
    QVERIFY(!sound.IsOpen());
    // Closed, nothing is played and nothing breaks.
    sound.Play(Effect::start);
    QVERIFY2(sound.Open(error), error.c_str());
    QVERIFY(sound.IsOpen());
    QVERIFY(WaitForFrames(m_file, effect_rate / 20));
    sound.Play(Effect::start);
    QVERIFY(WaitForFrames(m_file, DiskAudioFrames(m_file) + effect_rate / 10));
    sound.Close();
    // Opened again, the whistle is heard.
    const std::vector<std::int16_t> written = ReadDiskAudio(m_file);
    QVERIFY(FirstSound(written) >= 0);
}

void TestSound::noDevice_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<bool>("sdl");
    QTest::newRow("none") << QByteArray("none") << true;
    QTest::newRow("unknown driver") << QByteArray("no-such-driver") << true;
    QTest::newRow("no SDL") << QByteArray("disk") << false;
}

void TestSound::noDevice()
{
    QFETCH(QByteArray, driver);
    QFETCH(bool, sdl);
    qputenv("SDL_AUDIODRIVER", driver);

    Sound sound(sdl ? Sdl() : nullptr);
    std::string error;
    QVERIFY(!sound.Open(error));
    QVERIFY(!error.empty());
    QVERIFY(!sound.IsOpen());
    // Asked to play all the same, it stays silent and unharmed.
    sound.Play(Effect::goal_blue);
    sound.Play(Effect::hit, 0.5);
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
