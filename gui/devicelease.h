// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "effects.h"
#include "playdevices.h"

namespace tamo::qbbl {

// A match window's hold on the pads and the sound: while it holds them, the pads' events go to
// the window, and a match that is heard keeps the sound device asked for. Given back once, when
// the window closes or the program ends, whichever comes first.
class DeviceLease
{
public:
    DeviceLease() = default;
    ~DeviceLease() { GiveBack(); }
    DeviceLease(const DeviceLease&) = delete;
    DeviceLease& operator=(const DeviceLease&) = delete;

    // Holds DEVICES (none: nothing to hold) for HANDLER, and the sound too when SOUND; gives
    // back what was held before.
    void Take(PlayDevices* devices, bool sound, PlayDevices::MatchHandler handler);
    void GiveBack();
    // Plays the effect, if the match is heard.
    void Play(Effect effect, double strength) const;

private:
    PlayDevices* m_devices = nullptr;
    // Whether the match is heard; the sound itself belongs to the devices.
    bool m_sound_on = false;
};

} // namespace tamo::qbbl
