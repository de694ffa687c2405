// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playdevices.h"

#include "padwalk.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <utility>

namespace tamo::qbbl {

PlayDevices::PlayDevices(QObject* parent, DevicesThread::SdlLoader loader)
    : QObject(parent),
      m_thread(DevicesThread::Listener{
                   // From the devices' thread to this one, in order.
                   [this](bool sdl) {
                       // The listener runs on the devices' thread, so it only queues the call.
                       // With this object as the context, Qt runs it on this object's thread and
                       // drops it if the object is gone.
                       QMetaObject::invokeMethod(
                           this, [this, sdl] { Loaded(sdl); }, Qt::QueuedConnection);
                   },
                   [this](std::vector<PadEvent> events) {
                       QMetaObject::invokeMethod(
                           this, [this, events = std::move(events)] { HandOn(events); },
                           Qt::QueuedConnection);
                   }},
               loader)
{
    m_thread.SetPollInterval(std::chrono::milliseconds(idle_poll_ms));
}

PlayDevices::~PlayDevices() = default;

void PlayDevices::Start()
{
    m_thread.Start();
}

// The flag is ignored: ready() is sent whether SDL loaded or not, so nobody waits forever on a
// machine without it.
void PlayDevices::Loaded(bool)
{
    m_ready = true;
    emit ready();
}

// The thread is told the wanted state, not a toggle, so a second request merely repeats true.
void PlayDevices::RequestSound()
{
    ++m_sound_requests;
    m_thread.WantSound(m_sound_requests > 0);
}

void PlayDevices::ReleaseSound()
{
    // Held at 0, so a surplus release cannot swallow the next request: from 0, release then
    // request gives 1, not 0.
    m_sound_requests = std::max(m_sound_requests - 1, 0);
    m_thread.WantSound(m_sound_requests > 0);
}

void PlayDevices::Play(Effect effect, double strength)
{
    m_thread.Play(effect, strength);
}

bool PlayDevices::HasPadPlayer(int player) const
{
    return player >= 0 && player < Pads::players && m_pad_players[static_cast<std::size_t>(player)];
}

void PlayDevices::SetMatchHandler(MatchHandler handler)
{
    // The rate follows from the stored handler: an empty one brings back the slow idle reading.
    m_match = std::move(handler);
    m_thread.SetPollInterval(std::chrono::milliseconds(m_match ? match_poll_ms : idle_poll_ms));
}

void PlayDevices::HandOn(const std::vector<PadEvent>& events)
{
    for (const PadEvent& event : events) {
        // Noted before the event is handed on, so a handler that calls HasPadPlayer sees the new
        // state. The range check guards the array; an event outside it is still passed on.
        if (event.player >= 0 && event.player < Pads::players &&
            (event.kind == PadEvent::Kind::connected ||
             event.kind == PadEvent::Kind::disconnected)) {
            m_pad_players[static_cast<std::size_t>(event.player)] =
                event.kind == PadEvent::Kind::connected;
        }
        // Looked up for each event, and called through a copy: the match may end, and give
        // the pads back, on any of them.
        if (m_match) {
            const MatchHandler match = m_match;
            // If the handler gives the pads back here, later presses in the same batch walk the
            // windows.
            match(event);
        } else if (event.kind == PadEvent::Kind::pressed) {
            WalkWindows(event.button);
        }
    }
    // Once per batch, after its last event.
    emit padsRead();
}

} // namespace tamo::qbbl
