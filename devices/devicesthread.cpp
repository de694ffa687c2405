// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicesthread.h"

#include "sound.h"

#include <cstdio>
#include <string>
#include <utility>

namespace tamo::qbbl {

// Carries commands from other threads to the one thread that runs Run. Each command changes fields
// under m_mutex and then signals m_wake. Serve copies those fields out under the lock, releases
// it, and acts on sound and pads from its own locals. Results come back through the listener and
// the atomic m_sound_open, which Play reads without the lock.
DevicesThread::DevicesThread(Listener listener, SdlLoader loader)
    : m_listener(std::move(listener)), m_loader(loader)
{
}

DevicesThread::~DevicesThread()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so the change cannot fall between Serve's test of has_command and
        // its sleep, where the notify would be lost.
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void DevicesThread::Start()
{
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { Run(); });
    }
}

void DevicesThread::WantSound(bool wanted)
{
    {
        const std::lock_guard lock(m_mutex);
        m_sound_wanted = wanted;
    }
    m_wake.notify_one();
}

void DevicesThread::Play(Effect effect, double strength)
{
    if (!m_sound_open) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (m_cues.size() >= most_queued_effects) {
            return;
        }
        m_cues.push_back({effect, strength});
    }
    m_wake.notify_one();
}

void DevicesThread::SetPollInterval(std::chrono::milliseconds interval)
{
    {
        const std::lock_guard lock(m_mutex);
        m_poll_interval = interval;
        m_interval_changed = true;
    }
    m_wake.notify_one();
}

void DevicesThread::Run()
{
    const SdlApi* sdl = m_loader();
    if (sdl == nullptr) {
        m_listener.started(false);
        return;
    }
    // Both made here, so that every call they make into SDL is made on this thread.
    Sound sound(sdl);
    Pads pads(sdl);
    const bool pads_open = pads.Open();
    m_listener.started(true);
    Serve(sound, pads_open ? &pads : nullptr);
    // The device first, then the pads as they go out of scope: all on this thread.
    sound.Close();
    m_sound_open = false;
}

void DevicesThread::Serve(Sound& sound, Pads* pads)
{
    using Clock = std::chrono::steady_clock;
    // Pads already plugged in are read at once.
    Clock::time_point last_read{};
    bool sound_asked = false;
    bool told = false;
    std::vector<Cue> cues;

    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto has_command = [&] {
            // Compares the wish with the last one acted on, not with whether the device is open;
            // otherwise a failed open would keep the loop spinning.
            return m_stopping || m_sound_wanted != sound_asked || !m_cues.empty() ||
                   m_interval_changed;
        };
        if (pads != nullptr) {
            // The deadline is fixed when the wait begins, so a new interval has to wake the thread
            // to take effect.
            m_wake.wait_until(lock, last_read + m_poll_interval, has_command);
        } else {
            m_wake.wait(lock, has_command);
        }
        // Stopping comes before other commands: cues still queued are dropped.
        if (m_stopping) {
            return;
        }
        const bool wanted = m_sound_wanted;
        const auto interval = m_poll_interval;
        m_interval_changed = false;
        // cues was cleared in the previous round, so the swap leaves m_cues empty.
        cues.swap(m_cues);
        // SDL is called without the lock, so that no command waits for it.
        lock.unlock();

        if (wanted != sound_asked) {
            sound_asked = wanted;
            if (!wanted) {
                sound.Close();
            } else if (std::string error; !sound.Open(error) && !told) {
                std::fprintf(stderr, "quabble: no sound (%s)\n", error.c_str());
                told = true;
            }
            m_sound_open = sound.IsOpen();
        }
        for (const Cue& cue : cues) {
            sound.Play(cue.effect, cue.strength);
        }
        cues.clear();
        // A command can end the wait early: with a reading at 100 ms and an interval of 50, a cue
        // at 120 plays without a new reading.
        if (pads != nullptr && Clock::now() >= last_read + interval) {
            last_read = Clock::now();
            if (std::vector<PadEvent> events = pads->Poll(); !events.empty()) {
                m_listener.pads(std::move(events));
            }
        }

        lock.lock();
    }
}

} // namespace tamo::qbbl
