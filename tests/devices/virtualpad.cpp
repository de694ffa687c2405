// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualpad.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

// Attaches a virtual joystick to SDL and keeps two things for it: an instance ID, by which Unplug
// finds the device again, and an open handle, through which buttons and axes are set. The
// constructor aborts the process if SDL refuses, so a constructed pad starts plugged in. Unplug
// clears the handle, so buttons and axes are to be set only before it.
VirtualPad::VirtualPad()
{
    // Zeroed, so the callbacks and other fields not set here stay null.
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) {
        std::fprintf(stderr, "VirtualPad: %s\n", SDL_GetError());
        std::abort();
    }
    m_id = SDL_JoystickGetDeviceInstanceID(index);
    // An open handle of our own, to set the buttons through.
    m_joystick = SDL_JoystickOpen(index);
    if (m_joystick == nullptr) {
        std::fprintf(stderr, "VirtualPad: %s\n", SDL_GetError());
        std::abort();
    }
}

VirtualPad::~VirtualPad()
{
    Unplug();
}

void VirtualPad::Press(SDL_GameControllerButton button)
{
    SDL_JoystickSetVirtualButton(m_joystick, button, SDL_PRESSED);
}

void VirtualPad::Release(SDL_GameControllerButton button)
{
    SDL_JoystickSetVirtualButton(m_joystick, button, SDL_RELEASED);
}

void VirtualPad::Tilt(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_JoystickSetVirtualAxis(m_joystick, axis, value);
}

void VirtualPad::Unplug()
{
    // After an explicit Unplug the destructor calls this again and stops here.
    if (m_joystick == nullptr) {
        return;
    }
    // Device indices move as pads come and go; the instance stays.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == m_id) {
            SDL_JoystickDetachVirtual(index);
            // Detaching renumbers the devices, so the loop must not go on.
            break;
        }
    }
    SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
}

} // namespace testsupport
