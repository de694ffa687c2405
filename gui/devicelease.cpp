// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicelease.h"

#include <utility>

namespace tamo::qbbl {

void DeviceLease::Take(PlayDevices* devices, bool sound, PlayDevices::MatchHandler handler)
{
    GiveBack();
    m_devices = devices;
    m_sound_on = sound && devices != nullptr;
    if (m_devices != nullptr) {
        m_devices->SetMatchHandler(std::move(handler));
        // Asked for now: the countdown gives the device a second to open before the whistle.
        if (m_sound_on) {
            m_devices->RequestSound();
        }
    }
}

void DeviceLease::GiveBack()
{
    if (m_devices != nullptr) {
        m_devices->SetMatchHandler({});
        if (m_sound_on) {
            m_devices->ReleaseSound();
        }
        m_devices = nullptr;
        m_sound_on = false;
    }
}

void DeviceLease::Play(Effect effect, double strength) const
{
    // Asked of the devices each time: a match started before they were ready is heard as soon
    // as they are.
    if (m_sound_on && m_devices != nullptr) {
        m_devices->Play(effect, strength);
    }
}

} // namespace tamo::qbbl
