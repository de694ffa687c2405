// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pads.h"
#include "sound.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;
class QWidget;

namespace tamo::qbbl {

// The pads and the sound for the whole program. Outside a match the pads walk the windows as
// the keyboard does: the D-pad and the left stick move the focus as Tab and Shift+Tab, south
// (A) presses the focused button, east (B) closes the window as Escape, and Start starts a
// match where the window has a start button. A running match takes the pads' events instead
// and polls them with its frames.
class PlayDevices : public QObject
{
    Q_OBJECT

public:
    using MatchHandler = std::function<void(const PadEvent&)>;

    // How often the pads are read while no match runs.
    static constexpr int idle_poll_ms = 50;

    explicit PlayDevices(QObject* parent = nullptr);
    ~PlayDevices() override;

    // Loads SDL and makes the sounds on a thread of its own, then opens the pads on this one,
    // and says ready(). Once; later calls do nothing.
    void Start();
    [[nodiscard]] bool IsStarted() const { return m_started; }
    [[nodiscard]] bool IsReady() const { return m_ready; }

    // The audio device is open only while some match asks for it: an open device costs CPU
    // even in silence. The device opens and closes on the devices' own thread, so neither the
    // click that starts a match nor the key that ends it waits for the sound server. Counted:
    // each RequestSound is undone by one ReleaseSound. A request made before Start is kept.
    // Without an audio device the game stays silent and says so once on stderr.
    void RequestSound();
    void ReleaseSound();

    // The sound, or null before ready or without SDL. It plays nothing while the device is
    // closed.
    [[nodiscard]] Sound* GetSound();
    // Whether a pad steers this player now.
    [[nodiscard]] bool HasPadPlayer(int player) const;

    // A match takes every pad event through HANDLER until it gives them back with an empty
    // one; meanwhile it calls Poll once a frame and the idle timer rests.
    void SetMatchHandler(MatchHandler handler);
    // Reads the pads now and hands on what they did.
    void Poll();

signals:
    void ready();

private:
    void Work();
    void Loaded(bool sdl);
    void Navigate(const PadEvent& event);

    Pads m_pads;
    QTimer* m_idle_timer;
    MatchHandler m_match;
    bool m_started = false;
    bool m_ready = false;
    int m_sound_requests = 0;

    // Shared with the devices' thread, under the mutex.
    std::unique_ptr<Sound> m_sound;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_sound_wanted = false;
    bool m_stopping = false;
    // Started last, stopped first.
    std::thread m_worker;
};

} // namespace tamo::qbbl
