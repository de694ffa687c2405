// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "devicesthread.h"
#include "effects.h"
#include "pads.h"
#include "sdlapi.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

namespace tamo::qbbl {

// The pads and the sound for the whole program, glued to the windows; SDL itself lives on the
// devices' thread (DevicesThread). Outside a match the pads walk the windows (WalkWindows). A
// running match takes the pads' events instead, and they are read more often meanwhile.
class PlayDevices : public QObject
{
    Q_OBJECT

public:
    using MatchHandler = std::function<void(const PadEvent&)>;

    // How often the pads are read while no match runs.
    static constexpr int idle_poll_ms = 50;
    // And in a match: a few times a frame, so that a press shows in the next frame.
    static constexpr int match_poll_ms = 5;

    // LOADER loads SDL on the devices' thread; the tests hand in one that watches the calls.
    explicit PlayDevices(QObject* parent = nullptr, DevicesThread::SdlLoader loader = &Sdl);
    ~PlayDevices() override;

    // Starts the devices' thread, which loads SDL, makes the sounds and opens the pads, then
    // says ready(). Once; later calls do nothing.
    void Start();
    [[nodiscard]] bool IsStarted() const { return m_thread.IsStarted(); }
    [[nodiscard]] bool IsReady() const { return m_ready; }

    // The audio device is open only while some match asks for it: an open device costs CPU
    // even in silence. The device opens and closes on the devices' thread, so neither the
    // click that starts a match nor the key that ends it waits for the sound server. Counted:
    // each RequestSound is undone by one ReleaseSound. A request made before Start is kept.
    // Without an audio device the game stays silent and says so once on stderr.
    void RequestSound();
    void ReleaseSound();
    [[nodiscard]] bool IsSoundOpen() const { return m_thread.IsSoundOpen(); }
    // Plays the effect at once; nothing while the device is closed.
    void Play(Effect effect, double strength = 1.0);

    // Whether a pad steers this player now.
    [[nodiscard]] bool HasPadPlayer(int player) const;

    // A match takes every pad event through HANDLER until it gives them back with an empty
    // one.
    void SetMatchHandler(MatchHandler handler);

signals:
    void ready();
    // What one reading of the pads found has been handed on.
    void padsRead();

private:
    void Loaded(bool sdl);
    void HandOn(const std::vector<PadEvent>& events);

    MatchHandler m_match;
    std::array<bool, Pads::players> m_pad_players{};
    bool m_ready = false;
    int m_sound_requests = 0;
    // Last, so that it stops before anything it reports to is gone.
    DevicesThread m_thread;
};

} // namespace tamo::qbbl
