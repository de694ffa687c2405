// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The few SDL2 and SDL2_mixer functions the game calls, reached through one table. On Linux
// the libraries are opened at run time, once the menu is up: linked in the usual way they
// would bring some sixty shared libraries (sound servers, codecs, Wayland) into every start of
// the program before its first window. Where they are linked in statically (Windows), the
// table simply holds their addresses.

#include <SDL.h>
#include <SDL_mixer.h>

namespace tamo::qbbl {

#define QUABBLE_SDL_FUNCTIONS(X)                                                                   \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_WasInit)                                                                                 \
    X(SDL_GetError)                                                                                \
    X(SDL_PollEvent)                                                                               \
    X(SDL_IsGameController)                                                                        \
    X(SDL_GameControllerOpen)                                                                      \
    X(SDL_GameControllerClose)                                                                     \
    X(SDL_GameControllerGetJoystick)                                                               \
    X(SDL_JoystickInstanceID)                                                                      \
    X(SDL_GetCurrentAudioDriver)

#define QUABBLE_MIXER_FUNCTIONS(X)                                                                 \
    X(Mix_OpenAudioDevice)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_QuickLoad_RAW)                                                                           \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_PlayChannelTimed)                                                                        \
    X(Mix_ReserveChannels)                                                                         \
    X(Mix_GroupChannels)                                                                           \
    X(Mix_GroupAvailable)                                                                          \
    X(Mix_GroupOldest)

struct SdlApi
{
#define QUABBLE_SDL_POINTER(name) decltype(&::name) name = nullptr;
    QUABBLE_SDL_FUNCTIONS(QUABBLE_SDL_POINTER)
    QUABBLE_MIXER_FUNCTIONS(QUABBLE_SDL_POINTER)
#undef QUABBLE_SDL_POINTER
};

// The table, loaded on the first call (thread-safe) and kept for the rest of the process;
// null when the libraries cannot be had, after saying so once on stderr.
[[nodiscard]] const SdlApi* Sdl();

} // namespace tamo::qbbl
