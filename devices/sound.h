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

struct SdlApi;

// The game's sound output through SDL_mixer. The effects are made once, when the object is
// made; the audio device is opened only while it is wanted (a match with sound), since an open
// device keeps SDL's mixing thread awake even in silence. Without an audio device it stays
// closed and silent. Every call is made on one thread, the one that owns SDL (DevicesThread).
class Sound
{
public:
    // Sample frames per audio buffer: 512 at 48 kHz is under 11 ms, so a sound asked for in a
    // frame starts within that frame and one buffer, well inside 40 ms.
    static constexpr int buffer_frames = 512;

    // Makes the effects: some milliseconds of arithmetic, best done off the GUI thread. SDL as
    // loaded (see Sdl()); null when it could not be, and then the device never opens.
    explicit Sound(const SdlApi* sdl);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    // Opens the audio device SDL chooses (SDL_AUDIODRIVER picks another). False when there is
    // no device; ERROR then says why.
    bool Open(std::string& error);
    // Closes the device; the effects stay made for the next Open.
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_open; }

    // Starts the effect at once; a hit's STRENGTH (see HitStrength) picks how loud. When every
    // channel is busy a hit is dropped rather than cutting another short. Goals and the whistle
    // have channels of their own: two goals close together both sound in full. Nothing sounds
    // while the device is closed.
    void Play(Effect effect, double strength = 1.0);

private:
    // Hits at this many levels of strength, the loudest last.
    static constexpr int hit_levels = 5;
    static constexpr int clip_count = hit_levels + 6;

    struct Clip
    {
        std::vector<std::int16_t> frames; // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };

    const SdlApi* m_sdl;
    std::array<Clip, clip_count> m_clips;
    bool m_open = false;
};

} // namespace tamo::qbbl
