// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the things that happen in a frame sound like.

#include "effects.h"
#include "frameevent.h"
#include "matchsounds.h"

#include <QTest>

using namespace tamo::qbbl;

// Drives SoundOf directly with hand-made frame events, so no match, window or sound device takes
// part. The table in cues_data() fixes which kinds and impulses give a cue and which effect it
// names; harderKnocksAreLouder() compares the strengths of two cues of one kind.
class TestMatchSounds : public QObject
{
    Q_OBJECT

private slots:
    void cues_data();
    void cues();
    void harderKnocksAreLouder();
};

void TestMatchSounds::cues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("impulse");
    QTest::addColumn<bool>("heard");
    QTest::addColumn<int>("effect");

    using Kind = FrameEvent::Kind;
    QTest::newRow("knock") << int(Kind::discs_met) << 3.0 << true << int(Effect::hit);
    QTest::newRow("knock, impulse the other way")
        << int(Kind::discs_met) << -3.0 << true << int(Effect::hit);
    // An unheard row carries 0 as its effect only to fill the column: cues() compares the effect
    // only when a cue is expected.
    QTest::newRow("discs only touching") << int(Kind::discs_met) << 0.01 << false << 0;
    QTest::newRow("wall") << int(Kind::wall) << 2.0 << true << int(Effect::wall);
    QTest::newRow("grazing a wall") << int(Kind::wall) << 0.1 << false << 0;
    QTest::newRow("post") << int(Kind::obstacle) << 1.5 << true << int(Effect::post);
    QTest::newRow("grazing a post") << int(Kind::obstacle) << 0.1 << false << 0;
    // Goals come with impulse 0.0 and still have to be heard, so no minimum impulse may apply to
    // them.
    QTest::newRow("red scores") << int(Kind::goal_red) << 0.0 << true << int(Effect::goal_red);
    QTest::newRow("blue scores") << int(Kind::goal_blue) << 0.0 << true << int(Effect::goal_blue);
}

void TestMatchSounds::cues()
{
    QFETCH(int, kind);
    QFETCH(double, impulse);
    QFETCH(bool, heard);
    QFETCH(int, effect);

    const Disc ball{DiscKind::ball, 0};
    const auto cue = SoundOf(FrameEvent{static_cast<FrameEvent::Kind>(kind), ball, ball, impulse});
    QCOMPARE(cue.has_value(), heard);
    if (heard) {
        QCOMPARE(int(cue->effect), effect);
        QVERIFY(cue->strength > 0.0 && cue->strength <= 1.0);
    }
}

void TestMatchSounds::harderKnocksAreLouder()
{
    const Disc player{DiscKind::player, 0};
    const Disc ball{DiscKind::ball, 0};
    const auto soft = SoundOf(FrameEvent{FrameEvent::Kind::discs_met, ball, player, 0.5});
    const auto hard = SoundOf(FrameEvent{FrameEvent::Kind::discs_met, ball, player, 8.0});
    // Checked first, because the next line dereferences both.
    QVERIFY(soft && hard);
    // The comparison is strict, so the scale must not have reached its top of 1.0 already at
    // impulse 0.5.
    QVERIFY2(hard->strength > soft->strength,
             qPrintable(QStringLiteral("%1 vs %2").arg(hard->strength).arg(soft->strength)));
}

QTEST_GUILESS_MAIN(TestMatchSounds)
#include "tst_matchsounds.moc"
