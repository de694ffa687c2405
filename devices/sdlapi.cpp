// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdlapi.h"

#include <cstdio>

#ifdef QUABBLE_SDL_RUNTIME_LOAD
#include <dlfcn.h>
#endif

namespace tamo::qbbl {

namespace {

#ifdef QUABBLE_SDL_RUNTIME_LOAD

// The sonames of Debian's run-time packages libsdl2-2.0-0 and libsdl2-mixer-2.0-0.
constexpr const char* sdl_library = "libSDL2-2.0.so.0";
constexpr const char* mixer_library = "libSDL2_mixer-2.0.so.0";

template <typename Pointer> bool Resolve(void* library, const char* name, Pointer& pointer)
{
    pointer = reinterpret_cast<Pointer>(dlsym(library, name));
    if (pointer == nullptr) {
        std::fprintf(stderr, "quabble: the SDL libraries lack %s; no pads and no sound\n", name);
        return false;
    }
    return true;
}

// ALSA's error handler's shape (alsa/error.h), without ALSA's headers.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA prints its own lines of complaint as SDL tries it; the
// one line the game prints says enough.
void QuietAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaError);
    }
    dlclose(alsa);
}

bool Load(SdlApi& api)
{
    // Kept open for good: SDL's own threads run its code until the process ends.
    static void* const sdl = dlopen(sdl_library, RTLD_NOW | RTLD_LOCAL);
    static void* const mixer =
        sdl == nullptr ? nullptr : dlopen(mixer_library, RTLD_NOW | RTLD_LOCAL);
    if (mixer == nullptr) {
        std::fprintf(stderr, "quabble: %s; no pads and no sound\n", dlerror());
        return false;
    }
    bool complete = true;
#define QUABBLE_SDL_RESOLVE(name) complete = Resolve(sdl, #name, api.name) && complete;
    QUABBLE_SDL_FUNCTIONS(QUABBLE_SDL_RESOLVE)
#undef QUABBLE_SDL_RESOLVE
#define QUABBLE_MIXER_RESOLVE(name) complete = Resolve(mixer, #name, api.name) && complete;
    QUABBLE_MIXER_FUNCTIONS(QUABBLE_MIXER_RESOLVE)
#undef QUABBLE_MIXER_RESOLVE
    QuietAlsa();
    return complete;
}

#else

bool Load(SdlApi& api)
{
#define QUABBLE_SDL_ADDRESS(name) api.name = &::name;
    QUABBLE_SDL_FUNCTIONS(QUABBLE_SDL_ADDRESS)
    QUABBLE_MIXER_FUNCTIONS(QUABBLE_SDL_ADDRESS)
#undef QUABBLE_SDL_ADDRESS
    return true;
}

#endif

// SDL as this game uses it, set before any part of SDL starts: the game has no SDL window, so
// SDL must not hold the pads' events back for one; and Ctrl-C must stay the terminal's, not
// turn into an SDL event nobody reads.
void SetHints(const SdlApi& api)
{
    api.SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    api.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

} // namespace

const SdlApi* Sdl()
{
    static const SdlApi* const api = []() -> const SdlApi* {
        static SdlApi loaded;
        if (!Load(loaded)) {
            return nullptr;
        }
        SetHints(loaded);
        return &loaded;
    }();
    return api;
}

} // namespace tamo::qbbl
