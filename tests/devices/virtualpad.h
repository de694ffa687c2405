// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game pad without hardware: SDL's virtual joystick, shaped as a game controller so that
// SDL's game controller API takes it for a pad with every button and axis. SDL's joystick
// support must be running (the game's Pads opened) before one is plugged in.

#include <SDL.h>

namespace testsupport {

class VirtualPad
{
public:
    // Plugs the pad in; SDL reports it with the next poll.
    VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    // Pulls it out, if still in.
    ~VirtualPad();

    [[nodiscard]] bool IsPlugged() const { return m_joystick != nullptr; }

    // The new state shows with SDL's next poll of the joysticks.
    void Press(SDL_GameControllerButton button);
    void Release(SDL_GameControllerButton button);
    void Tilt(SDL_GameControllerAxis axis, Sint16 value);
    void Unplug();

private:
    SDL_JoystickID m_id = -1;
    SDL_Joystick* m_joystick = nullptr;
};

} // namespace testsupport
