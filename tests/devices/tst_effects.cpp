// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The synthesised effects: never louder than their share of the mix, there at once, harder
// hits louder, and each goal its own tune.

#include "effects.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

using namespace tamo::qbbl;

Q_DECLARE_METATYPE(Effect)

namespace {

int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

double Rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0.0;
    for (std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

} // namespace

class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void harderHitsAreLouder();
    void hitStrength_data();
    void hitStrength();
    void goalsSoundApart();
    void sameSoundAtAnyRate();
};

void TestEffects::shape_data()
{
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<double>("strength");
    QTest::addColumn<double>("longest"); // seconds a channel stays taken, at most

    QTest::newRow("softest hit") << Effect::hit << HitStrength(0.0) << 0.15;
    QTest::newRow("hardest hit") << Effect::hit << 1.0 << 0.15;
    QTest::newRow("hit past full strength") << Effect::hit << 5.0 << 0.15;
    QTest::newRow("wall") << Effect::wall << 1.0 << 0.2;
    QTest::newRow("post") << Effect::post << 1.0 << 0.5;
    QTest::newRow("goal for red") << Effect::goal_red << 1.0 << 0.8;
    QTest::newRow("goal for blue") << Effect::goal_blue << 1.0 << 0.8;
    QTest::newRow("start") << Effect::start << 1.0 << 0.5;
    QTest::newRow("final whistle") << Effect::final << 1.0 << 1.5;
}

void TestEffects::shape()
{
    QFETCH(Effect, effect);
    QFETCH(double, strength);
    QFETCH(double, longest);

    const std::vector<std::int16_t> samples = SynthesiseEffect(effect, strength, effect_rate);
    QVERIFY(!samples.empty());
    QVERIFY2(samples.size() <= static_cast<std::size_t>(longest * effect_rate),
             qPrintable(QString::number(samples.size())));

    // Every channel at its peak at the same moment still fits a 16-bit sample.
    const int peak = Peak(samples);
    QVERIFY2(peak <= effect_peak, qPrintable(QString::number(peak)));
    QVERIFY(static_cast<long>(peak) * effect_channels <= 32767);
    // And no effect is lost in the noise.
    QVERIFY2(peak >= effect_peak / 20, qPrintable(QString::number(peak)));

    // Heard from the first millisecond: the sound's latency is the device's, not the effect's.
    const auto first_ms = samples.begin() + effect_rate / 1000;
    QVERIFY(std::any_of(samples.begin(), first_ms, [](std::int16_t s) { return s != 0; }));
    // And it dies away rather than stopping with a click.
    QVERIFY2(std::abs(samples.back()) <= peak / 20, qPrintable(QString::number(samples.back())));
}

void TestEffects::harderHitsAreLouder()
{
    double previous = 0.0;
    for (double strength : {0.1, 0.3, 0.5, 0.8, 1.0}) {
        const double rms = Rms(SynthesiseEffect(Effect::hit, strength));
        QVERIFY2(
            rms > previous * 1.2,
            qPrintable(
                QStringLiteral("strength %1: %2 after %3").arg(strength).arg(rms).arg(previous)));
        previous = rms;
    }
}

void TestEffects::hitStrength_data()
{
    QTest::addColumn<double>("softer");
    QTest::addColumn<double>("harder");

    QTest::newRow("a touch, a push") << 0.0 << 1.0;
    QTest::newRow("pushes") << 2.0 << 5.0;
    QTest::newRow("the other way round") << -1.0 << -4.0;
    QTest::newRow("full speed") << 5.0 << 11.0;
}

void TestEffects::hitStrength()
{
    QFETCH(double, softer);
    QFETCH(double, harder);

    const double soft = HitStrength(softer);
    const double hard = HitStrength(harder);
    QVERIFY2(soft > 0.0 && soft < hard && hard <= 1.0,
             qPrintable(
                 QStringLiteral("%1 -> %2, %3 -> %4").arg(softer).arg(soft).arg(harder).arg(hard)));
    // Beyond a hard hit there is nothing louder to give.
    QCOMPARE(HitStrength(1000.0), 1.0);
}

void TestEffects::goalsSoundApart()
{
    const std::vector<std::int16_t> red = SynthesiseEffect(Effect::goal_red);
    const std::vector<std::int16_t> blue = SynthesiseEffect(Effect::goal_blue);
    const std::size_t length = std::min(red.size(), blue.size());
    double both = 0.0;
    double red_power = 0.0;
    double blue_power = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        both += static_cast<double>(red[i]) * blue[i];
        red_power += static_cast<double>(red[i]) * red[i];
        blue_power += static_cast<double>(blue[i]) * blue[i];
    }
    const double correlation = both / std::sqrt(red_power * blue_power);
    QVERIFY2(std::abs(correlation) < 0.3, qPrintable(QString::number(correlation)));
}

void TestEffects::sameSoundAtAnyRate()
{
    const std::vector<std::int16_t> at48 = SynthesiseEffect(Effect::post, 1.0, 48000);
    const std::vector<std::int16_t> at22 = SynthesiseEffect(Effect::post, 1.0, 22050);
    // As long in seconds, and of the same level.
    QVERIFY(std::abs(static_cast<double>(at48.size()) / 48000 -
                     static_cast<double>(at22.size()) / 22050) < 0.001);
    QCOMPARE(Peak(at22), Peak(at48));
}

QTEST_GUILESS_MAIN(TestEffects)
#include "tst_effects.moc"
