// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound.h"

#include "sdlapi.h"

#include <algorithm>
#include <cmath>

namespace tamo::qbbl {

namespace {

// Goals and the whistle play on channels of their own, as one group; the other channels take
// the hits, walls and posts. Two, so that a goal does not cut off the goal just before it.
constexpr int announcement_channels = 2;
constexpr int announcement_group = 1;

std::size_t ClipIndex(Effect effect, int hit_levels, double strength)
{
    switch (effect) {
    case Effect::hit:
        return static_cast<std::size_t>(
            std::clamp(static_cast<int>(std::ceil(strength * hit_levels)) - 1, 0, hit_levels - 1));
    case Effect::wall:
        return hit_levels;
    case Effect::post:
        return hit_levels + 1;
    case Effect::goal_red:
        return hit_levels + 2;
    case Effect::goal_blue:
        return hit_levels + 3;
    case Effect::start:
        return hit_levels + 4;
    case Effect::final:
        return hit_levels + 5;
    }
    return 0;
}

std::vector<std::int16_t> Stereo(const std::vector<std::int16_t>& mono)
{
    std::vector<std::int16_t> frames(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        frames[2 * i] = mono[i];
        frames[2 * i + 1] = mono[i];
    }
    return frames;
}

} // namespace

Sound::Sound(const SdlApi* sdl) : m_sdl(sdl)
{
    for (int level = 0; level < hit_levels; ++level) {
        m_clips[static_cast<std::size_t>(level)].frames =
            Stereo(SynthesiseEffect(Effect::hit, static_cast<double>(level + 1) / hit_levels));
    }
    for (Effect effect : {Effect::wall, Effect::post, Effect::goal_red, Effect::goal_blue,
                          Effect::start, Effect::final}) {
        m_clips[ClipIndex(effect, hit_levels, 1.0)].frames = Stereo(SynthesiseEffect(effect));
    }
}

Sound::~Sound()
{
    Close();
}

bool Sound::Open(std::string& error)
{
    if (m_open) {
        return true;
    }
    const SdlApi* sdl = m_sdl;
    if (sdl == nullptr) {
        error = "SDL is missing";
        return false;
    }
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = sdl->SDL_GetError();
        return false;
    }
    // No changes allowed: SDL converts if the device differs, and the effects are made for
    // exactly this format.
    if (sdl->Mix_OpenAudioDevice(effect_rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) != 0) {
        error = sdl->SDL_GetError();
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl->Mix_AllocateChannels(effect_channels);
    sdl->Mix_ReserveChannels(announcement_channels);
    sdl->Mix_GroupChannels(0, announcement_channels - 1, announcement_group);
    for (Clip& clip : m_clips) {
        // The chunk plays the samples where they are; they live as long as this object.
        clip.chunk = sdl->Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.frames.data()),
                                            static_cast<Uint32>(clip.frames.size() * 2));
    }
    m_open = true;
    return true;
}

void Sound::Close()
{
    if (!m_open) {
        return;
    }
    const SdlApi* sdl = m_sdl;
    // The device stops first, so that no channel still reads a chunk being freed.
    sdl->Mix_CloseAudio();
    for (Clip& clip : m_clips) {
        sdl->Mix_FreeChunk(clip.chunk);
        clip.chunk = nullptr;
    }
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void Sound::Play(Effect effect, double strength)
{
    if (!m_open) {
        return;
    }
    const SdlApi* sdl = m_sdl;
    const Clip& clip = m_clips[ClipIndex(effect, hit_levels, strength)];
    int channel = -1;
    if (effect == Effect::goal_red || effect == Effect::goal_blue || effect == Effect::start ||
        effect == Effect::final) {
        channel = sdl->Mix_GroupAvailable(announcement_group);
        if (channel < 0) {
            // A third in a row: the one that has sounded longest gives way.
            channel = sdl->Mix_GroupOldest(announcement_group);
        }
    }
    sdl->Mix_PlayChannelTimed(channel, clip.chunk, 0, -1);
}

} // namespace tamo::qbbl
