// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>
#include <vector>

namespace tamo::qbbl {

struct SdlApi;

// A pad's buttons as the game uses them, by place rather than by label: south is A on an Xbox
// pad and the cross on a PlayStation one. The left stick reads as the four directions too.
enum class PadButton
{
    south,
    east,
    west,
    north,
    back,
    start,
    left_shoulder,
    right_shoulder,
    up,
    down,
    left,
    right,
    other
};

struct PadEvent
{
    enum class Kind
    {
        pressed,
        released,
        connected,   // the pad took PLAYER
        disconnected // the pad gave PLAYER back
    };
    Kind kind;
    // 0 red, 1 blue; -1 for a pad beyond the second, which only walks the windows.
    int player;
    PadButton button = PadButton::other;

    bool operator==(const PadEvent&) const = default;
};

// The game pads through SDL's game controller API and its mapping database. The first pad
// connected steers red, the second blue; a pad pulled out gives its player back at once, and
// a pad waiting beyond the second takes it. Every call into SDL is made through SDL, on the
// thread that made the object: SDL's game controllers belong to one thread.
class Pads
{
public:
    static constexpr int players = 2;

    // SDL as loaded (see Sdl()); null when it could not be, and then the pads never open.
    explicit Pads(const SdlApi* sdl) : m_sdl(sdl) {}
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;
    ~Pads();

    // Starts SDL's game controller support; false when it cannot. Pads already plugged in
    // arrive with the first Poll.
    bool Open();
    [[nodiscard]] bool IsOpen() const { return m_open; }

    // What the pads did since the last call, in order.
    [[nodiscard]] std::vector<PadEvent> Poll();

    // Whether a pad steers this player now.
    [[nodiscard]] bool HasPlayer(int player) const;

private:
    struct Pad
    {
        SDL_GameController* controller;
        SDL_JoystickID id;
        int player;
        // The left stick's four directions, each held or not.
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
    };

    void Add(int device_index, std::vector<PadEvent>& events);
    void Remove(SDL_JoystickID id, std::vector<PadEvent>& events);
    Pad* Find(SDL_JoystickID id);

    const SdlApi* m_sdl;
    std::vector<Pad> m_pads;
    bool m_open = false;
};

} // namespace tamo::qbbl
