// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamo::qbbl {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// A partial of a sound: a sine of a frequency and a relative level.
struct Partial
{
    double frequency;
    double level;
};

// Rises over ATTACK seconds (short, so the sound is there at once but does not click), then
// falls by e every DECAY seconds.
double Envelope(double t, double attack, double decay)
{
    const double rise = t < attack ? t / attack : 1.0;
    return rise * std::exp(-t / decay);
}

// A cheap, repeatable noise in [-1, 1]: the same effect sounds the same every time.
class Noise
{
public:
    double Next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    std::uint64_t m_state = 0x5eed;
};

std::vector<double> Knock(int rate, double seconds, double decay, double drop,
                          std::initializer_list<Partial> partials, double noise_level)
{
    std::vector<double> out(static_cast<std::size_t>(seconds * rate));
    Noise noise;
    std::vector<double> phase(partials.size(), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch sinks a little as the knock dies away, as a struck body's does.
        const double bend = 1.0 - drop * (1.0 - std::exp(-t / decay));
        double value = 0.0;
        std::size_t k = 0;
        for (const Partial& partial : partials) {
            phase[k] += two_pi * partial.frequency * bend / rate;
            value += partial.level * std::sin(phase[k]);
            ++k;
        }
        // The noise of the contact itself is over within a few milliseconds.
        value += noise_level * noise.Next() * std::exp(-t / 0.004);
        out[i] = value * Envelope(t, 0.0005, decay);
    }
    return out;
}

// NOTES played one after another, each a square-ish tone (odd harmonics), with a short gap.
std::vector<double> Tune(int rate, std::initializer_list<double> notes, double note_seconds)
{
    const auto note_samples = static_cast<std::size_t>(note_seconds * rate);
    std::vector<double> out(note_samples * notes.size());
    std::size_t start = 0;
    for (double frequency : notes) {
        for (std::size_t i = 0; i < note_samples; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double x = two_pi * frequency * t;
            const double tone = std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5;
            // Each note ends smoothly before the next begins.
            const double release = std::clamp((note_seconds - t) / 0.02, 0.0, 1.0);
            out[start + i] = tone * Envelope(t, 0.002, 0.25) * release;
        }
        start += note_samples;
    }
    return out;
}

// One blast of SECONDS, appended to OUT.
void Blast(std::vector<double>& out, int rate, double seconds)
{
    const auto samples = static_cast<std::size_t>(seconds * rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pea in a referee's whistle makes it warble.
        const double frequency = 2300.0 + 120.0 * std::sin(two_pi * 28.0 * t);
        phase += two_pi * frequency / rate;
        const double release = std::clamp((seconds - t) / 0.04, 0.0, 1.0);
        out.push_back((std::sin(phase) + 0.2 * std::sin(2 * phase)) * Envelope(t, 0.003, 10.0) *
                      release);
    }
}

std::vector<double> Whistle(int rate)
{
    std::vector<double> out;
    Blast(out, rate, 0.35);
    return out;
}

// Two short blasts and a long one, as a referee ends a match.
std::vector<double> FinalWhistle(int rate)
{
    constexpr double gap_seconds = 0.12;
    std::vector<double> out;
    for (const double seconds : {0.22, 0.22, 0.7}) {
        if (!out.empty()) {
            out.resize(out.size() + static_cast<std::size_t>(gap_seconds * rate), 0.0);
        }
        Blast(out, rate, seconds);
    }
    return out;
}

std::vector<double> Shape(Effect effect, int rate)
{
    switch (effect) {
    case Effect::hit:
        return Knock(rate, 0.08, 0.018, 0.1, {{330.0, 1.0}, {847.0, 0.45}, {1520.0, 0.2}}, 0.5);
    case Effect::wall:
        return Knock(rate, 0.12, 0.03, 0.3, {{120.0, 1.0}, {250.0, 0.5}}, 0.3);
    case Effect::post:
        return Knock(rate, 0.4, 0.11, 0.0, {{1318.0, 1.0}, {2093.0, 0.6}, {3520.0, 0.3}}, 0.2);
    case Effect::goal_red:
        return Tune(rate, {523.25, 659.26, 783.99, 1046.5}, 0.12);
    case Effect::goal_blue:
        return Tune(rate, {392.0, 493.88, 587.33, 783.99}, 0.12);
    case Effect::start:
        return Whistle(rate);
    case Effect::final:
        return FinalWhistle(rate);
    }
    return {};
}

} // namespace

double HitStrength(double impulse)
{
    return std::clamp(0.15 + std::abs(impulse) / 12.0, 0.15, 1.0);
}

std::vector<std::int16_t> SynthesiseEffect(Effect effect, double strength, int rate)
{
    const std::vector<double> shape = Shape(effect, rate);
    double largest = 0.0;
    for (double value : shape) {
        largest = std::max(largest, std::abs(value));
    }
    const double level = effect == Effect::hit ? std::clamp(strength, 0.0, 1.0) : 1.0;
    const double scale = largest > 0.0 ? level * effect_peak / largest : 0.0;
    std::vector<std::int16_t> samples(shape.size());
    std::transform(shape.begin(), shape.end(), samples.begin(), [scale](double value) {
        return static_cast<std::int16_t>(std::lround(value * scale));
    });
    return samples;
}

} // namespace tamo::qbbl
