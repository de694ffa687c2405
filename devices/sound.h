// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "effects.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tamo::qbbl {

// The game's sound output through SDL_mixer: the effects made once when the device opens,
// then played on a few channels. Without an audio device it stays closed and silent.
class Sound
{
public:
    // Sample frames per audio buffer: 512 at 48 kHz is under 11 ms, so a sound asked for in a
    // frame starts within that frame and one buffer, well inside 40 ms.
    static constexpr int buffer_frames = 512;

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    // Opens the audio device SDL chooses (SDL_AUDIODRIVER picks another) and makes the effects.
    // False when there is no device; ERROR then says why. Any thread, but only once.
    bool Open(std::string& error);
    [[nodiscard]] bool IsOpen() const { return m_open; }

    // Starts the effect at once; a hit's STRENGTH (see HitStrength) picks how loud. When every
    // channel is busy a hit is dropped rather than cutting another short; a goal or the start
    // always sounds, on a channel of its own.
    void Play(Effect effect, double strength = 1.0);

private:
    // Hits at this many levels of strength, the loudest last.
    static constexpr int hit_levels = 5;
    static constexpr int clip_count = hit_levels + 5;

    struct Clip
    {
        std::vector<std::int16_t> frames; // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };

    std::array<Clip, clip_count> m_clips;
    bool m_open = false;
};

} // namespace tamo::qbbl
