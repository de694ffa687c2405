// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "frame.h"
#include "source.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// Held controls and their repeats, counted in frames of the match.
//
// Desktops repeat only the key pressed last, so two players at one keyboard cannot both hold
// a key; the game repeats every held control itself instead. The first press is the caller's
// to act on (Press says so); after the delay the control repeats at the rate for as long as
// it stays held, whatever happens to the others. A control is held while any of its sources
// (the keyboard, a pad, the computer) holds it, so two sources never repeat it faster than one.
//
// Everything is counted in whole frames and integer milliseconds: the same hold gives the
// same repeats on every machine. A rate that does not divide the frame evenly is spread over
// the frames (30 a second: three repeats in every five frames), and no control repeats more
// than once in a frame unless the rate is above one a frame.
class KeyRepeat
{
public:
    static constexpr int default_delay_ms = 500;
    static constexpr double default_rate = 30.0;

    // DELAY_MS from the press to the first repeat (at least one frame), then RATE repeats a
    // second; a rate of zero or less never repeats.
    explicit KeyRepeat(int delay_ms = default_delay_ms, double rate = default_rate);

    // Marks CONTROL held by SOURCE; true when no source held it before, that is when the
    // caller should act on the press at once.
    bool Press(Control control, Source source = Source::keyboard);
    // SOURCE lets go of CONTROL; the control stops once no source holds it.
    void Release(Control control, Source source = Source::keyboard);
    // Every control of every source, as when the window loses the keyboard.
    void ReleaseAll();

    // One frame: ON_REPEAT(control) once for every repeat that falls due in it, controls in
    // order (by player, push before turn). ON_REPEAT may press and release controls; one it
    // releases is not reported again.
    template <typename OnRepeat> void Advance(OnRepeat&& on_repeat)
    {
        for (const auto& [control, count] : Step()) {
            for (int i = 0; i < count && IsHeld(control); ++i) {
                on_repeat(control);
            }
        }
    }

    [[nodiscard]] bool IsHeld(Control control) const { return m_held.count(control) != 0; }
    // A hash of the delay, the rate and every held control: how long it has been held and by
    // how many sources (not which: a source is a device of one machine).
    [[nodiscard]] std::uint64_t Hash() const;
    [[nodiscard]] int GetDelayFrames() const;

private:
    struct Held
    {
        std::vector<Source> sources;
        // Frames advanced since the first press.
        std::int64_t frames = 0;
    };

    // The repeats of a control held for FRAMES frames, from its press to the end of that frame.
    [[nodiscard]] std::int64_t RepeatsAfter(std::int64_t frames) const;
    std::vector<std::pair<Control, int>> Step();

    std::int64_t m_delay_ms;
    // Repeats per thousand seconds, so that all the counting is in integers.
    std::int64_t m_rate_milli;
    std::map<Control, Held> m_held;
};

} // namespace tamo::qbbl
