// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "effects.h"
#include "pads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tamo::qbbl {

class Sound;
struct SdlApi;

// The one thread that calls SDL: it loads the libraries, starts and stops SDL's parts, reads
// the pads and plays the sound. SDL counts its started parts in plain statics, so parts
// started from two threads can lose a count; and loading SDL, making the effects and opening a
// sound server take long enough that the windows should not wait for them. The owner sends
// commands that never wait for SDL (want the sound or not, play an effect, how often to read
// the pads) and is told what the pads did.
class DevicesThread
{
public:
    // What loads SDL: Sdl(), or a stand-in in the tests. Called once, on the devices' thread.
    using SdlLoader = const SdlApi* (*)();

    // Both called on the devices' thread, so they should only hand on what they get.
    struct Listener
    {
        // Once, when SDL is up and the pads are open (true), or SDL was found missing (false).
        std::function<void(bool sdl)> started;
        // What one reading of the pads found, in order; never empty.
        std::function<void(std::vector<PadEvent> events)> pads;
    };

    // How long effects may queue while the thread is busy; beyond this, like a hit on a full
    // mixer, they are dropped.
    static constexpr std::size_t most_queued_effects = 64;
    static constexpr std::chrono::milliseconds default_poll_interval{50};

    DevicesThread(Listener listener, SdlLoader loader);
    DevicesThread(const DevicesThread&) = delete;
    DevicesThread& operator=(const DevicesThread&) = delete;
    // Closes the sound and the pads on the devices' thread, stops SDL's parts and waits for the
    // thread; whatever it was doing, it stops at its next command.
    ~DevicesThread();

    // Starts the thread. Once; later calls do nothing.
    void Start();
    [[nodiscard]] bool IsStarted() const { return m_thread.joinable(); }

    // Whether the audio device should be open. A wish that fails is said once on stderr and
    // not tried again until the next wish for sound. Kept if made before Start.
    void WantSound(bool wanted);
    // Whether the audio device is open now.
    [[nodiscard]] bool IsSoundOpen() const { return m_sound_open; }
    // Plays the effect as soon as the thread gets to it; nothing while the device is closed.
    void Play(Effect effect, double strength = 1.0);

    // How often the pads are read, from the next reading on.
    void SetPollInterval(std::chrono::milliseconds interval);

private:
    struct Cue
    {
        Effect effect;
        double strength;
    };

    void Run();
    // Answers the commands until told to stop. PADS is null when they could not be opened.
    void Serve(Sound& sound, Pads* pads);

    const Listener m_listener;
    const SdlLoader m_loader;
    std::atomic<bool> m_sound_open = false;

    // The commands, under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_sound_wanted = false;
    bool m_interval_changed = false;
    std::chrono::milliseconds m_poll_interval = default_poll_interval;
    std::vector<Cue> m_cues;

    // Started last, stopped first.
    std::thread m_thread;
};

} // namespace tamo::qbbl
