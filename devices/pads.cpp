// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pads.h"

#include "sdlapi.h"

#include <algorithm>

namespace tamo::qbbl {

namespace {

// A stick direction is pressed past about half way and released only back near the centre,
// so a stick held close to the threshold does not flicker.
constexpr int stick_press = 16000;
// A direction pressed at 16000 stays held while the stick falls back to 8000 and lets go at 7999;
// the gap between the two limits absorbs small movements of the hand.
constexpr int stick_release = 8000;

// Buttons without a place in the game, such as a click of a stick, become other. Poll still
// reports them, so a reader must expect that value.
PadButton ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::south;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::east;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::west;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::north;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::right_shoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::right;
    default:
        return PadButton::other;
    }
}

// One axis of the stick as two opposite directions. A stick swept across the centre lets go
// of the one direction before it presses the other.
void StickAxis(int value, bool& negative, PadButton negative_button, bool& positive,
               PadButton positive_button, int player, std::vector<PadEvent>& events)
{
    // Both releases are tested before both presses. A jump from -20000 to 20000 in one event
    // therefore gives released for the negative direction, then pressed for the positive one, and
    // the two flags are never true together.
    if (negative && value > -stick_release) {
        negative = false;
        events.push_back({PadEvent::Kind::released, player, negative_button});
    }
    if (positive && value < stick_release) {
        positive = false;
        events.push_back({PadEvent::Kind::released, player, positive_button});
    }
    // The flag lets one push of the stick count once: further motion from -16000 to -25000 adds no
    // event until a release has cleared it.
    if (!negative && value <= -stick_press) {
        negative = true;
        events.push_back({PadEvent::Kind::pressed, player, negative_button});
    }
    if (!positive && value >= stick_press) {
        positive = true;
        events.push_back({PadEvent::Kind::pressed, player, positive_button});
    }
}

} // namespace

// An open object has a table, since Open refuses a null one, so m_sdl needs no test here. The
// controllers are closed while their subsystem still runs.
Pads::~Pads()
{
    if (!m_open) {
        return;
    }
    for (const Pad& pad : m_pads) {
        m_sdl->SDL_GameControllerClose(pad.controller);
    }
    m_sdl->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL counts the starts of a subsystem and the destructor quits it once, so a repeated call must
// not start it again. After a failure m_open stays false and a later call tries anew.
bool Pads::Open()
{
    if (m_open) {
        return true;
    }
    if (m_sdl == nullptr) {
        return false;
    }
    m_open = m_sdl->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return m_open;
}

bool Pads::HasPlayer(int player) const
{
    return std::any_of(m_pads.begin(), m_pads.end(),
                       [player](const Pad& pad) { return pad.player == player; });
}

// The pointer leads into m_pads and holds only until a pad is added or erased. Null means that no
// open pad has this id.
Pads::Pad* Pads::Find(SDL_JoystickID id)
{
    const auto found =
        std::find_if(m_pads.begin(), m_pads.end(), [id](const Pad& pad) { return pad.id == id; });
    return found == m_pads.end() ? nullptr : &*found;
}

// An index only says where the device stands in SDL's list at present; the instance id, known once
// the device is open, is what later events carry.
void Pads::Add(int device_index, std::vector<PadEvent>& events)
{
    const SdlApi* sdl = m_sdl;
    SDL_GameController* controller = sdl->SDL_GameControllerOpen(device_index);
    if (controller == nullptr) {
        return;
    }
    const SDL_JoystickID id =
        sdl->SDL_JoystickInstanceID(sdl->SDL_GameControllerGetJoystick(controller));
    // SDL counts the opens of one controller, so this close gives back the extra one and the pad
    // in m_pads keeps working.
    if (Find(id) != nullptr) {
        // Opened twice (an added event for a pad already open): keep one handle.
        sdl->SDL_GameControllerClose(controller);
        return;
    }
    // The lowest free player wins: with red free and blue taken, the pad gets 0. With both taken
    // it stays at -1, is kept as a spare and sends no connected event.
    int player = -1;
    for (int candidate = 0; candidate < players && player < 0; ++candidate) {
        if (!HasPlayer(candidate)) {
            player = candidate;
        }
    }
    m_pads.push_back({controller, id, player});
    if (player >= 0) {
        events.push_back({PadEvent::Kind::connected, player});
    }
}

void Pads::Remove(SDL_JoystickID id, std::vector<PadEvent>& events)
{
    const Pad* pad = Find(id);
    if (pad == nullptr) {
        return;
    }
    // The player is copied out because the erase below ends the life of what pad points to.
    const int player = pad->player;
    m_sdl->SDL_GameControllerClose(pad->controller);
    // Erasing keeps the others in the order they were plugged in, which is what makes the first
    // spare found below the longest waiting one.
    m_pads.erase(m_pads.begin() + (pad - m_pads.data()));
    // A spare held no player, so its going changes nothing for the game.
    if (player < 0) {
        return;
    }
    events.push_back({PadEvent::Kind::disconnected, player});
    // The longest waiting spare pad steps in.
    const auto spare = std::find_if(m_pads.begin(), m_pads.end(),
                                    [](const Pad& candidate) { return candidate.player < 0; });
    if (spare != m_pads.end()) {
        spare->player = player;
        events.push_back({PadEvent::Kind::connected, player});
    }
}

std::vector<PadEvent> Pads::Poll()
{
    std::vector<PadEvent> events;
    if (!m_open) {
        return events;
    }
    const SdlApi* sdl = m_sdl;
    SDL_Event event;
    while (sdl->SDL_PollEvent(&event) != 0) {
        // For an added device, which is a device index; in the other events handled here it is an
        // instance id. The two must not be mixed up.
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which, events);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which, events);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // An event whose id matches no open pad is passed over. A spare pad's buttons do go
            // out, with player -1.
            if (const Pad* pad = Find(event.cbutton.which)) {
                events.push_back({event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::pressed
                                                                         : PadEvent::Kind::released,
                                  pad->player, ButtonOf(event.cbutton.button)});
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = Find(event.caxis.which)) {
                // Only the left stick counts; the right stick and the triggers, which are axes
                // too, are ignored.
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    StickAxis(event.caxis.value, pad->left, PadButton::left, pad->right,
                              PadButton::right, pad->player, events);
                } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    // SDL's y grows downwards.
                    StickAxis(event.caxis.value, pad->up, PadButton::up, pad->down, PadButton::down,
                              pad->player, events);
                }
            }
            break;
        default:
            break;
        }
    }
    return events;
}

} // namespace tamo::qbbl
